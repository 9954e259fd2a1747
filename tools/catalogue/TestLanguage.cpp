/*
 * Builds the test language's form of a text in one pass over its bytes. Placeholders, tags and
 * entities are copied whole; other letters are swapped for accented twins where they have one. The
 * characters outside the copied parts are counted, and that count sets the length of the padding.
 */
#include "TestLanguage.h"

#include <regex>

namespace ostrevan::catalogue {
namespace {

/// What `printf` fills, and the "%1" or "%1%" that some texts have filled by hand.
const std::regex
    PLACEHOLDER(R"(%(\([A-Za-z0-9_]{2,}\))?[0-9]{0,2}(\.[0-9]+)?[sxofabcdhijmpuwyzSXOFABCDHIJMPUWYZ]|%[0-9]+%?)");
// A lone "<" or "&" does not match, and so counts as ordinary text.
const std::regex TAG(R"(<[^<>]*>|&#?[A-Za-z0-9]+;)");

std::string_view accented(char letter) {
    switch (letter) {
    case 'a': return "á";
    case 'e': return "é";
    case 'i': return "í";
    case 'o': return "ó";
    case 'u': return "ú";
    case 'y': return "ý";
    case 'c': return "ç";
    case 'n': return "ñ";
    case 'A': return "Á";
    case 'E': return "É";
    case 'I': return "Í";
    case 'O': return "Ó";
    case 'U': return "Ú";
    case 'Y': return "Ý";
    case 'C': return "Ç";
    case 'N': return "Ñ";
    default: return {};
    }
}

// UTF-8 continuation bytes have 10 as their top bits, so the two bytes of "é" count as one
// character.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

}  // namespace

std::string testLanguageText(std::string_view english) {
    std::string shown;
    std::size_t characters = 0;
    std::cmatch match;
    for (std::size_t at = 0; at < english.size();) {
        const char* here = english.data() + at;
        const char* end = english.data() + english.size();
        // match_continuous ties the match to this position; without it, a placeholder further on
        // would be found and the wrong bytes copied.
        const bool isKept = (*here == '%' && std::regex_search(here, end, match, PLACEHOLDER,
                                                               std::regex_constants::match_continuous)) ||
                            ((*here == '<' || *here == '&') &&
                             std::regex_search(here, end, match, TAG, std::regex_constants::match_continuous));
        if (isKept) {
            shown.append(here, static_cast<std::size_t>(match.length(0)));
            at += static_cast<std::size_t>(match.length(0));
            continue;
        }
        const std::string_view twin = accented(*here);
        if (twin.empty())
            shown += *here;
        else
            shown += twin;
        if (startsCharacter(*here)) ++characters;
        ++at;
    }
    // The padding goes before a closing line break, where a text that is joined to the next one would hide it.
    const std::size_t last = shown.find_last_not_of("\n ");
    // A third of the count, rounded up: "Hire %s\n" counts 6 with its space and line break, and
    // becomes "Híré %s~~\n". An empty text stays empty.
    shown.insert(last == std::string::npos ? shown.size() : last + 1, std::string((characters + 2) / 3, '~'));
    return shown;
}

}  // namespace ostrevan::catalogue
