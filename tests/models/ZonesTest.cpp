/*
 * Checks which monsters, bosses and titans a level brings, when treasure chests turn up, how a
 * fight's clock runs and how a monster dies. The tests steer the balance with setAncient and
 * setCell before they spawn or update anything. Fights move on by the seconds given to update(),
 * skills by the milliseconds given to jump().
 */
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "support/models/RulesTest.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

class Zones : public RulesTest {
protected:
    static ZoneManager& zones() { return user().zoneManager(); }
    static std::shared_ptr<Monster> spawnAt(int level) { return zones().getZoneByHeight(level)->getNewMonster(); }
};

TEST_F(Zones, LevelsPickTheirThemeBossAndTitan) {
    // Levels 5 and 6, and 10 and 11, stand on either side of a change of theme, while 110 and 111
    // straddle the return to theme 1.
    for (const auto& [level, theme] :
         {std::pair(1, 1), {5, 1}, {6, 2}, {10, 2}, {11, 3}, {110, 12}, {111, 1}, {231, 1}})
        EXPECT_EQ(ZoneManager::getZoneIdForLevel(level), theme) << level;
    for (const auto& [level, boss] :
         {std::pair(5, 41), {15, 63}, {20, 43}, {25, 44}, {100, 110}, {700, 116}, {1000, 117}, {1100, 43}}) {
        EXPECT_EQ(spawnAt(level)->id, boss) << level;
        EXPECT_TRUE(spawnAt(level)->isBoss);
    }
    for (const auto& [level, titan] : {std::pair(3, 118), {4, 119}, {43, 126}, {44, 127}, {90, 127}})
        EXPECT_EQ(Zone().getNewTitan(level)->id, titan) << level;
    EXPECT_TRUE(isAbout(Zone().getNewTitan(13)->curLife(), 4'096'000));
    EXPECT_EQ(zones().getZoneByHeight(11)->fullName(), "Land 3 Lvl 11");
}

TEST_F(Zones, OnlyAKillChangesTheNextTreasureRoll) {
    setAncient(14, 2400);  // one monster in four
    int chests = 0;
    for (int kill = 0; kill < 400; ++kill) {
        // Until this monster is killed the roll stands, so if it is no chest, a second spawn must
        // be an ordinary monster of level 2 as well.
        const auto monster = spawnAt(1);
        if (monster->id == Monster::TREASURE_CHEST_ID)
            ++chests;
        else
            EXPECT_THAT(spawnAt(2)->id, testing::AnyOf(2, 3));
        user().killMonster(*monster);
    }
    // 400 kills at one in four give 100 on average with a standard deviation of about 8.7, so a
    // margin of 30 is more than three deviations.
    EXPECT_NEAR(chests, 100, 30);
    EXPECT_EQ(user().treasureChestsKilled, chests);
}

TEST_F(Zones, EmptyMonsterListAndTestMonsterStillSpawn) {
    setAncient(14, -100);  // no chests
    setCell("zones", 1, "monsterIds", "");
    EXPECT_EQ(spawnAt(1)->id, 1);
    Zone::setTestMonster(77);
    // Level 5 would bring boss 41, but the test monster takes its place and does not count as a
    // boss.
    EXPECT_EQ(spawnAt(5)->id, 77);
    EXPECT_FALSE(spawnAt(5)->isBoss);
}

TEST_F(Zones, BossTimerRestartsButTheArenaFreezes) {
    int failures = 0;
    const auto listener =
        zones().zoneStatusSignal().connect([&](ZoneStatus status) { failures += status == ZoneStatus::Fail; });
    zones().update(0);
    zones().update(1000);
    EXPECT_EQ(failures, 0);

    setAncient(17, 5);
    zones().setCurZoneByHeight(5);
    // The fight has 35 seconds here: 34.5 leave half a second, the next half ends it, and the
    // failed fight starts again with all 35.
    zones().update(34.5);
    EXPECT_EQ(failures, 0);
    zones().update(0.5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(zones().curZone()->timeLeft(), 35);

    zones().startTitanFight(61);
    zones().update(31);
    zones().update(31);
    // The two long updates together may add just one failure to the earlier one.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(user().currentZoneHeight, 5);
    EXPECT_EQ(zones().highestZoneVisited(), 61);
}

TEST_F(Zones, MonsterDiesOnceEvenWhenItsListenerDropsIt) {
    auto monster = spawnAt(5);
    int deaths = 0;
    const auto counter = monster->deathSignal().connect([&](Monster&) { ++deaths; });
    monster->takeDamage(monster->curLife());
    monster->takeDamage(1);
    EXPECT_EQ(deaths, 1);

    monster->restore();
    const auto dropper = monster->deathSignal().connect([&](Monster& dead) {
        // Drops the test's own reference while takeDamage is still running, so the monster has to
        // outlive its own signal.
        monster.reset();
        dead.dispose();
    });
    monster->takeDamage(1e9);
    EXPECT_EQ(deaths, 2);
}

TEST_F(Zones, ChestKeepsItsFractionOfLifeWhenPilfaneEnds) {
    setAncient(7, 3);
    user().actionBar->onSkillClick(ActionBar::PILFANE);
    Monster chest(Monster::TREASURE_CHEST_ID, 1);
    chest.restore();
    chest.takeDamage(20);
    jump(30'000);
    // Losing 20 left half of the life, so the maximum was 40 under the skill; at a maximum of 10,
    // half is 5.
    EXPECT_EQ(chest.maxLife(), 10);
    EXPECT_TRUE(isAbout(chest.curLife(), 5));
}

}  // namespace
}  // namespace ostrevan
