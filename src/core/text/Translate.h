#pragma once

#include "core/text/Printf.h"
#include "platform/io/Catalogue.h"

namespace ostrevan {

std::string translateAndFill(std::string_view text, std::span<const FormatArg> args);

/// The count that chooses the form of a text with a count: a number, or a big number.
struct PluralCount {
    double value;
    template <class Number>
    requires std::is_arithmetic_v<Number> PluralCount(Number number) : value(static_cast<double>(number)) {}
    PluralCount(BigNumber number) : value(number.numberValue()) {}
};

std::string translatePluralAndFill(std::string_view singular, std::string_view plural, PluralCount count,
                                   std::span<const FormatArg> args);

/// Every text that a player reads passes through here: click words become tap words (while
/// `CapabilitiesChecker::mobileStrings()` is on), the text is logged, looked up in the installed catalogue under its
/// tap form, and filled by `printf`. The swap is remembered per text, so a call per frame is fine.
template <class... Args>
std::string _(std::string_view text, const Args&... args) {
    return translateAndFill(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// `_` for a text with a count: `singular` and `plural` are its English forms, for one and for any other count, and
/// the installed catalogue gives the form that the language uses for `count` ("1 Voskite", "5 Voskites"; three forms
/// in Russian, six in Arabic). The count chooses as `numberInWords` shows it, so 0.9999999 reads as one. The `args`
/// fill the form chosen, the count among them wherever the text shows it:
/// `_n("You received %s Voskite!", "You received %s Voskites!", amount, amount)`.
template <class... Args>
std::string _n(std::string_view singular, std::string_view plural, PluralCount count, const Args&... args) {
    return translatePluralAndFill(singular, plural, count, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// Marks a text for the catalogues where it is declared, when `_` is only called on it later.
constexpr const char* N_(const char* text) {
    return text;
}

/// The catalogue's entry for `text`, or `text` itself: no swap, no log and no filling.
std::string lookUpTranslation(std::string_view text);

/// `text` with the first occurrence of each click word turned into its tap word.
std::string withTapWords(std::string_view text);

/// From now on texts are looked up in `catalogue`.
void installCatalogue(Catalogue catalogue);

}  // namespace ostrevan
