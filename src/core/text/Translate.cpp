/*
 * Turns a text written in code into the one that is shown. `translateAndFill` asks
 * `Translator::messageId` for the id of the text, passes that id to the catalogue and fills the
 * placeholders of the result; the plural variant does so with two ids and a count. One shared
 * `Translator` holds the catalogue and the remembered ids.
 */
#include "core/text/Translate.h"

#include "core/text/Formatters.h"
#include "core/text/TextLog.h"
#include "core/utils/CapabilitiesChecker.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

namespace ostrevan {
namespace {

/// In order: the longer words must go before "Click" takes their beginning.
constexpr std::pair<std::string_view, std::string_view> TAP_WORDS[] = {
    {"Clicking", "Tapping"},   {"clicking", "tapping"}, {"Clickable", "Tappable"},
    {"clickable", "tappable"}, {"Clicker", "Tapper"},   {"clicker", "tapper"},
    {"Clicked", "Tapped"},     {"clicked", "tapped"},   {"Click", "Tap"},
    {"click", "tap"},          {"CPS", "TPS"},
};

/// Asking for this text writes out the text log.
constexpr std::string_view SHOW_LOG = "show";

class Translator {
public:
    Catalogue catalogue;

    /// The id under which `text` is looked up. It is worked out and logged only the first time.
    const std::string& messageId(std::string_view text) {
        // The setting is read on every call, and each mode has its own map, so switching it never
        // brings back an id made for the other mode.
        const bool usesTapWords = CapabilitiesChecker::mobileStrings();
        Catalogue::Entries& known = usesTapWords ? _tapIds : _plainIds;
        if (const auto found = known.find(text); found != known.end()) return found->second;

        std::string id = usesTapWords ? withTapWords(text) : std::string(text);
        TextLog::getInstance().log(id);
        // `translatePluralAndFill` may still hold the reference to one id while the other is
        // added, so `Entries` must keep existing entries in place when it grows.
        return known.emplace(text, std::move(id)).first->second;
    }

private:
    Catalogue::Entries _tapIds;
    Catalogue::Entries _plainIds;
};

}  // namespace

std::string translateAndFill(std::string_view text, std::span<const FormatArg> args) {
    if (text.empty()) return {};
    // The raw text is compared before any swap or lookup, so this request is neither logged nor
    // translated here.
    if (text == SHOW_LOG) {
        TextLog::getInstance().printLog();
        return {};
    }
    Translator& translator = singleton<Translator>();
    return fillPlaceholders(translator.catalogue.translate(translator.messageId(text)), args);
}

std::string translatePluralAndFill(std::string_view singular, std::string_view plural, double count,
                                   std::span<const FormatArg> args) {
    if (singular.empty()) return {};
    Translator& translator = singleton<Translator>();
    const std::string_view form =
        translator.catalogue.translatePlural(translator.messageId(singular), translator.messageId(plural), count);
    return fillPlaceholders(form, args);
}

std::string lookUpTranslation(std::string_view text) {
    return std::string(singleton<Translator>().catalogue.translate(text));
}

std::string withTapWords(std::string_view text) {
    std::string swapped(text);
    // Each pair works on the result of the one before: "Clicking CPS" becomes "Tapping CPS" and
    // then "Tapping TPS".
    for (const auto& [clickWord, tapWord] : TAP_WORDS)
        swapped = replaceFirst(std::move(swapped), clickWord, tapWord);
    return swapped;
}

// The remembered ids stay valid, because they depend on the text and the tap setting but not on
// the catalogue.
void installCatalogue(Catalogue catalogue) {
    singleton<Translator>().catalogue = std::move(catalogue);
}

}  // namespace ostrevan
