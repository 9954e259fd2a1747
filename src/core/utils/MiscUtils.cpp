/*
 * Helpers for number wording, dates, timing and even splits. They keep no state; `requiresUpdate`
 * alone reads the runtime's counter.
 */
#include "core/utils/MiscUtils.h"

#include "core/model/Codec.h"
#include "core/text/Formatters.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

#include <numeric>

namespace ostrevan {

std::string MiscUtils::commaFormat(int number) {
    return NumberFormatter::commaFormat(number);
}

std::string_view MiscUtils::getOrdinalSuffix(int number) {
    if (number <= 0) return "";
    // The tens digit decides first: 11, 12 and 112 take "th", while 21 and 102 go on to the last
    // digit.
    if (number / 10 % 10 == 1) return "th";
    switch (number % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::optional<CalendarDate> MiscUtils::convertMySQLTimeStampToASDate(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : split(replaceAll(replaceAll(std::string(text), ":", "-"), " ", "-"), '-')) {
        const auto number = codec::numericKey(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 6) return std::nullopt;
    // The month is counted from 0 here: "03" becomes 2.
    return CalendarDate{numbers[0], numbers[1] - 1, numbers[2], numbers[3], numbers[4], numbers[5]};
}

double MiscUtils::sum(std::span<const double> numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0.0);
}

bool MiscUtils::requiresUpdate(int periodMs, double windowMs) {
    // With a period of 1000 and a window of 50, a counter of 3020 gives 20 and so true, while 3050
    // gives false.
    return windowMs >= periodMs || std::fmod(Runtime::current().now(), periodMs) < windowMs;
}

std::vector<double> MiscUtils::getEvenlyPartitionedGroupOfIntegers(int parts, double total) {
    std::vector<double> shares;
    for (int part = 0; part < parts; ++part)
        shares.push_back(std::floor(total / parts) + (part < std::fmod(total, parts) ? 1 : 0));
    return shares;
}

std::vector<BigNumber> MiscUtils::getEvenlyPartitionedGroupOfIntegerBigNumbers(int parts, BigNumber total) {
    const BigNumber quotient = total.divideN(parts);
    // 11 in 3: the quotient 3.67 has floor 3, and the fraction times 3 rounds to 2, so two shares
    // get one more: 4, 4, 3.
    const BigNumber share = quotient.floor();
    // Rounded, or a remainder of 1.0000000000000002 would hand out one unit more than there is.
    const double remainder = std::round(quotient.subtract(share).multiplyN(parts).numberValue());

    std::vector<BigNumber> shares;
    for (int part = 0; part < parts; ++part)
        shares.push_back(part < remainder ? share.addN(1) : share);
    return shares;
}

double MiscUtils::oscillate(double time, double period) {
    // At 1.5 periods the remainder is 1.5, so the value is 0.5, on the way up again.
    return std::fabs(std::fmod(time / period, 2) - 1);
}

}  // namespace ostrevan
