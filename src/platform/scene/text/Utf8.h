#pragma once

#include "platform/runtime/Text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrevan {

/// The text as valid UTF-8 in which every line break is "\n": broken sequences become U+FFFD and control
/// characters other than the tab are dropped. The other functions here expect such text.
std::string displayableText(std::string_view text);

char32_t characterAt(std::string_view text, std::size_t offset);
/// The byte offset of the neighbouring character; stops at the ends of the text.
std::size_t nextCharacter(std::string_view text, std::size_t offset);
std::size_t previousCharacter(std::string_view text, std::size_t offset);

/// True for an accent or vowel sign that sits on the character before it.
bool isCombiningMark(char32_t character);

}  // namespace ostrevan
