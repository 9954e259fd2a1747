/*
 * Turns raw bytes into valid UTF-8 and steps through it by character, with GLib decoding and
 * classifying. displayableText has to run first, as the stepping functions find where a character
 * starts from the top bits of its bytes alone.
 */
#include "platform/scene/text/Utf8.h"

#include <glib.h>

#include <algorithm>

namespace ostrevan {
namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\uFFFD";
constexpr char32_t LINE_SEPARATOR = 0x2028;
constexpr char32_t PARAGRAPH_SEPARATOR = 0x2029;

bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string displayableText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        // GLib reports a broken or unfinished sequence, and a zero byte, as values outside
        // Unicode. One byte is dropped at a time, so two stray bytes leave two replacement
        // characters, while a zero byte leaves nothing.
        if (!g_unichar_validate(character)) {
            if (text.front() != '\0') result += REPLACEMENT_CHARACTER;
            text.remove_prefix(1);
            continue;
        }
        const auto length = static_cast<std::size_t>(g_unichar_to_utf8(character, nullptr));
        if (character == '\r' || character == LINE_SEPARATOR || character == PARAGRAPH_SEPARATOR) {
            // The "\r" of a "\r\n" adds nothing, since the "\n" follows in the next round.
            if (!text.starts_with("\r\n")) result += '\n';
        } else if (character == '\n' || character == '\t' || !g_unichar_iscntrl(character)) {
            result += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return result;
}

char32_t characterAt(std::string_view text, std::size_t offset) {
    return offset < text.size() ? g_utf8_get_char(text.data() + offset) : 0;
}

std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    do
        ++offset;
    while (offset < text.size() && continuesCharacter(text[offset]));
    return std::min(offset, text.size());
}

std::size_t previousCharacter(std::string_view text, std::size_t offset) {
    while (offset > 0 && continuesCharacter(text[--offset])) {
    }
    return offset;
}

bool isCombiningMark(char32_t character) {
    return g_unichar_ismark(character);
}

}  // namespace ostrevan
