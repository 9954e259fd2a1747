/*
 * Turns numbers into the text that a player reads: shortened amounts, counts, grouped digits and
 * durations. An amount goes through `inForm`, which hands a finite double to `shortened` or
 * `rounded` and writes anything else directly; both lean on `shortenMagnitude`, which works on
 * unsigned values, and add the sign themselves. Text and the number it stands for travel together
 * as a `Shortened`, so that a `ShownCount` agrees with its digits. One shared `Settings` object
 * holds the linked user record and the unit words, and the setters change it for later calls.
 */
#include "core/text/Formatters.h"

#include "core/user/BaseUserData.h"
#include "core/user/CurrentUser.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace ostrevan {

namespace BigNumberFormatter {
// A friend declaration in a class is not found by ordinary lookup, so this one makes the function
// callable here.
ShownCount shownCountOf(std::string text, double value);
}

namespace {

/// One for each three digits that are cut off.
constexpr std::string_view SUFFIXES = "KMBTqQsSONdUD!@#$%^&*";
constexpr std::size_t GROUP = 3;
constexpr std::size_t MAX_HEAD_DIGITS = 5;
constexpr std::size_t MAX_SUFFIXED_DIGITS = MAX_HEAD_DIGITS + SUFFIXES.size() * GROUP;
constexpr int SCIENTIFIC_DECIMALS = 3;
constexpr double LARGEST_DOUBLE = std::numeric_limits<double>::max();
// 2.3 x 100 is 229.99999999999997, and 230 gold must not show as 229.
constexpr double DUST = 4 * std::numeric_limits<double>::epsilon();
/// The first amount that `shortenNumber` cuts, and a sentence shows without decimals.
constexpr double FIRST_CUT = 100'000;
constexpr double HUNDREDTHS = 100;

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
constexpr double DAY = 24 * HOUR;

struct UnitWords {
    std::string seconds, minutes, hours, days;
};

struct Settings {
    ModelRef<const BaseUserData> userData;
    UnitWords longWords{"seconds", "minutes", "hours", "days"};
    UnitWords shortWords{"s", "m", "h", "d"};
};

std::string grouped(std::string digits, std::string_view separator) {
    // Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
    // 1234,567 and then 1,234,567. Three digits or fewer stay as they are.
    for (std::size_t end = digits.size(); end > GROUP; end -= GROUP)
        digits.insert(end - GROUP, separator);
    return digits;
}

/// The whole part of a finite magnitude, but for the dust of rounding.
double cutToWhole(double magnitude) {
    // The largest double times this factor would overflow to infinity, which has no digits, hence
    // the cap.
    return std::floor(std::min(magnitude * (1 + DUST), LARGEST_DOUBLE));
}

/// The exact digits of the whole part of a finite magnitude.
std::string wholeDigits(double magnitude) {
    const double whole = cutToWhole(magnitude);

    // The largest double has 309 digits; `to_chars` adds no terminator, so the string ends at the
    // returned pointer.
    char digits[MAX_POWER_OF_TEN + 2];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), whole, std::chars_format::fixed, 0).ptr};
}

/// The short form of a finite magnitude, and the number that its digits stand for.
struct Shortened {
    std::string text;
    double value;
};

Shortened shortenMagnitude(double magnitude) {
    const std::string digits = wholeDigits(magnitude);
    const double whole = cutToWhole(magnitude);
    // The inner maximum keeps the unsigned subtraction from wrapping for numbers of fewer than
    // five digits.
    const std::size_t excess = std::max(digits.size(), MAX_HEAD_DIGITS) - MAX_HEAD_DIGITS;
    const auto withoutLast = [&](std::size_t cutDigits) { return whole - std::fmod(whole, std::pow(10.0, cutDigits)); };

    const BaseUserData* linked = singleton<Settings>().userData.get();
    // The 21 suffixes after at most 5 leading digits reach 68 digits; a longer number would index
    // past the last suffix.
    if ((linked && linked->numberStyle().isScientific) || digits.size() > MAX_SUFFIXED_DIGITS) {
        if (excess == 0) return {digits, whole};
        // More than five digits are certain here, so the lengths cannot wrap: 1234567 becomes
        // 1.234e6 and stands for 1234000.
        return {fmt::format("{}.{}e{}", digits.front(), digits.substr(1, SCIENTIFIC_DECIMALS), digits.size() - 1),
                withoutLast(digits.size() - 1 - SCIENTIFIC_DECIMALS)};
    }

    const NumberStyle style = CurrentUser::isInitialized() ? CurrentUser::instance().numberStyle() : NumberStyle();
    // Rounds up to whole groups: seven digits are 2 too many, so one group goes and 1234567 shows
    // as 1,234K, while 100000 shows as 100K.
    const std::size_t cutGroups = (excess + GROUP - 1) / GROUP;
    std::string text = grouped(digits.substr(0, digits.size() - cutGroups * GROUP), style.groupSeparator);
    if (cutGroups > 0) text += SUFFIXES[cutGroups - 1];
    return {std::move(text), withoutLast(cutGroups * GROUP)};
}

