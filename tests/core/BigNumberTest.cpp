/*
 * Checks numbers kept as a mantissa and a power of ten, first against a slow reference and then
 * against fixed texts. The reference in plain repeats the arithmetic on doubles, so random
 * operands can be compared by equality instead of by tolerance. The later tests compare toString()
 * with literal results, which pins rounding, ties, infinities and NaN. A change that is
 * mathematically closer but alters a last digit fails here.
 */
#include "core/numbers/BigNumber.h"

#include "core/numbers/BigDecimal.h"
#include "platform/runtime/NumberText.h"

#include <random>

#include <gtest/gtest.h>

namespace ostrevan {
namespace {

BigNumber big(std::string_view text) {
    return BigNumber(text);
}

/// The arithmetic that saved games were made with, step by step and in no hurry.
namespace plain {

double tenTo(double exponent) {
    // Reading the power from text such as "1e-3" avoids multiplying tens together, which could
    // gather a rounding error at each step.
    return textToNumber("1e" + numberToText(exponent));
}

BigNumber normalized(double base, double power) {
    // Zero has no logarithm, so it leaves early as a default number and its power is dropped.
    if (base == 0) return {};
    // Uses a positive power of ten in both directions, since 0.001 has no exact double but 1000
    // has. For 0.0012 the shift is -3, and 0.0012 * 1000 gives mantissa 1.2 with power -3.
    const auto shifted = [&](double by) { return by >= 0 ? base / tenTo(by) : base * tenTo(-by); };
    double shift = std::floor(std::log10(std::fabs(base)));
    // Beside a power of ten log10 may round to the next whole number and put the shift off by one.
    // Each check shifts the original base again, so errors of earlier attempts do not add up. The
    // order matters: a step down may round to 10, and the second check then takes it back.
    if (std::fabs(shifted(shift)) < 1) --shift;
    if (std::fabs(shifted(shift)) >= 10) ++shift;
    BigNumber result;
    result.base = shifted(shift);
    result.power = power + shift;
    return result;
}

BigNumber add(BigNumber a, BigNumber b) {
    const double gap = a.power - b.power;
    // More than ten powers apart, the operand with the smaller power is dropped whole. 1e20 + 5e9
    // has a gap of 11 and stays 1e20, while 5e10 has a gap of 10 and gives 1.0000000005e20.
    if (gap > 10) return a;
    if (gap < -10) return b;
    if (gap >= 0) return normalized(a.base * tenTo(gap) + b.base, b.power);
    return normalized(a.base + b.base * tenTo(-gap), a.power);
}

}  // namespace plain

TEST(BigNumber, MatchesThePlainStepsBitForBit) {
    std::mt19937_64 engine(1);
    const auto draw = [&](int maxPower) {
        // Round mantissas as well, because their results land on and beside the powers of ten.
        const double base =
            engine() % 2 ? std::uniform_real_distribution(1.0, 10.0)(engine) : (10 + engine() % 90) / 10.0;
        return BigNumber::fromParts(engine() % 4 ? base : -base,
                                    std::uniform_int_distribution(-maxPower, maxPower)(engine));
    };
    for (int round = 0; round < 20'000; ++round) {
        // Powers from -7 to 7 allow gaps of up to 14, so both sides of the cut-off in plain::add
        // come up.
        const BigNumber a = draw(7), b = draw(7);
        const double far = draw(290).numberValue();
        ASSERT_EQ(a.add(b), plain::add(a, b)) << a.toString() << " + " << b.toString();
        ASSERT_EQ(a.multiply(b), plain::normalized(a.base * b.base, a.power + b.power));
        // The quotient is scaled by 10000 and the power lowered by 4 to match: 1 / 3 passes
        // through 3333.3 with power -4 and ends as 3.333 with power -1. The extra multiplication
        // can change the last bit, so it is part of the expected result.
        ASSERT_EQ(a.divide(b), plain::normalized(a.base / b.base * 10000, a.power - b.power - 4));
        ASSERT_EQ(a.lt(b), a.numberValue() < b.numberValue());
        // Just below a power of ten the two corrections can undo each other and leave a mantissa
        // under one. Such draws are skipped here; the next test covers those places by range.
        if (const BigNumber expected = plain::normalized(far, 0); std::fabs(expected.base) >= 1) {
            ASSERT_EQ(BigNumber(far), expected) << numberToText(far);
        }
    }
}

TEST(BigNumber, IsNormalOnAndBesideEveryPowerOfTen) {
    // 1e-323 is the smallest power of ten that a double can tell from zero, and 1e308 is the
    // largest it can hold.
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const double exact = plain::tenTo(exponent);
        for (const double value : {std::nextafter(exact, 0.0), exact, std::nextafter(exact, INFINITE)}) {
            const BigNumber number(value);
            ASSERT_TRUE(number.base >= 1 && number.base < 10) << numberToText(value);
            ASSERT_NEAR(std::log10(number.base) + number.power, std::log10(value), 1e-9);
        }
    }
}

TEST(BigNumber, KeepsTheRoundingDustOfSavedGames) {
    // Several rows fix a rule: pow() cuts its exponent towards zero, so 2 to the -2.9 is 2 to the
    // -2, or 0.25; round() sends ties downwards, so 2.5 gives 2 and -2.5 gives -3; text turns
    // scientific at power 5, so 12345 stays plain and 123456 does not.
    const std::pair<BigNumber, const char*> cases[] = {
        {123456, "1.23456e5"},
        {12345, "12345"},
        {99999.9, "99999.89999999998"},
        {0.0012, "0.0012000000000000001"},
        {-1.5e7, "-1.5e7"},
        {BigNumber().negate(), "0"},
        {0.1, "0.1"},
        {big("1e-5"), "1e-5"},
        {big("10e14"), "1e15"},
        {big("7e"), "7"},
        {big(""), "0"},
        {big("1.5E10"), "1.5e10"},
        {big("1e20").addN(5e9), "1e20"},
        {big("1e20").addN(5e10), "1.0000000005e20"},
        {BigNumber().addN(4e-12), "0"},
        {big("1").subtract(1e-10), "0.9999999999"},
        {big("5e20").subtract(5e20), "0"},
        {big("1").divideN(3), "0.3333333333333333"},
        {big("1e10").divideN(4), "2.5e9"},
        {big("2").pow(10), "1024.0000000000002"},
        {big("2").pow(-2.9), "0.25"},
        {BigNumber().pow(0), "1"},
        {big("1e5").sqrt(), "316.22776601683796"},
        {big("1.6e-5").sqrt(), "0.004"},
        {big("1e300").multiply(1e300), "1e600"},
        {big("50").percentIncreaseToMultiplier(), "1.5"},
        {big("2.7").floor(), "2"},
        {big("-2.3").floor(), "-3"},
        {big("0.5").floor(), "0"},
        {big("2.1").ceil(), "3"},
        {big("1.2345678901234567e15").floor(), "1.2345678901234567e15"},
        {big("2.5").round(), "2"},
        {big("2.51").round(), "3"},
        {big("-2.5").round(), "-3"},
        {big("-2.4").round(), "-2"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.toString(), text);

    EXPECT_EQ(std::pair(BigNumber(0.01).base, BigNumber(0.01).power), std::pair(1.0, -2.0));
    EXPECT_TRUE(BigNumber(0.1).eq(big("1e-1")));
    // The product itself stays finite as 1e600; it is the conversion to double that overflows.
    EXPECT_EQ(big("1e300").multiply(1e300).numberValue(), INFINITE);
    // The two zeros are equal, and only the sign of the mantissa tells which one a tie chose.
    const BigNumber zero, negativeZero = BigNumber().negate();
    // Each call gets the zero it must return as its first argument.
    EXPECT_TRUE(std::signbit(BigNumber::min(negativeZero, zero).base));
    EXPECT_FALSE(std::signbit(BigNumber::max(zero, negativeZero).base));
}

// Digits are cut, not rounded, so 2.999 gives 2.99, and in scientific text the mantissa is what
// gets cut. With 0 digits the point goes too.
TEST(BigNumber, ToFixedPadsOrCutsOnlyAFractionThatIsThere) {
    for (const auto& [value, digits, text] :
         std::initializer_list<std::tuple<double, int, const char*>>{{12.5, 2, "12.50"},
                                                                     {1234567, 2, "1.23e6"},
                                                                     {150, 2, "150"},
                                                                     {2.999, 2, "2.99"},
                                                                     {2.5e-7, 2, "2.50e-7"},
                                                                     {12.5, 0, "12"},
                                                                     {1.5e6, 0, "1e6"}})
        EXPECT_EQ(BigNumber(value).toFixed(digits), text);
}

TEST(BigNumber, OrdersAcrossSignsZeroAndInfinity) {
    // Must stay strictly ascending, because the expected answers come from comparing the addresses
    // of the elements.
    const BigNumber rising[] = {-INFINITE, big("-1e400"), -2e5, -3e4, -1e-3, 0, 1e-3, 999, 1e3, big("1e400"), INFINITE};
    for (const BigNumber& a : rising) {
        for (const BigNumber& b : rising) {
            SCOPED_TRACE(a.toString() + " against " + b.toString());
            EXPECT_EQ(std::tuple(a.lt(b), a.lte(b), a.eq(b), a.gte(b), a.gt(b)),
                      std::tuple(&a<&b, &a <= &b, &a == &b, &a >= &b, &a> & b));
        }
        EXPECT_FALSE(a.lte(NOT_A_NUMBER) || a.gte(NOT_A_NUMBER));
    }
}

TEST(BigNumber, SenselessValuesEndAsNaNOrInfinity) {
    // A power that is itself infinite decides the result: 1e1e999 is Infinity and 1e-1e999 is 0. A
    // fractional power is worked into the value, so 1e0.5 is the square root of ten.
    const std::pair<BigNumber, const char*> cases[] = {
        {big("abc"), "NaN"},
        {big("1eabc"), "NaN"},
        {big("abce400"), "NaN"},
        {big("-4").sqrt(), "NaN"},
        {big("1e1e999"), "Infinity"},
        {big("1e-1e999"), "0"},
        {big("5").divideN(0), "Infinity"},
        {BigNumber(INFINITE).addN(1).floor().sqrt().pow(3), "Infinity"},
        {big("5").divideN(INFINITE), "0"},
        {big("-Infinity"), "-Infinity"},
        {big("1e0.5"), "3.1622776601683795"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.toString(), text);
}

TEST(BigDecimal, KeepsEveryDigit) {
    // The second row has more digits than a double can carry. Its first nonzero digit stands at
    // power -3, so e40 becomes e37.
    for (const auto& [text, scientific] : std::initializer_list<std::pair<const char*, const char*>>{
             {"-12.50", "-1.25e1"},
             {"0.00123456789012345678901e40", "1.23456789012345678901e37"},
             {"700", "7e2"},
             {"0.0", "0"},
             {"1.2.3", "0"},
             {"", "0"}})
        EXPECT_EQ(BigDecimal(text).toScientific(), scientific);
}

}  // namespace

}  // namespace ostrevan
