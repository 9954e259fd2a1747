/*
 * Keeps the whole state of a random sequence in one number: each draw multiplies the seed by
 * 16807, takes it modulo 2147483647 and returns the result, which is also the next seed. Floats,
 * chances, ranges and weighted choices all derive from `rand`. Seed with `srand` or `seedFromTime`
 * first, because `rand` throws without a seed.
 */
#include "core/random/Random.h"

#include "platform/runtime/PlainRandom.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double MULTIPLIER = 16807;
constexpr double MODULUS = Random::MAX_DRAW + 1;

bool isInt32(double value) {
    return value == toInt32(value);
}

}  // namespace

const ModelSchema& Random::schema() const {
    static const ModelSchema schema("Random", Model::schema(),
                                    {field<&Random::seed>("seed"), field<&Random::numUses>("numUses")});
    return schema;
}

void Random::srand(double newSeed) {
    if (!isInt32(newSeed)) throw GameError("seed should be a whole number");
    if (newSeed <= 0 || newSeed > MAX_DRAW) throw GameError("Seed out of range");
    seed = newSeed;
}

void Random::seedFromTime(double time) {
    // A multiple of `MAX_DRAW`, a negative time or NaN leaves no remainder of 1 or more, so the
    // seed becomes 1.
    const double remainder = std::fmod(std::floor(time), MAX_DRAW);
    srand(remainder >= 1 ? remainder : 1);
}

double Random::rand() {
    // In doubles, not integers: a clock value given as the seed rounds here, and its sequence rests on that.
    // Only a damaged save has a negative seed; its draws must still be in range, because callers index with them.
    const double product = std::fabs(seed) * MULTIPLIER;
    // Zero would reproduce itself forever. The check comes before both changes, so a throw leaves
    // seed and count as they were.
    if (product == 0 || !std::isfinite(product)) throw GameError("rand() called without a seed");
    numUses += 1;
    seed = std::fmod(product, MODULUS);
    return seed;
}

double Random::randFloat() {
    return rand() / MAX_DRAW;
}

bool Random::boolean(double chance) {
    return randFloat() < chance;
}

double Random::range(double min, double max) {
    if (std::isnan(min) || std::isnan(max)) throw GameError("min or max is NaN");
    return std::fmod(rand(), max - min + 1) + min;
}

int Random::integer(double a, double b) {
    return toInt32(std::floor(std::isnan(b) ? range(0, a) : range(a, b)));
}

int Random::weightedChoice(const std::map<int, double>& weights) {
    double total = 0;
    for (const auto& [key, weight] : weights) {
        if (!isInt32(weight)) throw GameError("Random.weightedChoice received bad values");
        total += weight;
    }
    if (total == 0) throw GameError("Sum of weightedChoice options does not add up to anything meaningful");

    // Draws on a copy, so that a failure below leaves this generator unmoved.
    Random advanced = *this;
    // With weights 2 and 3, a draw of 16807 gives 16807 mod 5 + 1 = 3, past the first sum of 2, so
    // the second key wins. Starting from 1 means that a weight of 0 is never chosen.
    const double target = std::fmod(advanced.rand(), total) + 1;
    double runningSum = 0;
    for (const auto& [key, weight] : weights) {
        runningSum += weight;
        if (target <= runningSum) {
            *this = advanced;
            return key;
        }
    }
    throw GameError("Argument passed to Random.weightedChoice is invalid");
}

int Random::weightedPosition(std::span<const double> weights) {
    std::map<int, double> byPosition;
    for (const double weight : weights)
        byPosition.emplace(static_cast<int>(byPosition.size()), weight);
    return weightedChoice(byPosition);
}

std::string RandomString::getString(int length) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int position = 0; position < length; ++position)
        text += ALPHABET[secureRandomBelow(ALPHABET.size())];
    return text;
}

}  // namespace ostrevan