/// A finite value in short form, with its sign.
Shortened shortened(double value) {
    Shortened shown = shortenMagnitude(std::fabs(value));
    // A value of -0.5 is cut to 0 and must not show as -0.
    if (value < 0 && shown.value > 0) shown = {'-' + shown.text, -shown.value};
    return shown;
}

/// A finite value as a sentence writes it, with its sign.
Shortened rounded(double value) {
    if (std::fabs(value) >= FIRST_CUT) return shortened(value);
    // Rounding before splitting lets a fraction carry: 99999.999 becomes 10000000 hundredths, so
    // the whole is 100000 and shows as 100K. Working on the magnitude rounds both signs alike.
    const double hundredths = std::round(std::fabs(value) * HUNDREDTHS);
    const double whole = std::floor(hundredths / HUNDREDTHS);
    const int fraction = static_cast<int>(hundredths - whole * HUNDREDTHS);

    std::string text = shortenMagnitude(whole).text;
    // 50 hundredths show as .5, and 5 as .05.
    if (fraction > 0) text += fraction % 10 == 0 ? fmt::format(".{}", fraction / 10) : fmt::format(".{:02}", fraction);
    const double shown = hundredths / HUNDREDTHS;
    if (value < 0 && hundredths > 0) return {'-' + text, -shown};
    return {std::move(text), shown};
}

bool isBeyondDoubles(BigNumber value) {
    return value.isFinite() && std::isinf(value.numberValue());
}

/// A value in the form that `form` gives a finite double; beyond the doubles, or without a number at all, no digit is
/// cut that could change the form of a count.
Shortened inForm(double value, Shortened (*form)(double)) {
    return std::isfinite(value) ? form(value) : Shortened{numberToText(value), value};
}

Shortened inForm(BigNumber value, Shortened (*form)(double)) {
    // No double can carry this size, so both forms give way to the scientific text, and the
    // count's value is infinite.
    if (isBeyondDoubles(value)) return {BigNumberFormatter::shortenNumber(value), value.numberValue()};
    return inForm(value.numberValue(), form);
}

ShownCount counted(Shortened shown) {
    return BigNumberFormatter::shownCountOf(std::move(shown.text), shown.value);
}

bool isDuration(double seconds) {
    return seconds >= 0 && std::isfinite(seconds);
}

// Hours are not wrapped at a day, so 90000 seconds make 25 hours, 0 minutes and 0 seconds.
struct ClockParts {
    explicit ClockParts(double duration)
        : hours(std::floor(duration / HOUR)), minutes(std::floor(std::fmod(duration, HOUR) / MINUTE)),
          seconds(std::floor(std::fmod(duration, MINUTE))) {}

    double hours, minutes, seconds;
};

}  // namespace

std::string BigNumberFormatter::shortenNumber(double value) {
    return inForm(value, shortened).text;
}

std::string BigNumberFormatter::shortenNumber(BigNumber value) {
    // Only numbers beyond the doubles go on. `inForm` relies on this, as it calls here for just
    // those, and the two never call each other in a circle.
    if (!isBeyondDoubles(value)) return shortenNumber(value.numberValue());

    std::string mantissa = numberToText(std::fabs(value.base));
    // A base of 5 becomes "5." and then "5.000"; 1.23456 is cut to "1.234".
    if (mantissa.size() == 1) mantissa += '.';
    mantissa.resize(2 + SCIENTIFIC_DECIMALS, '0');
    return fmt::format("{}{}e{}", value.base < 0 ? "-" : "", mantissa, numberToText(value.power));
}

std::string BigNumberFormatter::roundedAmount(double value) {
    return inForm(value, rounded).text;
}

std::string BigNumberFormatter::roundedAmount(BigNumber value) {
    return inForm(value, rounded).text;
}

ShownCount BigNumberFormatter::shownCountOf(std::string text, double value) {
    return ShownCount(std::move(text), value);
}

