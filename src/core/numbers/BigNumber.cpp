#include "core/numbers/BigNumber.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cstdlib>

namespace ostrevan {
namespace {

/// Up to this many orders from 1 a value is written without an exponent.
constexpr int MAX_PLAIN_POWER = 4;
/// From this power on a double has no room for a fraction.
constexpr double ALWAYS_WHOLE_POWER = 15;

BigNumber withFields(double base, double power) {
    BigNumber result;
    result.base = base;
    result.power = power;
    return result;
}

BigNumber scaledDown(double mantissa, double exponent) {
    const int shift = decimalExponent(std::fabs(mantissa));
    const double base = mantissa / POWERS_OF_TEN[shift];
    // The large powers are inexact, so the quotient can round up to 10.
    if (std::fabs(base) >= 10) return withFields(base / 10, exponent + shift + 1);
    return withFields(base, exponent + shift);
}

BigNumber scaledUp(double mantissa, double exponent) {
    constexpr int HEAD_START = 100;  // for the tiniest doubles, which no single power of ten lifts to 1
    if (std::fabs(mantissa) * POWERS_OF_TEN[MAX_POWER_OF_TEN] < 1)
        return scaledUp(mantissa * POWERS_OF_TEN[HEAD_START], exponent - HEAD_START);

    const double magnitude = std::fabs(mantissa);
    int shift = magnitude >= 0.1 ? 1 : decimalExponent(1 / magnitude);
    if (magnitude * POWERS_OF_TEN[shift] < 1) ++shift;
    const double base = mantissa * POWERS_OF_TEN[shift];
    if (std::fabs(base) >= 10) return withFields(base / 10, exponent - shift + 1);
    return withFields(base, exponent - shift);
}

}  // namespace

BigNumber BigNumber::normalizedFromAfar(double mantissa, double exponent) {
    if (mantissa == 0 || std::isnan(mantissa)) return withFields(mantissa, 0);
    if (std::isinf(mantissa)) return withFields(mantissa, INFINITE);
    return std::fabs(mantissa) < 1 ? scaledUp(mantissa, exponent) : scaledDown(mantissa, exponent);
}

void BigNumber::normalize2() {
    if (base < 0) base = NOT_A_NUMBER;
    normalize();
}

void BigNumber::fromString(std::string_view text) {
    const std::size_t mark = text.find('e');
    base = textToNumber(text.substr(0, mark));
    const double exponent = mark == text.npos ? 0 : textToNumber(text.substr(mark + 1));

    // An exponent that is no whole number goes into the mantissa, so that `power` always is one.
    power = std::isfinite(exponent) ? std::floor(exponent) : 0;
    if (exponent != power) base *= std::pow(10.0, exponent - power);
    normalize();
}

std::string BigNumber::toString() const {
    if (!isFinite()) return numberToText(base);
    if (!(std::fabs(power) <= MAX_PLAIN_POWER)) return numberToText(base) + 'e' + numberToText(power);

    // One digit at a time: the rounding of each step is part of the saved form.
    double value = base;
    for (int step = 0; step < power; ++step)
        value *= 10;
    for (int step = 0; step > power; --step)
        value /= 10;
    return numberToText(value);
}

std::string BigNumber::toFixed(int digits) const {
    std::string text = toString();
    const std::size_t point = text.find('.');
    if (point == text.npos) return text;

    const std::size_t mark = std::min(text.find('e'), text.size());
    std::string mantissa = text.substr(0, mark);
    mantissa.resize(digits > 0 ? point + 1 + static_cast<std::size_t>(digits) : point, '0');
    return mantissa + text.substr(mark);
}

std::string BigNumber::numberRepresentation() const {
    return numberToText(numberValue());
}

BigNumber BigNumber::sqrt() const {
    if (isFinite() && std::fmod(power, 2) != 0) return fromParts(std::sqrt(base * 10), (power - 1) / 2);
    return fromParts(std::sqrt(base), power / 2);
}

BigNumber BigNumber::pow(double exponent) const {
    const std::int64_t wholeExponent = toInt32(exponent);
    if (wholeExponent == 0) return 1;

    BigNumber square = wholeExponent < 0 ? BigNumber(1).divide(*this) : *this;
    BigNumber oddFactors = 1;
    for (std::int64_t left = std::abs(wholeExponent); left > 1; left /= 2) {
        if (left % 2 == 1) oddFactors.timesEquals(square);
        square.timesEquals(square);
    }
    return square.multiply(oddFactors);
}

BigNumber BigNumber::floor() const {
    return power < ALWAYS_WHOLE_POWER ? BigNumber(std::floor(numberValue())) : *this;
}

BigNumber BigNumber::ceil() const {
    return power < ALWAYS_WHOLE_POWER ? BigNumber(std::ceil(numberValue())) : *this;
}

BigNumber BigNumber::round() const {
    const BigNumber below = floor();
    return subtract(below).gtN(0.5) ? ceil() : below;
}

BigNumber BigNumber::withoutDust() const {
    constexpr double DUST = 1e-6;
    const double value = numberValue();
    const double whole = std::round(value);
    return power < 10 && whole != 0 && std::fabs(value - whole) < DUST ? whole : *this;
}

}  // namespace ostrevan
