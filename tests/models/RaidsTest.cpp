/*
 * Checks the daily raid allowance, the reward for a titan, the memory of collected days and the
 * length of the ad bonus. The rules compare timestamps stored in the player with the server time,
 * so the tests advance the clock in milliseconds or overwrite a timestamp. The day changes at the
 * midnight that ServerTimeKeeper reports.
 */
#include "core/time/ServerTimeKeeper.h"
#include "support/models/RulesTest.h"

namespace ostrevan {
namespace {

using Raids = RulesTest;
constexpr double HOUR = 3'600'000;

TEST_F(Raids, ThreeADayWithAnHourBetween) {
    user().finishRaid();
    EXPECT_EQ(user().getNextRaidTimestamp(), serverTime() + HOUR);
    user().finishRaid();
    user().finishRaid();
    const double midnight = ServerTimeKeeper::instance().tomorrowStartTimestamp();
    // With all three raids used, the wait runs to midnight instead of one hour.
    EXPECT_EQ(user().getNextRaidTimestamp(), midnight);

    user().getAnotherRaid();
    EXPECT_EQ(user().getNumRaidsLeftToday(), 1);
    // An extra raid can start at once and skips the hour between raids.
    EXPECT_EQ(user().getNextRaidTimestamp(), serverTime());

    clock().advance(midnight - serverTime());
    EXPECT_EQ(user().getNumRaidsLeftToday(), 3);
    // A last raid in the future would block the player for 101 hours; the wait is capped at one
    // hour from now.
    user().lastRaidTimestamp = serverTime() + 100 * HOUR;
    EXPECT_EQ(user().getNextRaidTimestamp(), serverTime() + HOUR) << "the clock went back";
}

TEST_F(Raids, TheRewardFollowsLevelAndShareUpToThePlayersOwnProgress) {
    struct Case {
        double ascensionSouls;
        int level;
        std::optional<double> share;
        double souls;
    };
    // At level 12 a share of 0 pays 6 and a full share adds 60. The player's own ascension souls
    // cap this at a tenth, rounded up: 300 allows 30 and 201 allows 21. Even with none, 4 are
    // paid.
    for (const Case& c : {Case{1e6, 12, 0, 6},
                          {1e6, 12, 1, 66},
                          {1e6, 10, 0.5, 30},
                          {1e6, 13, {}, 18},
                          {201, 12, 1, 21},
                          {300, 12, 1, 30},
                          {20, 12, 1, 4},
                          {0, 12, 0, 4},
                          {0, 3, {}, 3}}) {
        user().totalHeroSoulsFromAscensions = c.ascensionSouls;
        EXPECT_TRUE(isAbout(user().getTitanReward(c.level, false, c.share).heroSouls, c.souls)) << c.souls;
    }
    // Passing false only calculates the reward and credits nothing.
    EXPECT_EQ(user().heroSouls, BigNumber(0));

    user().setDefeatedTitan(118, 5);
    // A lower value later must not replace the 5.
    user().setDefeatedTitan(118, 3);
    EXPECT_EQ(user().getDefeatedTitan(118), 5);
}

TEST_F(Raids, OnlyTodaysAndYesterdaysCollectionsAreRemembered) {
    for (int day = 0; day < 4; ++day) {
        EXPECT_FALSE(user().gotTodaysRaidRewards());
        EXPECT_EQ(user().gotYesterdaysRaidRewards(), day > 0);
        user().collectTodaysRaidRewards(2);
        EXPECT_TRUE(user().gotTodaysRaidRewards());
        clock().advance(24 * HOUR);
    }
    // Four days were collected, but older dates are dropped, which keeps the save small.
    EXPECT_EQ(user().collectedRaidRewardDates.size(), 2u);
    EXPECT_EQ(user().heroSouls, BigNumber(4));

    // The loop already moved to a day without a collection. One more day makes that one yesterday,
    // which can be collected while today stays open.
    clock().advance(24 * HOUR);
    user().collectYesterdaysRaidRewards(2);
    EXPECT_TRUE(user().gotYesterdaysRaidRewards());
    EXPECT_FALSE(user().gotTodaysRaidRewards());
}

TEST_F(Raids, TheAdBonusLastsFourHours) {
    EXPECT_FALSE(user().isAdBonusActive());
    user().startAdBonus();
    // The end is exclusive: active one millisecond before four hours, over at exactly four.
    clock().advance(4 * HOUR - 1);
    EXPECT_TRUE(user().isAdBonusActive());
    clock().advance(1);
    EXPECT_FALSE(user().isAdBonusActive());
}

}  // namespace
}  // namespace ostrevan
