#pragma once

#include "core/text/Formatters.h"
#include "core/text/Printf.h"
#include "platform/io/Catalogue.h"

namespace ostrevan {

std::string translateAndFill(std::string_view text, std::span<const FormatArg> args);

std::string translatePluralAndFill(std::string_view singular, std::string_view plural, double count,
                                   std::span<const FormatArg> args);

namespace detail {

inline double countOf(const ShownCount& count) {
    return count.value();
}
template <class Arg>
double countOf(const Arg&) {
    return 0;
}

inline FormatArg formatArg(const ShownCount& count) {
    return FormatArg(count.text());
}
template <class Arg>
FormatArg formatArg(const Arg& arg) {
    return FormatArg(arg);
}

}  // namespace detail

/// Every text that a player reads passes through here: click words become tap words (while
/// `CapabilitiesChecker::mobileStrings()` is on), the text is logged, looked up in the installed catalogue under its
/// tap form, and filled by `printf`. The swap is remembered per text, so a call per frame is fine.
template <class... Args>
std::string _(std::string_view text, const Args&... args) {
    return translateAndFill(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// `_` for a text with a count: `singular` and `plural` are its English forms, for one and for any other count, and
/// the installed catalogue gives the form that the language uses for the count ("1 Voskite", "5 Voskites"; three
/// forms in Russian, six in Arabic). The count is the one `ShownCount` among the `args`: its digits fill its
/// placeholder and the number that they stand for chooses the form, so "1.5" takes the form of 1.5 and "1" that of
/// one, whichever formatter wrote them: `_n("%s - %s Tessarin", "%s - %s Tessarins", name, roundedCount(souls))`.
template <class... Args>
std::string _n(std::string_view singular, std::string_view plural, const Args&... args) {
    static_assert((std::is_same_v<Args, ShownCount> + ... + 0) == 1, "a text with a count is given one ShownCount");
    const double count = (detail::countOf(args) + ... + 0.0);
    return translatePluralAndFill(singular, plural, count,
                                  std::array<FormatArg, sizeof...(Args)>{detail::formatArg(args)...});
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
