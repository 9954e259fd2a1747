/*
 * Pins the generator that multiplies its seed by 16807 and takes the remainder by 2147483647.
 * Because the new seed is also the draw, a saved seed is enough to continue a sequence.
 * aboutToDraw() runs that step backwards, so the mapping tests can choose the next draw and expect
 * exact results.
 */
#include "core/random/Random.h"

#include "core/ThrowsText.h"

#include <set>

namespace ostrevan {
namespace {

/// A generator whose next draw is `draw`.
Random aboutToDraw(std::int64_t draw) {
    constexpr std::int64_t INVERSE_OF_MULTIPLIER = 1407677000;
    Random random;
    // 16807 * 1407677000 leaves remainder 1, so one step from this seed gives back draw. The
    // product stays below 2^63 for draws under the modulus.
    random.srand(static_cast<double>(draw * INVERSE_OF_MULTIPLIER % 2147483647));
    return random;
}

TEST(Random, ContinuesItsSequenceAfterAReload) {
    Random random;
    random.srand(1);
    EXPECT_EQ(random.rand(), 16807);
    EXPECT_EQ(random.toJson(), R"({"numUses":1,"seed":16807})");

    Random reloaded;
    reloaded.fromJson(random.toJson());
    EXPECT_EQ(reloaded.rand(), 282475249);
    EXPECT_EQ(reloaded.rand(), 1622650073);
    EXPECT_EQ(reloaded.numUses, 3);
}

TEST(Random, RoundsAClockSeedAsADoubleDoes) {
    constexpr std::int64_t CLOCK = 1'749'556'800'001;
    Random random;
    random.seed = CLOCK;
    // The product is three above a multiple of four, so the nearest double is one higher.
    EXPECT_EQ(random.rand(), (CLOCK * 16807 + 1) % 2147483647);  // up there only every fourth number is a double
}

TEST(Random, MapsOneDrawToEachKindOfResult) {
    EXPECT_FALSE(aboutToDraw(2147483646).boolean(1));
    // Draw 5 gives 1 + 5 % 6 = 6, and draw 6 wraps round to 1. With weights 6 and 5, remainders 0
    // to 5 of 11 choose the first entry and 6 to 10 the second.
    EXPECT_EQ(aboutToDraw(5).range(1, 6), 6);
    EXPECT_EQ(aboutToDraw(6).range(1, 6), 1);
    EXPECT_EQ(aboutToDraw(7).integer(1), 1);
    EXPECT_EQ(aboutToDraw(5).weightedChoice({{1, 6}, {2, 5}}), 1);
    EXPECT_EQ(aboutToDraw(6).weightedChoice({{1, 6}, {2, 5}}), 2);
    EXPECT_EQ(aboutToDraw(6).weightedPosition(std::array{6.0, 5.0}), 1);

    Random random = aboutToDraw(1);
    // A result with one possible outcome still uses up a draw, so the sequence doesn't depend on
    // the bounds.
    random.range(4, 4);
    random.weightedChoice({{1, 1}});
    EXPECT_EQ(random.numUses, 2);
}

TEST(Random, RefusesMisuseWithoutDrawing) {
    Random random = aboutToDraw(1);
    const std::string before = random.toJson();
    // A seed of 0 or of the modulus would make each later draw 0.
    for (const double seed : {0.0, -5.0, 2147483647.0})
        EXPECT_THAT([&] { random.srand(seed); }, throwsText("Seed out of range"));
    for (const double seed : {2.5, 2147483648.0, UNSET})
        EXPECT_THAT([&] { random.srand(seed); }, throwsText("seed should be a whole number"));
    EXPECT_THAT([&] { random.range(UNSET, 1); }, throwsText("min or max is NaN"));
    for (const double weight : {0.0, 1.5, -3.0})
        EXPECT_THROW(random.weightedChoice({{1, weight}}), GameError);
    EXPECT_EQ(random.toJson(), before);
}

TEST(Random, ADamagedSeedNeverDrawsOutOfRange) {
    Random random;
    for (const char* seed : {"null", "1e308", R"("x")"}) {
        random.fromJson(std::string("{\"seed\":") + seed + "}");
        EXPECT_THAT([&] { random.rand(); }, throwsText("rand() called without a seed"));
    }
    random.seed = -1;
    EXPECT_EQ(random.rand(), 16807);
    random.seedFromTime(3 * Random::MAX_DRAW);
    EXPECT_EQ(random.seed, 1);
}

TEST(RandomString, DrawsFromTheWholeAlphabet) {
    const std::string text = RandomString::getString(5000);
    EXPECT_EQ(text.size(), 5000u);
    // With 5000 characters, the chance that one of the 62 is absent is negligible.
    EXPECT_EQ(std::set(text.begin(), text.end()).size(), 62u);
    EXPECT_EQ(RandomString::getString(-1), "");
}

}  // namespace

}  // namespace ostrevan
