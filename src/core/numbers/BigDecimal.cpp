/*
 * Turns decimal text into one canonical scientific string by moving characters, so no digit passes
 * through a double. Text that cannot be read leaves the default "0".
 */
#include "core/numbers/BigDecimal.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {

BigDecimal::BigDecimal(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);

    const std::size_t mark = text.find_first_of("eE");
    const double exponent = mark == text.npos ? 0 : textToNumber(text.substr(mark + 1));
    std::string digits(text.substr(0, mark));
    const std::size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);

    const std::size_t first = digits.find_first_not_of('0');
    // Only the first point was erased, so a second one makes the text unreadable.
    const bool isReadable = digits.find_first_not_of("0123456789") == digits.npos && exponent == toInt32(exponent);
    if (!isReadable || first == digits.npos) return;

    digits = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
    if (digits.size() > 1) digits.insert(1, ".");
    // For "0.05" the digits are "005", `point` is 1 and `first` is 2, giving 0 + 1 - 2 - 1 = -2
    // and "5e-2".
    const double power = exponent + static_cast<double>(point) - static_cast<double>(first) - 1;
    _scientific = (isNegative ? "-" : "") + digits + 'e' + numberToText(power);
}

}  // namespace ostrevan