ShownCount BigNumberFormatter::roundedCount(double value) {
    return counted(inForm(value, rounded));
}

ShownCount BigNumberFormatter::roundedCount(BigNumber value) {
    return counted(inForm(value, rounded));
}

ShownCount BigNumberFormatter::shortCount(double value) {
    return counted(inForm(value, shortened));
}

ShownCount BigNumberFormatter::shortCount(BigNumber value) {
    return counted(inForm(value, shortened));
}

ShownCount BigNumberFormatter::plainCount(double value) {
    return shownCountOf(numberToText(value), value);
}

std::string BigNumberFormatter::shortenBigNumberToFixed(BigNumber value, int decimals) {
    return isBeyondDoubles(value) ? value.toFixed(decimals) : shortenNumber(value.numberValue());
}

void BigNumberFormatter::setUserData(const BaseUserData* record) {
    singleton<Settings>().userData = record;
}

std::string NumberFormatter::pad(double value, int width) {
    // `fmt` refuses a negative width, hence the lower bound of 0.
    return fmt::format("{:0>{}}", numberToText(value), std::max(width, 0));
}

std::string NumberFormatter::commaFormat(double value, int decimals) {
    std::string result;
    std::string run;
    for (const char character : numberToFixed(value, decimals)) {
        // Digits gather in `run` until another character ends it: -1234.50 gives the sign, then
        // 1,234 with the point, and the last run, 50, is added after the loop.
        if (character >= '0' && character <= '9')
            run += character;
        else
            result += grouped(std::exchange(run, {}), ",") + character;
    }
    return result + grouped(run, ",");
}

std::string StringFormatter::colorize(std::string_view text, std::string_view color) {
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

std::string TimeFormatter::formatTime(double seconds) {
    using NumberFormatter::pad;
    // A negative, infinite or NaN duration shows as 00:00.
    const ClockParts parts(isDuration(seconds) ? seconds : 0);
    const std::string withinHour = pad(parts.minutes, 2) + ':' + pad(parts.seconds, 2);
    return parts.hours > 0 ? pad(parts.hours, 2) + ':' + withinHour : withinHour;
}

std::string TimeFormatter::formatTimeDescriptive(double seconds, std::string_view dayWord, std::string_view hourMark,
                                                 std::string_view minuteMark, std::string_view secondMark) {
    if (!isDuration(seconds)) return fmt::format("0 {}", secondMark);
    // Just under this limit the hours run on: 172799 seconds give 47h 59m 59s.
    if (const double days = std::floor(seconds / DAY); days >= 2)
        return fmt::format("{} {}", numberToText(days + 1), dayWord);

    const ClockParts parts(seconds);
    std::string text;
    if (parts.hours > 0) text += fmt::format("{}{} ", numberToText(parts.hours), hourMark);
    if (parts.minutes > 0) text += fmt::format("{}{} ", numberToText(parts.minutes), minuteMark);
    if (parts.seconds > 0) text += fmt::format("{}{}", numberToText(parts.seconds), secondMark);
    return text;
}

std::string TimeFormatter::formatTimeSimple(double seconds, double mostSeconds, double mostMinutes, double mostHours,
                                            bool isShort) {
    const Settings& settings = singleton<Settings>();
    const UnitWords& words = isShort ? settings.shortWords : settings.longWords;
    const auto inUnit = [&](double count, const std::string& word) {
        return numberToText(count) + (isShort ? "" : " ") + word;
    };

    if (seconds <= mostSeconds) return inUnit(seconds, words.seconds);
    // Each limit is checked on the converted count: 7200 seconds are 120 minutes, over the default
    // 60, so they show as 2 hours. Days have no limit and catch the rest.
    if (const int minutes = clampToInt32(seconds / MINUTE); minutes <= mostMinutes)
        return inUnit(minutes, words.minutes);
    if (const int hours = clampToInt32(seconds / HOUR); hours <= mostHours) return inUnit(hours, words.hours);
    return inUnit(clampToInt32(seconds / DAY), words.days);
}

void TimeFormatter::setTextStrings(std::string seconds, std::string minutes, std::string hours, std::string days) {
    singleton<Settings>().longWords = {std::move(seconds), std::move(minutes), std::move(hours), std::move(days)};
}

void TimeFormatter::setShortStrings(std::string seconds, std::string minutes, std::string hours, std::string days) {
    singleton<Settings>().shortWords = {std::move(seconds), std::move(minutes), std::move(hours), std::move(days)};
}

}  // namespace ostrevan
