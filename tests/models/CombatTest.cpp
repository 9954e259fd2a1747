/*
 * Plays out fights on the game state behind user(): taps, idling, kills, zone completion, combos
 * and achievements. Tests set levels and counters directly, move the clock with jump or pass a
 * time to update, and then read damage, rewards and records. Where the moment of an event matters,
 * a listener on one of the game's signals writes down what it hears, and the test compares that
 * list. Several rules depend on order, such as completing a zone between two boss kills.
 */
#include "core/time/ServerTimeKeeper.h"
#include "models/Achievement.h"
#include "models/combat/ClickCounter.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "support/models/RulesTest.h"

#include <set>

namespace ostrevan {
namespace {

using Combat = RulesTest;

TEST_F(Combat, TapDamageStacksHeroesSkillsAncientsAndCombo) {
    EXPECT_EQ(user().getClickDamage(), 1);
    setHeroLevel(1, 9);
    setHeroLevel(2, 100);  // 500 damage a second
    user().clickDpsPercent = 2;
    // 1 base damage, 9 from hero 1 and 2% of the 500 a second, which is 10, make 20.
    EXPECT_TRUE(isAbout(user().getClickDamage(), 20));

    user().actionBar->onSkillClick(ActionBar::RAGEVELL);
    user().actionBar->onSkillClick(ActionBar::ARCANTHE);
    setAncient(19, 50);
    setAncient(29, 10);
    // A combo of 2 adds nothing yet, so damage stays at 135. The next tap brings the factor 1.3
    // and 175.5.
    user().comboer().setClickCombo(2);
    EXPECT_TRUE(isAbout(user().getClickDamage(), 30 * 3 * 1.5));
    user().comboer().incrementClick(serverTime());
    EXPECT_TRUE(isAbout(user().getClickDamage(), 30 * 3 * 1.5 * 1.3));
}

TEST_F(Combat, TapRecordsCountOneSecond) {
    // Taps fall at 0, 999, 1000, 1999 and 2999 ms, the critical ones at 999 and 1999. Taps exactly
    // 1000 ms apart don't share a second, so the records stay at 2 and 1 while the totals reach 5
    // and 2.
    for (const double pause : {0, 999, 1, 999, 1000}) {
        jump(pause);
        user().click(pause == 999);
    }
    EXPECT_EQ(user().mostClicksPerSecond, 2);
    EXPECT_EQ(user().mostCritsPerSecond, 1);
    EXPECT_EQ(user().totalClicks, 5);
    EXPECT_EQ(user().totalCrits, 2);
}

TEST_F(Combat, AnIdleBonusForgivesOneTapInFiveMinutes) {
    user().click(false);
    jump(60'000);
    EXPECT_FALSE(user().isIdle());
    // Now 300 seconds have passed since the tap. The next tap is forgiven and the reward stays
    // doubled by ancient 4; another at the same moment ends both idling and bonus.
    jump(240'000);
    setAncient(4, 4);
    user().click(false);
    EXPECT_TRUE(user().isIdle());
    EXPECT_EQ(user().getMonsterReward(Monster(2, 1)), 2);
    user().click(false);
    EXPECT_FALSE(user().isIdle());
    EXPECT_EQ(user().getMonsterReward(Monster(2, 1)), 1);
}

TEST_F(Combat, LuckyKillPaysTenfoldAndSaysSo) {
    int announced = 0;
    const auto listener = user().tripleGold.connect([&] { ++announced; });
    // Level 100 makes the lucky kill certain, so the test needs no fixed seed. The signal must
    // fire once for the one reward.
    setAncient(12, 100);
    EXPECT_EQ(user().getMonsterReward(Monster(2, 1)), 10);
    EXPECT_EQ(announced, 1);
}

TEST_F(Combat, CurrenciesKeepTheirTotals) {
    user().addGold(100);
    user().addGold(-30);
    // Text that is no number adds nothing and must not spoil the balance. Spending lowers gold but
    // not totalGold: 100 + 10 is 110, and the peak of 100 was reached before the spending.
    user().addGold(BigNumber("abc"));
    user().addGold(10);
    EXPECT_EQ(user().gold, 80);
    EXPECT_EQ(user().totalGold, 110);
    EXPECT_EQ(user().highestGold, 100);

    user().addSouls(5);
    user().addSouls(-2);
    // Only 3 souls are left, so taking 4 throws and changes nothing. Unlike totalGold,
    // totalHeroSouls follows the spending down to 3.
    EXPECT_THROW(user().addSouls(-4), GameError);
    EXPECT_THROW(user().addAncientSouls(-1), GameError);
    EXPECT_EQ(user().heroSouls, 3);
    EXPECT_EQ(user().totalHeroSouls, 3);

    user().addRubies(4);
    EXPECT_EQ(user().addRubies(-3), 1);
    EXPECT_EQ(user().historicRubies, 4);
    EXPECT_EQ(user().activityCount, 12);
}

TEST_F(Combat, BossKillPaysThePrimalOnceAndReportsTheFirst) {
    std::vector<AttributionEvent> reported;
    const auto listener = user().adjustEventTracked.connect([&](AttributionEvent event) { reported.push_back(event); });
    user().highestFinishedZone = 99;
    user().currentZoneHeight = 100;
    user().killMonster(Monster(2, 100));
    user().zoneManager().setCurZoneByHeight(100);
    // Completing the zone between the kills makes the second one a repeat: it counts as a boss
    // kill but pays no primal soul and isn't reported again.
    user().completeZone(*user().zoneManager().curZone());
    user().killMonster(Monster(2, 100));
    EXPECT_EQ(user().totalBossKills, 2);
    EXPECT_EQ(user().primalSouls, 1);
    EXPECT_EQ(reported, std::vector{AttributionEvent::FirstBossKill});
}

TEST_F(Combat, CompletionIsAnnouncedBeforeTheRecordRises) {
    std::vector<std::pair<ZoneStatus, int>> heard;
    std::vector<int> records;
    ZoneManager& zones = user().zoneManager();
    zones.setCurZoneByHeight(50);
    const auto onRecord = user().newHighestZone.connect([&](int zone) { records.push_back(zone); });
    // Reading the record inside the listener fixes the order: Complete arrives while it is still
    // 0, NewAdded once it is 50. The zone switch means completeZone can't use its zone argument
    // after the signal.
    const auto onStatus = zones.zoneStatusSignal().connect([&](ZoneStatus status) {
        heard.emplace_back(status, user().highestFinishedZone);
        zones.setCurZoneByHeight(3, false);  // frees the zone that is being completed
    });
    user().completeZone(*zones.curZone());
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(ZoneStatus::Complete, 0), std::pair(ZoneStatus::NewAdded, 50)));
    EXPECT_TRUE(user().shouldShowHeroDps);

    // This completes zone 3, below the record, so neither the lasting record nor its signal may
    // move.
    user().completeZone(*zones.curZone());
    EXPECT_EQ(user().highestFinishedZonePersist, 50);
    EXPECT_EQ(records, std::vector{50});
}

TEST_F(Combat, FractionalRequirementIsDrawnOncePerZone) {
    // Level 2.5 puts the requirement between 7 and 8 monsters. The zone and the user must agree on
    // the drawn number, and over 40 zones both values should turn up.
    setAncient(21, 2.5);
    user().zoneManager().update(0);
    std::set<double> seen;
    for (int zone = 0; zone < 40; ++zone) {
        const double goal = user().getZoneMonsterRequirement();
        EXPECT_EQ(user().zoneManager().curZone()->progressGoal(), goal);
        seen.insert(goal);
        user().completeZone(*user().zoneManager().curZone());
    }
    EXPECT_EQ(seen, (std::set<double>{7, 8}));
}

TEST_F(Combat, ComboDecaysAndSurvivesAnyAbsence) {
    // The combo holds for 280 seconds and then falls evenly to zero at 300: after 290 half is
    // left, after 299.1 4.5 becomes 4. What would be 3.5 at 299.3 already counts as none. The huge
    // absence checks that the falling line isn't followed far below zero.
    for (const auto& [secondsAway, left] : {std::pair(280.0, 100), {290, 50}, {299.1, 4}, {299.3, 0}, {1e12, 0}}) {
        user().comboer().setClickCombo(100);
        user().comboer().update(serverTime() + secondsAway * 1000);
        EXPECT_EQ(user().comboer().clickCombo(), left) << secondsAway;
    }
}

TEST(ClickCounter, CarriesNoTimeIntoTheNextWindow) {
    ClickCounter counter;
    counter.click();
    counter.update(1.9);
    counter.click();
    // The 1.9 seconds closed the first window and their surplus of 0.9 was dropped. Had it been
    // carried over, this update would reach 1.8 and clear the new tap too early; instead the
    // window ends 0.1 later.
    counter.update(0.9);
    EXPECT_EQ(counter.clicksPerSecond(), 1);
    counter.update(0.1);
    EXPECT_EQ(counter.clicksPerSecond(), 0);
}

using Achievements = RulesTest;

TEST_F(Achievements, AreEarnedAtTheThresholdAndPayOnce) {
    std::vector<int> announced;
    const auto listener = user().gotAchievement.connect([&](const Achievement& got) { announced.push_back(got.id); });
    // One tap short of the threshold: nothing is earned, and asking for the reward pays 0.
    user().totalClicks = 99'999;
    user().checkAchievements();
    EXPECT_FALSE(user().hasUncollectedAchievement());
    EXPECT_EQ(user().collectAchievementReward(1), 0);
    EXPECT_EQ(user().getTotalAchievementDpsPercent(), "0.000");

    user().totalClicks = 100'000;
    user().treasureChestsKilled = user().total5MinuteQuests = 500;
    // 1e400 is beyond the range of a double, so it has to be given as text.
    user().gold = BigNumber("1e400");
    user().checkAchievements();
    // The second check must change nothing: the multiplier stays 1.1 instead of becoming 1.21, and
    // no id is announced twice.
    user().checkAchievements();
    EXPECT_EQ(announced, (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(user().allDpsMultiplier, 1.1);
    EXPECT_EQ(user().baseClickDamage, 5);
    EXPECT_EQ(user().heroSouls, 6);
    EXPECT_EQ(user().getTotalAchievementDpsPercent(), "10.00");
    EXPECT_TRUE(user().hasUncollectedAchievement());

    // What is earned but not collected has to survive a save, and collecting it afterwards pays
    // once.
    saveAndRelaunch();
    EXPECT_EQ(user().collectAchievementReward(1), 3);
    EXPECT_EQ(user().collectAchievementReward(1), 0);
    EXPECT_EQ(user().rubies, 3);
}

TEST_F(Achievements, FillTheirTexts) {
    EXPECT_EQ(Achievement(1).getProcessedName(), "100K Taps");
    EXPECT_EQ(Achievement(1).getTooltipText(), "Tap 100K times.\n\nReward: +10% DPS");
    EXPECT_EQ(Achievement(4).getProcessedRewardText(), "");
}

}  // namespace
}  // namespace ostrevan
