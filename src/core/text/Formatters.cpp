#include "core/text/Formatters.h"

#include "core/user/BaseUserData.h"
#include "core/user/CurrentUser.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace ostrevan {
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

std::string grouped(std::string digits, char separator) {
    for (std::size_t end = digits.size(); end > GROUP; end -= GROUP)
        digits.insert(end - GROUP, 1, separator);
    return digits;
}

/// The whole part of a finite magnitude, but for the dust of rounding.
double cutToWhole(double magnitude) {
    return std::floor(std::min(magnitude * (1 + DUST), LARGEST_DOUBLE));
}

/// The exact digits of the whole part of a finite magnitude.
std::string wholeDigits(double magnitude) {
    const double whole = cutToWhole(magnitude);

    char digits[MAX_POWER_OF_TEN + 2];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), whole, std::chars_format::fixed, 0).ptr};
}

std::string shortenMagnitude(double magnitude) {
    const std::string digits = wholeDigits(magnitude);
    const std::size_t excess = std::max(digits.size(), MAX_HEAD_DIGITS) - MAX_HEAD_DIGITS;

    const BaseUserData* linked = singleton<Settings>().userData.get();
    if ((linked && linked->numberStyle().isScientific) || digits.size() > MAX_SUFFIXED_DIGITS) {
        if (excess == 0) return digits;
        return fmt::format("{}.{}e{}", digits.front(), digits.substr(1, SCIENTIFIC_DECIMALS), digits.size() - 1);
    }

    const NumberStyle style = CurrentUser::isInitialized() ? CurrentUser::instance().numberStyle() : NumberStyle();
    const std::size_t cutGroups = (excess + GROUP - 1) / GROUP;
    std::string text = grouped(digits.substr(0, digits.size() - cutGroups * GROUP), style.groupSeparator);
    if (cutGroups > 0) text += SUFFIXES[cutGroups - 1];
    return text;
}

bool isBeyondDoubles(BigNumber value) {
    return value.isFinite() && std::isinf(value.numberValue());
}

bool isDuration(double seconds) {
    return seconds >= 0 && std::isfinite(seconds);
}

struct ClockParts {
    explicit ClockParts(double duration)
        : hours(std::floor(duration / HOUR)), minutes(std::floor(std::fmod(duration, HOUR) / MINUTE)),
          seconds(std::floor(std::fmod(duration, MINUTE))) {}

    double hours, minutes, seconds;
};

}  // namespace

std::string BigNumberFormatter::shortenNumber(double value) {
    if (!std::isfinite(value)) return numberToText(value);
    const std::string text = shortenMagnitude(std::fabs(value));
    return value < 0 && text != "0" ? '-' + text : text;
}

std::string BigNumberFormatter::shortenNumber(BigNumber value) {
    if (!isBeyondDoubles(value)) return shortenNumber(value.numberValue());

    std::string mantissa = numberToText(std::fabs(value.base));
    if (mantissa.size() == 1) mantissa += '.';
    mantissa.resize(2 + SCIENTIFIC_DECIMALS, '0');
    return fmt::format("{}{}e{}", value.base < 0 ? "-" : "", mantissa, numberToText(value.power));
}

std::string BigNumberFormatter::numberInWords(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= FIRST_CUT) return shortenNumber(value);
    const double hundredths = std::round(std::fabs(value) * HUNDREDTHS);
    const double whole = std::floor(hundredths / HUNDREDTHS);
    const int fraction = static_cast<int>(hundredths - whole * HUNDREDTHS);

    std::string text = shortenNumber(whole);
    if (fraction > 0) text += fraction % 10 == 0 ? fmt::format(".{}", fraction / 10) : fmt::format(".{:02}", fraction);
    return value < 0 && text != "0" ? '-' + text : text;
}

std::string BigNumberFormatter::numberInWords(BigNumber value) {
    return isBeyondDoubles(value) ? shortenNumber(value) : numberInWords(value.numberValue());
}

double BigNumberFormatter::shownValue(double value) {
    if (!std::isfinite(value)) return value;
    const double magnitude = std::fabs(value);
    // What `shortenNumber` cuts off is at least a group of three digits.
    const double whole = std::floor(magnitude);
    const double shown =
        magnitude >= FIRST_CUT ? whole - std::fmod(whole, 1000) : std::round(magnitude * HUNDREDTHS) / HUNDREDTHS;
    return std::copysign(shown, value);
}

std::string BigNumberFormatter::shortenBigNumberToFixed(BigNumber value, int decimals) {
    return isBeyondDoubles(value) ? value.toFixed(decimals) : shortenNumber(value.numberValue());
}

void BigNumberFormatter::setUserData(const BaseUserData* record) {
    singleton<Settings>().userData = record;
}

std::string NumberFormatter::pad(double value, int width) {
    return fmt::format("{:0>{}}", numberToText(value), std::max(width, 0));
}

std::string NumberFormatter::commaFormat(double value, int decimals) {
    std::string result;
    std::string run;
    for (const char character : numberToFixed(value, decimals)) {
        if (character >= '0' && character <= '9')
            run += character;
        else
            result += grouped(std::exchange(run, {}), ',') + character;
    }
    return result + grouped(run, ',');
}

std::string StringFormatter::colorize(std::string_view text, std::string_view color) {
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

std::string TimeFormatter::formatTime(double seconds) {
    using NumberFormatter::pad;
    const ClockParts parts(isDuration(seconds) ? seconds : 0);
    const std::string withinHour = pad(parts.minutes, 2) + ':' + pad(parts.seconds, 2);
    return parts.hours > 0 ? pad(parts.hours, 2) + ':' + withinHour : withinHour;
}

std::string TimeFormatter::formatTimeDescriptive(double seconds, std::string_view dayWord, std::string_view hourMark,
                                                 std::string_view minuteMark, std::string_view secondMark) {
    if (!isDuration(seconds)) return fmt::format("0 {}", secondMark);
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
