/*
 * Checks what a player earns while away: zones beaten, gold, souls and items, and how skipped time
 * moves the timers. An absence is played by noting the login time, jumping the clock and running
 * the time lapse over the same span. The expected sums come from the zone times and gold listed
 * above the fixture, with a tenth of each per kill.
 */
#include "core/time/ServerTimeKeeper.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/zones/Zone.h"
#include "support/models/RulesTest.h"

namespace ostrevan {
namespace {

constexpr double HOUR = 3'600'000;

// With no hero the idle damage counts as 1. Zones 1 to 4 then take 105, 265, 455 and 685 seconds and pay 10, 20, 30
// and 50 gold, to which chests add 9%.
class Offline : public RulesTest {
protected:
    // The login time must be noted before the jump, as it marks where the absence began. The lapse
    // takes hours, the jump milliseconds.
    TimeLapseResult beAway(double seconds) {
        user().updatePrevLoginTime();
        jump(seconds * 1000);
        return user().doTimeLapse(seconds / 3600, false);
    }
};

TEST_F(Offline, BeatsZonesWhileTimeLastsAndFarmsTheRest) {
    // A kill in zone 3 takes 45.5 seconds and pays 3 gold, so 91 seconds give two.
    const auto result = beAway(105 + 265 + 91);  // two kills in zone 3
    // The zone still being farmed is included, so this is one more than the zones finished.
    EXPECT_EQ(result.zonesBeaten, 3);
    EXPECT_TRUE(isAbout(result.goldGained, (10 + 20 + 2 * 3) * 1.09));
    EXPECT_EQ(user().gold, result.goldGained);
    EXPECT_NEAR(user().totalKills, 22, 1e-9);
    EXPECT_EQ(user().highestFinishedZone, 2);
    EXPECT_EQ(user().currentZoneHeight, 2);
}

TEST_F(Offline, StopsAtTheBossThatTheEstimateNames) {
    const auto info = user().getOfflineProgressionInfo();
    EXPECT_EQ(info.zoneReached, 5);
    EXPECT_TRUE(isAbout(info.secondsOfProgression, 105 + 265 + 455 + 685));
    EXPECT_EQ(beAway(1e9).zonesBeaten, 5);
    // The player is already at the boss of zone 5, which cannot be beaten, so only that zone
    // counts.
    EXPECT_EQ(beAway(1e9).zonesBeaten, 1);
    EXPECT_EQ(user().highestFinishedZone, 4);
}

TEST_F(Offline, AdTimePaysDoubleWhetherOrNotTheBonusStillRuns) {
    user().startAdBonus();
    // Zone 1 pays 10, and 53 seconds in zone 2 are two kills at 2 gold each.
    EXPECT_TRUE(isAbout(beAway(105 + 53).goldGained, 2 * (10 + 2 * 2) * 1.09));

    launch();
    user().lastAdBonusTimestamp = serverTime() - UserData::AD_BONUS_DURATION + 21'000;  // a fifth of zone 1
    // The bonus covers 21 of the 105 seconds in zone 1, so a fifth of its 10 gold is doubled,
    // making 12. Zone 2 pays the normal rate.
    EXPECT_TRUE(isAbout(beAway(105 + 53).goldGained, (12 + 2 * 2) * 1.09));
}

TEST_F(Offline, PaysThePrimalsAndTheItemOnTheWay) {
    user().numWorldResets = 1;
    // A best zone of 150 puts the bonus item close to zone 100, well before the zone 130 required
    // below.
    user().highestFinishedZonePersist = 150;
    setHeroLevel(30, 1000);
    hero(30).damageMultiplier = 1e12;
    user().attributes().recalculate();
    const auto result = beAway(3600);
    ASSERT_GT(user().highestFinishedZone, 130);
    EXPECT_THAT(user().finishedPrimals, testing::Contains(testing::Key(130)));
    EXPECT_TRUE(result.soulsGained.gteN(4));
    EXPECT_EQ(result.soulsGained, user().primalSouls);
    EXPECT_EQ(user().items->length(), 1);
}

TEST_F(Offline, SkippedTimeAlsoMovesTheTimers) {
    const double now = serverTime();
    user().startSkillCooldown(ActionBar::ZORVANE, now);
    user().mercenaries->addRandomMercenary()->lastQuestStartTime = now;
    const auto idler = user().mercenaries->addRandomMercenary();
    user().doTimeLapse(7.5, false);
    // A lapse passed with false moves no timers, because in a real absence the clock has done so
    // already. The default one skips 8 hours and moves them itself.
    EXPECT_EQ(user().getSkillCooldown(ActionBar::ZORVANE), 8 * HOUR);
    user().doTimeLapse();
    EXPECT_EQ(user().getSkillCooldown(ActionBar::ZORVANE), 0);
    EXPECT_EQ(user().mercenaries->mercenaries.at(0)->lastQuestStartTime, now - 8 * HOUR);
    // A start time of 0 means no quest and must not be shifted below zero.
    EXPECT_EQ(idler->lastQuestStartTime, 0);
    EXPECT_EQ(user().timelapses, 1);
}

TEST_F(Offline, EstimateLeavesATitanFightAlone) {
    user().zoneManager().startTitanFight(3);
    user().getOfflineProgressionInfo();
    EXPECT_TRUE(user().zoneManager().curZone()->isTitanZone);
}

TEST_F(Offline, PurchasedGoldHasAFloorAndGiftsComeOnce) {
    // Half an hour at one kill per 10.5 seconds and 1 gold each, plus 9% for chests. The second
    // call lifts this to the floor of 1000.
    EXPECT_TRUE(isAbout(user().getPurchaseGoldAmount(0.5), 1800 / 10.5 * 1.09));
    EXPECT_EQ(user().getPurchaseGoldAmount(0.5, true), 1000);

    EXPECT_TRUE(user().hasDevGift(2));
    user().getDevGift(2);
    user().getDevGift(3);
    saveAndRelaunch();
    EXPECT_FALSE(user().hasDevGift(2));
    EXPECT_EQ(user().heroSouls, 30);
    EXPECT_EQ(user().freeRespecs, 2);
}

}  // namespace
}  // namespace ostrevan
