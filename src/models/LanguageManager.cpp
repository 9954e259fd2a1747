/*
 * A locale code goes from `init` or a direct call to `setLanguage`, which checks it, installs the
 * catalogue and only then writes the code to the user's record. The installed code, the catalogue
 * source and the change signal live in one shared state. The source has to be set before the first
 * language is installed, because calling an empty one throws and the change is abandoned.
 */
#include "models/LanguageManager.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "models/UserData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace ostrevan {
namespace {

struct LanguageState {
    LanguageManager::CatalogueSource catalogueSource;
    std::string installedCode;  // empty for the English catalogue that the game starts with
    Signal<const std::string&> changed;
};

/// "zh" of "zh-TW". Throws for a text that is no locale code.
std::string languageSubtag(const std::string& code) {
    // A code without a separator is taken whole. An empty code fails the length check below.
    const std::string subtag = toLower(code.substr(0, code.find_first_of("-_")));
    const bool isLetters = std::ranges::all_of(subtag, [](char c) { return c >= 'a' && c <= 'z'; });
    if (subtag.size() < 2 || subtag.size() > 8 || !isLetters) throw GameError("Not a locale code");
    return subtag;
}

void install(const std::string& code) {
    auto& state = singleton<LanguageState>();
    // The new catalogue is fetched and built before the old one is replaced, so a failure in
    // either step leaves the old one in use.
    installCatalogue(Catalogue(state.catalogueSource(code)));
    // Set before the signal, so that a listener asking for `currentLanguage` gets the new code.
    state.installedCode = code;
    state.changed.emit(code);
    // These words are looked up at this moment, so they have to be passed on again after each
    // change of catalogue.
    TimeFormatter::setTextStrings(_("seconds"), _("minutes"), _("hours"), _("days"));
    TimeFormatter::setShortStrings(_("s"), _("m"), _("h"), _("d"));
}

}  // namespace

void LanguageManager::setCatalogueSource(CatalogueSource source) {
    singleton<LanguageState>().catalogueSource = std::move(source);
}

Signal<const std::string&>& LanguageManager::languageChanged() {
    return singleton<LanguageState>().changed;
}

void LanguageManager::init(UserData& user, bool useDeviceLanguage) {
    const std::string chosen = user.language.value_or("");
    if (!chosen.empty() || !useDeviceLanguage)
        setLanguage(chosen, user);
    else if (const auto preferred = deviceLanguages(); !preferred.empty())
        setLanguage(preferred.front(), user);
}

void LanguageManager::setLanguage(const std::string& code, UserData& user) {
    try {
        // The subtag check runs first and throws for a malformed code before anything is
        // installed. English needs no installation while the starting catalogue is in use, but
        // after another language it does.
        const bool isInstalledAlready =
            languageSubtag(code) == "en" && singleton<LanguageState>().installedCode.empty();
        if (!isInstalledAlready) install(code);
        user.language = code;
    } catch (const std::exception&) {
        logDebug("LanguageManager setLanguage unexpected error!");
    }
}

bool LanguageManager::isInEnglish() {
    const std::string& code = singleton<LanguageState>().installedCode;
    return code.empty() || code == "en" || code == "en-us";
}

std::string LanguageManager::currentLanguage() {
    const std::string& code = singleton<LanguageState>().installedCode;
    return code.empty() ? "en" : code;
}

}  // namespace ostrevan
