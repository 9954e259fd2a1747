#include "models/save/SaveText.h"

#include "core/text/Translate.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "platform/io/Digests.h"
#include "platform/runtime/Text.h"

namespace ostrevan {
namespace {

// Every text that players have kept depends on these two.
constexpr std::string_view SEPARATOR = "Vq7TesSar1nKx04e";
constexpr std::string_view SALT = "k3pw8ostre5dyn0vhq2zb";

constexpr std::string_view FILLERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
/// 26 October 2014, on the device's clock: the last moment at which a text without a seal is accepted.
constexpr double UNSEALED_ACCEPTED_UNTIL = 1'414'361'019'000;

std::string sealOf(std::string_view base64) {
    return md5Hex(std::string(base64).append(SALT));
}

std::string unseal(std::string_view text) {
    if (contains(text, SEPARATOR)) return SaveText::fromAntiCheatFormat(text);
    if (Runtime::current().wallClock() > UNSEALED_ACCEPTED_UNTIL)
        throw GameError(N_("Old format not supported anymore"));
    return std::string(text);
}

}  // namespace

std::string SaveText::sprinkle(std::string_view text) {
    std::string sprinkled;
    sprinkled.reserve(2 * text.size());
    for (const char character : text) {
        sprinkled += character;
        sprinkled += plainRandom().pick(FILLERS);
    }
    return sprinkled;
}

std::string SaveText::unSprinkle(std::string_view text) {
    std::string plain;
    for (std::size_t position = 0; position < text.size(); position += 2)
        plain += text[position];
    return plain;
}

std::string SaveText::toAntiCheatFormat(std::string_view base64) {
    return sprinkle(base64).append(SEPARATOR).append(sealOf(base64));
}

std::string SaveText::fromAntiCheatFormat(std::string_view text) {
    const std::size_t bodyEnd = text.find(SEPARATOR);
    std::string base64 = unSprinkle(text.substr(0, bodyEnd));
    if (bodyEnd == std::string_view::npos || text.substr(bodyEnd + SEPARATOR.size()) != sealOf(base64))
        throw GameError(N_("Hash is bad"));
    return base64;
}

std::string SaveText::exportRecord(UserData& user) {
    user.updatePrevLoginTime();
    return toAntiCheatFormat(base64Encode(user.toJson()));
}

void SaveText::importRecord(UserData& user, std::string_view text) {
    const std::string json = base64Decode(unseal(text)).value_or("");
    // A text that cannot be brought up to date throws here, before anything has changed.
    SaveManager::readRecord(json);
    // The record that is poured is read as it was saved: a child that an old text lacks stays missing, so the live
    // record keeps its own (the gild generator above all), and it is brought up to date as it settles.
    UserData imported;
    imported.fromSavedText(json);
    user.init();
    user.fromModel(imported);
    user.resetGame.emit();
    user.needsActionBarUpdate = true;
}

}  // namespace ostrevan
