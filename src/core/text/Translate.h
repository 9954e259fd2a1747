#pragma once

#include "core/text/Printf.h"
#include "platform/io/Catalogue.h"

namespace ostrevan {

std::string translateAndFill(std::string_view text, std::span<const FormatArg> args);

/// Every text that a player reads passes through here: click words become tap words (while
/// `CapabilitiesChecker::mobileStrings()` is on), the text is logged, looked up in the installed catalogue under its
/// tap form, and filled by `printf`. The swap is remembered per text, so a call per frame is fine.
template <class... Args>
std::string _(std::string_view text, const Args&... args) {
    return translateAndFill(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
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
