/*
 * Splits text, reads numbers from it and writes them back, independent of the locale. `number`
 * builds on `numbers`, which calls `takeNumber` until no number is left at the front.
 */
#include "bake/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ostrevan::baker {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is `npos`, and searching from there gives `npos` again, which
        // ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> takeNumber(std::string_view& text) {
    // `from_chars` refuses leading spaces and plus signs, so they go first.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,+"), text.size()));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

std::vector<double> numbers(std::string_view text) {
    std::vector<double> values;
    std::string_view rest = text;
    while (const auto value = takeNumber(rest))
        values.push_back(*value);
    // What stopped `takeNumber` is still in `rest`: "1, 2x" leaves "x".
    if (!rest.empty()) throw std::runtime_error(fmt::format("\"{}\" is not a list of numbers", text));
    return values;
}

double number(std::string_view text) {
    const auto values = numbers(text);
    if (values.size() != 1) throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return values[0];
}

std::string numberText(double value) {
    // Adding 0.0 turns a negative zero into a plain one: -0.00004 rounds to -0 and is written as
    // "0".
    return fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);
}

// Apostrophes stay as they are, so an attribute's value must stand in double quotes.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace ostrevan::baker
