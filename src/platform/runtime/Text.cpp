/*
 * Works on UTF-8 text byte by byte: searches and cuts need no decoding, and the character
 * functions only tell first bytes from continuation bytes.
 */
#include "platform/runtime/Text.h"

#include <algorithm>

namespace ostrevan {
namespace {

// Continuation bytes have the form 10xxxxxx. "é" is C3 A9: C3 counts, A9 does not.
bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Bytes of multi-byte characters lie outside both letter ranges, so they pass unchanged.
std::string shiftLetters(std::string text, char fromA, char toA) {
    for (char& c : text)
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    return text;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is a piece too, so the result is never empty.
    pieces.emplace_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" by "aa" ends.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    // For blank text `npos` is capped to the size here, and `npos + 1` wraps to 0 below.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string toLower(std::string text) {
    return shiftLetters(std::move(text), 'A', 'a');
}

std::string toUpper(std::string text) {
    return shiftLetters(std::move(text), 'a', 'A');
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, beginsCharacter));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    // Cuts before the first character beyond `count`, so no character is split.
    for (std::size_t at = 0; at < text.size(); ++at)
        if (beginsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
    return text;
}

}  // namespace ostrevan
