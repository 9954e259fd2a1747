#pragma once

#include "core/numbers/BigNumber.h"

#include <string>
#include <string_view>

namespace ostrevan {

class BaseUserData;

/// Amounts as the player reads them.
namespace BigNumberFormatter {

/// "99,999", "100K", "1,234K" ... "12,345*", then "1.234e68". Digits are cut, never rounded, but a value that only
/// rounding dust keeps below the next one counts as that. The separator follows the current user's `numberStyle`.
std::string shortenNumber(double value);
std::string shortenNumber(BigNumber value);
inline std::string shortenNumber(std::string_view text) {
    return std::string(text);
}
/// A computed real as a sentence writes it: "36.63", "0.5", "4", "-1,234.5": rounded to at most two decimals, without
/// trailing zeros; from 100,000 on in the short form of `shortenNumber` ("74,000M").
std::string roundedAmount(double value);
std::string roundedAmount(BigNumber value);

/// A count as a text writes it: its digits, and the number that those digits stand for, which chooses the form of a
/// text with a count (`_n`). Only the formatters below make one, so the form always agrees with what the player reads.
class ShownCount {
public:
    const std::string& text() const { return _text; }
    double value() const { return _value; }
    /// The same count with its digits dressed for a text field (escaped, coloured); the form still follows them.
    template <class Dress>
    ShownCount dressed(Dress dress) const {
        return ShownCount(dress(_text), _value);
    }

private:
    ShownCount(std::string text, double value) : _text(std::move(text)), _value(value) {}
    // Declared only in the formatters' own file, so that nothing else can make a count.
    friend ShownCount shownCountOf(std::string text, double value);

    std::string _text;
    double _value;
};

/// A count as `roundedAmount` writes it: 0.999 is "1", one; 1.5 is "1.5"; 123,456 is "123K", a round thousand.
ShownCount roundedCount(double value);
ShownCount roundedCount(BigNumber value);
/// A count as `shortenNumber` writes it: 1.5 is "1", one; 0.999 is "0"; 1,234,567 is "1,234K".
ShownCount shortCount(double value);
ShownCount shortCount(BigNumber value);
/// A count in plain digits, to the last one: 799,920 is "799920".
ShownCount plainCount(double value);

/// `shortenNumber` within the range of a double, `toFixed` beyond it.
std::string shortenBigNumberToFixed(BigNumber value, int decimals);

/// Links the record whose `numberStyle` may ask for the scientific form; null unlinks it.
void setUserData(const BaseUserData* record);

}  // namespace BigNumberFormatter

using BigNumberFormatter::plainCount;
using BigNumberFormatter::roundedAmount;
using BigNumberFormatter::roundedCount;
using BigNumberFormatter::shortCount;
using BigNumberFormatter::shortenNumber;
using BigNumberFormatter::ShownCount;

namespace NumberFormatter {

/// Zeros on the left up to `width`: 7 and 4 give "0007".
std::string pad(double value, int width);
/// "1,234.50". A long fraction is grouped as well.
std::string commaFormat(double value, int decimals = 0);

}  // namespace NumberFormatter

namespace StringFormatter {

/// Wraps `text` in the colour markup of the text fields.
std::string colorize(std::string_view text, std::string_view color = "#000000");

}  // namespace StringFormatter

/// Durations, given in seconds.
namespace TimeFormatter {

/// "59:59", and from one hour on "25:00:00".
std::string formatTime(double seconds);
/// "1h 1m 1s" without the parts that are 0; from two days on "3 days", counting the day that has begun.
std::string formatTimeDescriptive(double seconds, std::string_view dayWord = "days", std::string_view hourMark = "h",
                                  std::string_view minuteMark = "m", std::string_view secondMark = "s");
/// In the first unit whose limit it does not pass: "60 minutes", or in the short form "60m".
std::string formatTimeSimple(double seconds, double mostSeconds = 60, double mostMinutes = 60, double mostHours = 24,
                             bool isShort = false);

/// The unit words of `formatTimeSimple`; set them whenever the language changes.
void setTextStrings(std::string seconds, std::string minutes, std::string hours, std::string days);
void setShortStrings(std::string seconds, std::string minutes, std::string hours, std::string days);

}  // namespace TimeFormatter

}  // namespace ostrevan
