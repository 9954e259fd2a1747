/*
 * Compares the device's local month and day, written as text, with fixed windows and two that can
 * be changed. Each holiday question goes through `isTodayIn`, which asks the shared switch first;
 * `isInRange` itself ignores the switch.
 */
#include "core/utils/HolidayChecker.h"

#include "core/text/Formatters.h"
#include "platform/runtime/Runtime.h"

#include <ctime>

namespace ostrevan {
namespace {

// Counted from 0 like `tm_mon`, so that `today` can take the month over unchanged.
enum Month { JANUARY = 0, FEBRUARY = 1, MARCH = 2, APRIL = 3, OCTOBER = 9, NOVEMBER = 10, DECEMBER = 11 };

constexpr CalendarDate day(int date, Month month) {
    return {.month = month, .date = date};
}

struct Window {
    CalendarDate start;
    CalendarDate end;
};

constexpr Window LUNAR_NEW_YEAR1{day(2, FEBRUARY), day(12, FEBRUARY)};
// The gap from 13 to 15 February is the Valentine's window, so no day belongs to both.
constexpr Window LUNAR_NEW_YEAR2{day(16, FEBRUARY), day(21, FEBRUARY)};
constexpr Window VALENTINES{day(13, FEBRUARY), day(15, FEBRUARY)};
constexpr Window EASTER{day(22, MARCH), day(2, APRIL)};
constexpr Window YEAR{day(1, JANUARY), day(31, DECEMBER)};

struct Holidays {
    bool isEnabled = true;
    Window halloween{day(20, OCTOBER), day(5, NOVEMBER)};
    Window christmas{day(24, NOVEMBER), day(2, JANUARY)};
};

CalendarDate today() {
    const auto seconds = static_cast<std::time_t>(Runtime::current().wallClock() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {.month = local.tm_mon, .date = local.tm_mday};
}

bool isTodayIn(const Window& window) {
    return HolidayChecker::isEnabled() && HolidayChecker::isInRange(today(), window.start, window.end);
}

}  // namespace

bool HolidayChecker::isEnabled() {
    return singleton<Holidays>().isEnabled;
}

void HolidayChecker::setEnabled(bool isOn) {
    singleton<Holidays>().isEnabled = isOn;
}

bool HolidayChecker::isHalloween() {
    return isTodayIn(singleton<Holidays>().halloween);
}

bool HolidayChecker::isChristmas() {
    const Window& christmas = singleton<Holidays>().christmas;
    // The window crosses the year's end, so it is tested in two pieces: by default "10-24" to
    // "11-31" and "00-01" to "00-02". One test from "10-24" to "00-02" would match no date.
    return isTodayIn({christmas.start, YEAR.end}) || isTodayIn({YEAR.start, christmas.end});
}

bool HolidayChecker::isLunarNewYear() {
    return isTodayIn(LUNAR_NEW_YEAR1) || isTodayIn(LUNAR_NEW_YEAR2);
}

bool HolidayChecker::isValentines() {
    return isTodayIn(VALENTINES);
}

bool HolidayChecker::isEaster() {
    return isTodayIn(EASTER);
}

void HolidayChecker::setHalloween(CalendarDate start, CalendarDate end) {
    singleton<Holidays>().halloween = {start, end};
}

void HolidayChecker::setChristmas(CalendarDate start, CalendarDate end) {
    singleton<Holidays>().christmas = {start, end};
}

std::string HolidayChecker::getDateString(CalendarDate date) {
    return NumberFormatter::pad(date.month, 2) + '-' + NumberFormatter::pad(date.date, 2);
}

bool HolidayChecker::isInRange(CalendarDate date, CalendarDate start, CalendarDate end) {
    const std::string text = getDateString(date);
    // Both parts have two digits, so the order of the texts is that of the calendar: "09-20" <=
    // "10-03" <= "10-05". Unpadded, "9-20" would sort after "10-05".
    return getDateString(start) <= text && text <= getDateString(end);
}

}  // namespace ostrevan
