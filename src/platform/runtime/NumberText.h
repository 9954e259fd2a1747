#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Numbers to text and back. Saved games rest on these forms, so none of them reads the C locale.

namespace ostrevan {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// The shortest text that reads back as the same number: "0.1", "1e+21", "1e-7", "NaN", "-Infinity".
std::string numberToText(double value);
/// With exactly `digits` (0 to 100) decimals: "29.5". From 1e21 on, as `numberToText`.
std::string numberToFixed(double value, int digits);
/// One digit, `digits` decimals and an exponent: "1.235e+6".
std::string numberToExponential(double value, int digits);
/// With `digits` significant digits.
std::string numberToPrecision(double value, int digits);

/// The number that the whole text is, blanks aside: 0 for an empty text, NaN for anything unreadable.
double textToNumber(std::string_view text);
/// The number that the text begins with, or NaN.
double leadingNumber(std::string_view text);
/// The whole decimal number that the text begins with, or NaN.
double leadingInteger(std::string_view text);

/// Cuts toward zero and wraps into 32 bits; NaN and the infinities give 0.
std::int32_t toInt32(double value);
/// Cuts toward zero and stops at the ends of the 32-bit range; NaN gives 0.
std::int32_t clampToInt32(double value);
/// The nearest whole number, halves going up.
double roundHalfUp(double value);

}  // namespace ostrevan
