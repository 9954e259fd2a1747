#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan::baker {

/// The pieces of `text` between any of the separators, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// Takes the number at the front of `text`, skipping spaces and commas before it.
std::optional<double> takeNumber(std::string_view& text);

/// A list of numbers; throws if there is anything else in it.
std::vector<double> numbers(std::string_view text);

/// Exactly one number; throws otherwise.
double number(std::string_view text);

/// At most four decimals, and never "-0".
std::string numberText(double value);

std::string escapeXml(std::string_view text);

}  // namespace ostrevan::baker
