#pragma once

#include "core/numbers/PowersOfTen.h"

#include <cmath>
#include <string>
#include <string_view>

namespace ostrevan {

/// `base` x 10^`power`: gold, damage, souls and whatever else outgrows a double.
///
/// It has the precision of one double, and its rounding dust is part of every saved game, so the order of the
/// floating-point steps in here must never change. Nothing throws or allocates: a senseless result is NaN (which
/// compares false with everything), and a division by zero is infinite (which has an infinite `power`, so that it
/// compares above everything).
class BigNumber {
public:
    double base = 0;   ///< 1 <= |base| < 10, or 0; carries the sign
    double power = 0;  ///< a whole number; 0 for zero

    constexpr BigNumber() = default;
    BigNumber(double value) : base(value) { normalize(); }
    /// Reads what `toString` writes and plain decimal text; anything else is NaN.
    explicit BigNumber(std::string_view text) { fromString(text); }

    /// `mantissa` x 10^`exponent`, normalised. The exponent is a whole number.
    static BigNumber fromParts(double mantissa, double exponent) {
        BigNumber result;
        result.base = mantissa;
        result.power = exponent;
        result.normalize();
        return result;
    }
    static BigNumber copy(BigNumber b) { return b; }
    /// On a tie both choose `a`.
    static BigNumber max(BigNumber a, BigNumber b) { return a.gte(b) ? a : b; }
    static BigNumber min(BigNumber a, BigNumber b) { return a.lte(b) ? a : b; }

    void fromString(std::string_view text);
    void fromFloat(double value) { *this = BigNumber(value); }
    void normalize();
    /// `normalize` for values known not to be negative: a negative one becomes NaN.
    void normalize2();

    /// The saved form: "12345", "0.25", "1.5e20". Players see `shortenNumber` instead.
    std::string toString() const;
    std::string stringRepresentation() const { return toString(); }
    static std::string toScientific(BigNumber b) { return b.toString(); }
    /// `toString` with its fraction, if it has one, padded or cut (never rounded) to `digits`.
    std::string toFixed(int digits = 2) const;
    /// Infinity above the range of a double, 0 below it.
    double numberValue() const { return base * powerOfTen(power); }
    double toFloat() const { return numberValue(); }
    std::string numberRepresentation() const;

    bool isNaN() const { return std::isnan(base); }
    bool isFinite() const { return std::isfinite(base); }

    [[nodiscard]] BigNumber negate() const;
    /// Of two operands more than ten orders apart the smaller is dropped; zero counts as order 0.
    [[nodiscard]] BigNumber add(BigNumber b) const;
    [[nodiscard]] BigNumber addN(double n) const { return add(n); }
    [[nodiscard]] BigNumber subtract(BigNumber b) const { return add(b.negate()); }
    [[nodiscard]] BigNumber multiply(BigNumber b) const { return fromParts(base * b.base, power + b.power); }
    /// Multiplies the mantissa by `n` as it is, so the last digit may differ from `multiply(n)`.
    [[nodiscard]] BigNumber multiplyN(double n) const { return fromParts(base * n, power); }
    [[nodiscard]] BigNumber divide(BigNumber b) const { return fromParts(base / b.base * 10000, power - 4 - b.power); }
    [[nodiscard]] BigNumber divideN(double n) const { return divide(n); }
    /// The plain ratio, with no factor of 100.
    [[nodiscard]] BigNumber divideToPercent(BigNumber b) const { return divide(b); }
    [[nodiscard]] BigNumber sqrt() const;
    /// The exponent is cut to a 32-bit whole number.
    [[nodiscard]] BigNumber pow(double exponent) const;
    /// A bonus of 50 (percent) gives the factor 1.5.
    [[nodiscard]] BigNumber percentIncreaseToMultiplier() const { return multiplyN(0.01).addN(1); }
    [[nodiscard]] BigNumber max(BigNumber b) const { return max(*this, b); }
    [[nodiscard]] BigNumber min(BigNumber b) const { return min(*this, b); }
    /// From 1e15 on every value counts as whole.
    [[nodiscard]] BigNumber floor() const;
    [[nodiscard]] BigNumber ceil() const;
    /// An exact half goes down.
    [[nodiscard]] BigNumber round() const;
    /// The whole number that only rounding dust keeps the value from, if there is one. For counts that must compare
    /// equal with a price: 421 + 7 is otherwise a hair less than 428.
    [[nodiscard]] BigNumber withoutDust() const;

    void plusEquals(BigNumber b) { *this = add(b); }
    void minusEquals(BigNumber b) { *this = subtract(b); }
    void timesEquals(BigNumber b) { *this = multiply(b); }
    void timesEqualsN(double n) { *this = multiplyN(n); }

    bool lt(BigNumber b) const { return powersDecide(b) ? (power < b.power) == (base > 0) : base < b.base; }
    bool lte(BigNumber b) const { return powersDecide(b) ? (power < b.power) == (base > 0) : base <= b.base; }
    bool gt(BigNumber b) const { return b.lt(*this); }
    bool gte(BigNumber b) const { return b.lte(*this); }
    bool eq(BigNumber b) const { return *this == b; }
    bool ltN(double n) const { return lt(n); }
    bool lteN(double n) const { return lte(n); }
    bool gtN(double n) const { return gt(n); }
    bool gteN(double n) const { return gte(n); }
    bool eqN(double n) const { return eq(n); }
    bool operator==(const BigNumber&) const = default;

private:
    /// Beside a zero or across signs the mantissas alone tell the order.
    bool powersDecide(BigNumber b) const { return base * b.base > 0 && power != b.power; }
    /// Normalises a mantissa below 1, above 1e22 or not finite.
    static BigNumber normalizedFromAfar(double mantissa, double exponent);
};

inline void BigNumber::normalize() {
    // Up to 1e22 the powers of ten are exact, so one division always lands inside [1, 10).
    const double magnitude = std::fabs(base);
    if (magnitude >= 1 && magnitude < 1e22) [[likely]] {
        const int shift = decimalExponent(magnitude);
        base /= POWERS_OF_TEN[shift];
        power += shift;
    } else {
        *this = normalizedFromAfar(base, power);
    }
}

inline BigNumber BigNumber::negate() const {
    BigNumber result = *this;
    result.base = -base;
    return result;
}

inline BigNumber BigNumber::add(BigNumber b) const {
    constexpr double MAX_ORDERS_APART = 10;
    const double gap = power - b.power;
    if (!(std::fabs(gap) <= MAX_ORDERS_APART)) return gap < 0 ? b : *this;
    // Both are brought to the smaller power; the factor of the one already there is exactly 1.
    const int orders = static_cast<int>(gap);
    const int ownShift = orders > 0 ? orders : 0;
    BigNumber sum;
    sum.base = base * POWERS_OF_TEN[ownShift] + b.base * POWERS_OF_TEN[ownShift - orders];
    sum.power = power - ownShift;

    // Normal operands of one sign give a sum of the larger one's order or one above it. Checking those two is
    // quicker than finding the order afresh, and divides by the same power of ten that `normalize` would.
    const int larger = orders < 0 ? -orders : orders;
    const double magnitude = std::fabs(sum.base);
    if (magnitude >= POWERS_OF_TEN[larger] && magnitude < POWERS_OF_TEN[larger + 2]) [[likely]] {
        const bool carries = magnitude >= POWERS_OF_TEN[larger + 1];
        sum.base /= carries ? POWERS_OF_TEN[larger + 1] : POWERS_OF_TEN[larger];
        sum.power += larger + (carries ? 1 : 0);
    } else {
        sum.normalize();
    }
    return sum;
}

}  // namespace ostrevan
