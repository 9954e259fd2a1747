#pragma once

#include "core/random/Random.h"

#include <type_traits>

// A save can hold anything. These bring a value back to where the rules can work with it, and leave a sound one alone.

namespace ostrevan {

/// NaN becomes `low`.
template <class Number>
void keepWithin(Number& value, std::type_identity_t<Number> low, std::type_identity_t<Number> high) {
    if (!(value >= low)) value = low;
    if (value > high) value = high;
}

/// An amount that is negative, infinite or NaN becomes 0.
inline void repairAmount(BigNumber& amount) {
    if (!amount.isFinite() || !std::isfinite(amount.power) || amount.ltN(0)) amount = 0;
}

/// Whoever needs a missing generator makes a new one.
inline void dropUnlessSeeded(std::shared_ptr<Random>& generator) {
    if (generator && !Random::isValidSeed(generator->seed)) generator.reset();
}

}  // namespace ostrevan
