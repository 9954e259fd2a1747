#pragma once

#include <bit>
#include <cstdint>

namespace ostrevan {

/// The largest power of ten that a double holds.
inline constexpr int MAX_POWER_OF_TEN = 308;

/// 10^0 to 10^308, each the nearest double, and then infinity. Unlike `pow`, it is the same on every device.
extern const double POWERS_OF_TEN[MAX_POWER_OF_TEN + 2];

/// 10^exponent for a whole exponent of any size.
double powerOfTen(double exponent);

/// floor(log10(magnitude)), exactly, for a finite magnitude of 1 or more.
inline int decimalExponent(double magnitude) {
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
    const int estimate = (binaryExponent * 78913) >> 18;  // times log10(2): right, or one too small
    return estimate + (magnitude >= POWERS_OF_TEN[estimate + 1] ? 1 : 0);
}

}  // namespace ostrevan
