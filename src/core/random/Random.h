#pragma once

#include "core/model/Model.h"
#include "platform/runtime/PlainRandom.h"

namespace ostrevan {

/// The generator behind every roll that must come out the same after a reload (Park and Miller's minimal standard).
///
/// Each operation takes exactly one draw, and one that throws takes none. A copy draws what its source would draw
/// next. Keep each draw in a statement of its own: C++ leaves the order within an expression open.
class Random : public Model {
public:
    /// The largest draw and the largest seed. (`RAND_MAX` is taken by the C library.)
    static constexpr double MAX_DRAW = 2147483646;

    double seed = UNSET;
    double numUses = 0;

    const ModelSchema& schema() const override;

    static bool isValidSeed(double value) { return value >= 1 && value <= MAX_DRAW && value == toInt32(value); }
    /// A valid seed from the plain random source.
    static double anySeed() { return plainRandom().integer(0, toInt32(MAX_DRAW)) + 1; }

    /// Throws unless `newSeed` is a whole number from 1 to `MAX_DRAW`.
    void srand(double newSeed);
    /// Seeds with floor(`time`) modulo `MAX_DRAW`, or with 1 where that is no valid seed.
    void seedFromTime(double time);

    /// A whole number from 1 to `MAX_DRAW`. Throws without a seed.
    double rand();
    /// Above 0, and at most 1.
    double randFloat();
    bool boolean(double chance);
    /// From `min` to `max`, both included.
    double range(double min, double max);
    /// From 0 to `a`, or from `a` to `b`, both included.
    int integer(double a, double b = UNSET);
    /// A key, with a chance in proportion to its weight. Weights are whole numbers that do not add up to 0.
    int weightedChoice(const std::map<int, double>& weights);
    /// The same, with the positions as keys.
    int weightedPosition(std::span<const double> weights);
    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(integer(0, static_cast<double>(std::size(list) - 1)))];
    }

    /// Moves on by several draws at once.
    void skip(int draws) {
        for (; draws > 0; --draws)
            rand();
    }
};

namespace RandomString {

/// Letters and digits from the secure random source, fit for a password.
std::string getString(int length);

}  // namespace RandomString

}  // namespace ostrevan
