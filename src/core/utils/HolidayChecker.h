#pragma once

#include "core/text/Printf.h"

#include <string>

namespace ostrevan {

/// Whether the device's local date lies in a holiday window. Only month and day count, and both ends are included.
namespace HolidayChecker {

/// On until the application switches it off; while off it is never a holiday.
bool isEnabled();
void setEnabled(bool isOn);

bool isHalloween();
bool isChristmas();
bool isLunarNewYear();
bool isValentines();
bool isEaster();

void setHalloween(CalendarDate start, CalendarDate end);
/// The window must run over the end of the year.
void setChristmas(CalendarDate start, CalendarDate end);

/// The month, counted from 0, and the day: 20 October is "09-20".
std::string getDateString(CalendarDate date);
bool isInRange(CalendarDate date, CalendarDate start, CalendarDate end);

}  // namespace HolidayChecker

}  // namespace ostrevan
