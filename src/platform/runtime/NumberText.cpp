/*
 * Writes and reads numbers by ECMAScript's rules through double-conversion. The writers share
 * `format`, which supplies the buffer; the readers share `read` and differ in the flags that say
 * what may stand around the number. The conversions to whole numbers at the end do without the
 * library and settle NaN and out-of-range values before any cast.
 */
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <double-conversion/double-conversion.h>

namespace ostrevan {
namespace {

using double_conversion::DoubleToStringConverter;
using double_conversion::StringBuilder;
using double_conversion::StringToDoubleConverter;

constexpr int MAX_DIGITS = 100;

template <typename Write>
std::string format(Write write) {
    // The longest text is a negative number just under 1e21 with 100 decimals: a sign, 21 digits,
    // a point and 100 decimals make 123 characters, and a closing zero follows.
    std::array<char, 2 * MAX_DIGITS> buffer;
    StringBuilder builder(buffer.data(), buffer.size());
    write(DoubleToStringConverter::EcmaScriptConverter(), &builder);
    return builder.Finalize();
}

double read(std::string_view text, int flags, double emptyValue) {
    const StringToDoubleConverter converter(flags | StringToDoubleConverter::ALLOW_LEADING_SPACES, emptyValue,
                                            NOT_A_NUMBER, "Infinity", "NaN");
    int processed = 0;
    return converter.StringToDouble(text.data(), static_cast<int>(text.size()), &processed);
}

}  // namespace

std::string numberToText(double value) {
    return format([&](const auto& converter, auto* out) { converter.ToShortest(value, out); });
}

std::string numberToFixed(double value, int digits) {
    // Written as a negation so that NaN, which fails every comparison, goes to `numberToText` too.
    if (!(std::abs(value) < 1e21)) return numberToText(value);
    return format(
        [&](const auto& converter, auto* out) { converter.ToFixed(value, std::clamp(digits, 0, MAX_DIGITS), out); });
}

std::string numberToExponential(double value, int digits) {
    return format([&](const auto& converter, auto* out) {
        converter.ToExponential(value, std::clamp(digits, 0, MAX_DIGITS), out);
    });
}

std::string numberToPrecision(double value, int digits) {
    return format([&](const auto& converter, auto* out) {
        converter.ToPrecision(value, std::clamp(digits, 1, MAX_DIGITS), out);
    });
}

// "0x1F" gives 31, while "12px" gives NaN, since only blanks may follow the number.
double textToNumber(std::string_view text) {
    return read(text, StringToDoubleConverter::ALLOW_TRAILING_SPACES | StringToDoubleConverter::ALLOW_HEX, 0);
}

double leadingNumber(std::string_view text) {
    return read(text, StringToDoubleConverter::ALLOW_TRAILING_JUNK, NOT_A_NUMBER);
}

// Cuts the text before the first character after the sign that is no digit, so no fraction or
// exponent is read: "-12.5e3" is cut to "-12", where `leadingNumber` would give -12500. Blanks go
// first, so that a sign stands at the front.
double leadingInteger(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const std::size_t signLength = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    return leadingNumber(text.substr(0, text.find_first_not_of("0123456789", signLength)));
}

std::int32_t toInt32(double value) {
    if (std::abs(value) < 0x1p31) return static_cast<std::int32_t>(value);
    if (!std::isfinite(value)) return 0;
    // `fmod` brings the value within reach of the 64-bit cast, and the narrowing keeps the low 32
    // bits: 3000000000 becomes -1294967296.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

std::int32_t clampToInt32(double value) {
    // NaN is asked for first because `clamp` would pass it on, and casting it is undefined.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp(value, -0x1p31, 0x1p31 - 1));
}

// Compares the fraction instead of adding 0.5, which would round 0.49999999999999994 up to 1. For
// -2.5 the floor is -3 and the difference 0.5, so the result is -2.
double roundHalfUp(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

}  // namespace ostrevan
