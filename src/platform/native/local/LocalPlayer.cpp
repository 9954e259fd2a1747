#include "platform/native/local/LocalPlayer.h"

#include "platform/io/Digests.h"
#include "platform/io/LocalStore.h"
#include "platform/native/local/SystemScreen.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

constexpr const char* SLOT_NAME = "LocalPlayer";
// Written as hex, this makes an id of 48 digits.
constexpr std::size_t ID_BYTES = 24;

/// "monster_kills", "totalKills" and "ACH_KILLS" as "Monster kills", "Total kills" and "Ach kills".
std::string inWords(std::string_view key) {
    const auto isLower = [](char letter) { return letter >= 'a' && letter <= 'z'; };
    const auto isUpper = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    std::string words;
    char previous = 0;
    for (const char letter : key) {
        // A capital starts a word only after a small letter: "totalKills" is split before the K,
        // while the capitals in "ACH" stay together.
        if (letter == '_' || (isUpper(letter) && isLower(previous))) words += ' ';
        if (letter != '_') words += letter;
        previous = letter;
    }
    // `substr(1)` throws on an empty string; the minimum makes it `substr(0)`, and an empty key
    // gives empty words.
    return toUpper(words.substr(0, 1)) + toLower(words.substr(std::min<std::size_t>(1, words.size())));
}

}  // namespace

LocalPlayer& LocalPlayer::instance() {
    return singleton<LocalPlayer>();
}

bool LocalPlayer::signIn() {
    if (_identity) return true;
    try {
        std::string id = read();
        if (id.empty()) {
            // Whatever is there may still hold an id that someone can rescue.
            if (const StoreSlot slot(SLOT_NAME); fileExists(slot.path())) slot.setAside();
            id = toHex(secureRandomBytes(ID_BYTES));
            // The identity is set only once the new id is in the file, so no id is handed out that
            // the next start could not find again.
            if (!write(id)) return false;
        }
        _identity = GamesPlayer{.id = id, .displayName = "Local player", .alias = "Player"};
    } catch (const std::system_error& error) {
        // The identity is still empty here, so the return below gives false.
        logWarning("LocalPlayer: {}", error.what());
    }
    return _identity.has_value();
}

// Fills the tables along the way, even where the id turns out empty; `signIn` then writes them
// back under the new id.
std::string LocalPlayer::read() {
    const Json file = parseJsonOrNull(readFile(StoreSlot(SLOT_NAME).path()).value_or(""));
    // The index joins a name to its table, so `TABLE_NAMES` must keep the order of the `Table`
    // enum.
    for (std::size_t i = 0; i < _tables.size(); ++i)
        for (const auto& [key, value] : member(file, TABLE_NAMES.at(i)).items())
            if (value.is_number()) _tables.at(i)[key] = asNumber(value);
    return asText(member(file, "id"));
}

bool LocalPlayer::write(const std::string& id) const {
    Json file{{"id", id}};
    for (std::size_t i = 0; i < _tables.size(); ++i)
        file[TABLE_NAMES.at(i)] = _tables.at(i);
    return StoreSlot(SLOT_NAME).write(file);
}

double LocalPlayer::valueOf(Table table, const std::string& key) const {
    return entries(table).contains(key) ? entries(table).at(key) : 0;
}

void LocalPlayer::raiseTo(Table table, const std::string& key, double value) {
    // A missing entry reads as 0, so comparing alone would drop a first score of 0; being absent
    // counts as news of its own.
    const bool isNews = !entries(table).contains(key) || value > valueOf(table, key);
    // Infinity and NaN have no form in JSON. Values that are no news stop here too, which spares a
    // write of the file.
    if (!_identity || !std::isfinite(value) || !isNews) return;
    _tables.at(static_cast<std::size_t>(table))[key] = value;
    write(_identity->id);
}

void LocalPlayer::show(Table table, const std::string& onlyKey, std::function<void()> onClosed) const {
    std::vector<SystemScreen::Row> rows;
    // Fractions are cut and not rounded, so 99.9 percent shows as "99%" and only a full 100 reads
    // as done.
    for (const auto& [key, value] : entries(table))
        if (onlyKey.empty() || key == onlyKey)
            rows.push_back({inWords(key), numberToText(std::floor(value)) + (table == Table::Percentages ? "%" : "")});
    SystemScreen::instance().showList(table == Table::Scores ? SystemScreen::_("Best Scores")
                                                             : SystemScreen::_("Achievements"),
                                      rows, std::move(onClosed));
}

}  // namespace ostrevan
