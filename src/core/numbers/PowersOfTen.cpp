#include "core/numbers/PowersOfTen.h"

#include <cmath>
#include <limits>

namespace ostrevan {

// Spelled as literals, because only the compiler's reading of "1e23" is sure to be the nearest double.
#define TEN_POWERS(p) 1e##p##0, 1e##p##1, 1e##p##2, 1e##p##3, 1e##p##4, 1e##p##5, 1e##p##6, 1e##p##7, 1e##p##8, 1e##p##9
#define HUNDRED_POWERS(p)                                                                                              \
    TEN_POWERS(p##0), TEN_POWERS(p##1), TEN_POWERS(p##2), TEN_POWERS(p##3), TEN_POWERS(p##4), TEN_POWERS(p##5),        \
        TEN_POWERS(p##6), TEN_POWERS(p##7), TEN_POWERS(p##8), TEN_POWERS(p##9)

// clang-format off
const double POWERS_OF_TEN[MAX_POWER_OF_TEN + 2] = {
    HUNDRED_POWERS(0), HUNDRED_POWERS(1), HUNDRED_POWERS(2),
    1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308,
    std::numeric_limits<double>::infinity()};
// clang-format on

double powerOfTen(double exponent) {
    constexpr int LAST_EXACT_POWER = 22;
    if (exponent >= 0 && exponent <= MAX_POWER_OF_TEN) return POWERS_OF_TEN[static_cast<int>(exponent)];
    if (exponent < 0 && exponent >= -LAST_EXACT_POWER) return 1 / POWERS_OF_TEN[static_cast<int>(-exponent)];
    return std::pow(10.0, exponent);
}

}  // namespace ostrevan
