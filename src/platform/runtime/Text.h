#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 text.

namespace ostrevan {

/// The pieces between the separators, empty ones included: "a,,b" has three and "" has one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);

std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Without the ASCII white space at either end.
std::string_view trim(std::string_view text);
/// Only the ASCII letters change.
std::string toLower(std::string text);
std::string toUpper(std::string text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// In code points, not bytes.
std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace ostrevan
