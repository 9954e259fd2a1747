/*
 * Plays a whole launched game and checks how taps, resets, time away, titan fights, zone progress,
 * the treasure and on-screen messages act on the battle and the player's record. A test sets
 * fields of the record by hand, then moves the game on with taps and simulated time, so its result
 * depends on the order of those steps. Titan fights start through one helper, whose callback notes
 * how often a fight ended and what it reported. Some tests run on for seconds after an end, to
 * catch a second one.
 */
#include "gamelib/battle/BattleManager.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/battle/HiddenObjectManager.h"
#include "models/UserData.h"
#include "models/heroes/HeroCollection.h"
#include "models/save/SaveManager.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"

namespace ostrevan {
namespace {

/// The battle of a whole game, with a raid's titan fight that it can hand to the battle and see the end of.
class Battle : public Play {
protected:
    void SetUp() override { launch(); }

    // Starts the fight at `lifeShare` of the titan's full life and runs frames, so that the titan
    // is the current monster on return. Full life is 1000 at level 1 and doubles with each level:
    // level 5 at a share of 0.85 begins with 13600 of 16000.
    void startTitanFight(int level, double lifeShare = 1) {
        TitanFight fight(level);
        fight.startLife = Monster::getTitanMaxHealth(level).numberValue() * lifeShare;
        _fightEnded = battle().startTitanFight(fight, [this](bool success, const TitanFight& ended) {
            ++ends;
            lastSuccess = success;
            lastFight = ended;
        });
        stepFrames();
    }

    Zone& zone() { return *user().zoneManager().curZone(); }
    Monster& monster() { return *battle().curMonster(); }

    int ends = 0;
    bool lastSuccess = false;
    std::optional<TitanFight> lastFight;

private:
    // Held for the whole test, since a fight reports its end long after the call that started it.
    Connection _fightEnded;
};

// Right after a reset there is no current zone until frames have run. A tap in that gap must
// neither kill the old monster, which has 1 life left, nor raise the click count of the new
// record.
TEST_F(Battle, ATapJustAfterAResetIsOnlyCounted) {
    monster().setCurLife(1);  // one tap would kill it
    const std::shared_ptr<Monster> fromBefore = battle().curMonster();
    SaveManager::reset();
    ASSERT_FALSE(user().zoneManager().curZone());

    tapMonster();
    EXPECT_EQ(user().totalClicks, 0);
    EXPECT_TRUE(fromBefore->isAlive());

    advance(100);
    EXPECT_NE(battle().curMonster(), fromBefore);
    EXPECT_EQ(zone().height, 1);
    tapMonster();
    EXPECT_EQ(user().totalClicks, 1);
}

TEST_F(Battle, AResetEndsATitanFightOnceAndKeepsTheNewWorld) {
    user().currentZoneHeight = 3;
    user().highestFinishedZone = 3;
    user().zoneManager().setCurZoneByHeight(3);
    startTitanFight(5);
    ASSERT_TRUE(monster().isTitan);

    // The end is reported within the reset itself, before another frame runs.
    SaveManager::reset();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(lastSuccess);
    EXPECT_FALSE(battle().titanFight());

    // Longer than the pause of about 2.5 seconds that follows a lost or won fight, so a delayed
    // end would show here, as a second report or as a return to zone 3.
    advance(5000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(zone().height, 1);  // not the zone from before the fight
    EXPECT_FALSE(monster().isTitan);
}

// One tap of 70 is all the damage done before ten minutes pass in the background. The fight must
// report it on return, and must not end again when its own timer would have run out.
TEST_F(Battle, TimeAwayEndsATitanFightOnceAndReportsItsDamage) {
    user().highestFinishedZone = 3;
    user().zoneManager().setCurZoneByHeight(3);
    startTitanFight(5);
    user().titanDamage = 70;
    tapMonster();

    goToBackground();
    jump(10 * 60'000);
    comeBack();
    stepFrames();
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(lastFight);
    EXPECT_EQ(lastFight->damageDone.toString(), "70");
    EXPECT_FALSE(zone().isTitanZone);
    EXPECT_FALSE(monster().isTitan);
    advance(5000);
    EXPECT_EQ(ends, 1);
}

// The level 5 titan starts with 14400 of 16000 life and falls to one tap of 20000. The next one
// comes with its full 32000, so the surplus damage is not carried over, and the fight goes on
// without a pause. At a share of 0.85 the same kill ends the fight, as the next test shows.
TEST_F(Battle, ATitanKilledFromNearlyFullLifeBringsTheNextAtOnce) {
    startTitanFight(5, 0.9);
    EXPECT_EQ(monster().maxLife().toString(), "16000");
    // Read before the kill: a timer refilled for the new titan would fail the comparison with this
    // value below.
    const double timeLeft = zone().timeLeft();
    user().titanDamage = 20'000;

    tapMonster();
    EXPECT_TRUE(findText("Overkill!"));
    EXPECT_EQ(monster().level, 6);
    EXPECT_EQ(monster().curLife().toString(), "32000");
    EXPECT_FALSE(zone().frozen);
    advance(1000);
    EXPECT_LT(zone().timeLeft(), timeLeft - 0.9);  // the same timer runs on
    EXPECT_EQ(ends, 0);
}

TEST_F(Battle, TheLastTitanEndsTheFightAfterAPauseThatStillTakesTaps) {
    user().highestFinishedZone = 2;
    user().zoneManager().setCurZoneByHeight(2);
    startTitanFight(5, 0.85);
    user().titanDamage = 20'000;

    tapMonster();
    EXPECT_TRUE(findText("Immortal Defeated!"));
    EXPECT_TRUE(zone().frozen);
    EXPECT_EQ(user().getDefeatedTitan(monster().id), 5);
    advance(100);
    tapMonster();  // the titan is dead, but the tap still counts for the raid

    // The two advances bracket the pause: no end some 2.4 seconds after the kill, one end 0.2
    // seconds later.
    advance(2300);
    EXPECT_EQ(ends, 0);
    advance(200);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(lastFight->curLevel, 6);
    // Two taps of 20000, both reported in full although the titan had only 13600 life left.
    EXPECT_EQ(lastFight->damageDone.toString(), "40000");
    EXPECT_EQ(zone().height, 2);
    EXPECT_FALSE(monster().isTitan);
}

// Four taps of 10 barely scratch the 3400 life of this titan, so only the timer can end the fight.
// Running out of time still counts as a success, and the reported level stays at 3 because no
// titan fell.
TEST_F(Battle, ATitanThatOutlastsItsTimerEndsTheFightAndReportsTheDamage) {
    startTitanFight(3, 0.85);
    user().titanDamage = 10;
    for (int tap = 0; tap < 4; ++tap) {
        tapMonster();
        advance(100);
    }

    advance(31'000);
    EXPECT_TRUE(findText("Time's Up!"));
    EXPECT_EQ(ends, 0);
    advance(2600);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(lastSuccess);
    EXPECT_EQ(lastFight->damageDone.toString(), "40");
    EXPECT_EQ(lastFight->curLevel, 3);
    EXPECT_EQ(zone().height, 1);
}

TEST_F(Battle, TapsBeyondFortyInASecondAreOnlyCountedAndEveryTapMayBeCriticalButNotOnATitan) {
    monster().setCurLife(1e9);
    // With certain criticals, the critical count shows exactly which taps were allowed one.
    user().baseCriticalClickChance = 100;
    for (int tap = 0; tap < 41; ++tap)
        battle().click(PlayedGame::MONSTER);
    EXPECT_EQ(user().totalClicks, 40);
    EXPECT_EQ(user().totalCrits, 40);

    // Leaves the second of the 41 taps behind, so the limit cannot swallow the tap on the titan.
    advance(1100);
    startTitanFight(2);
    battle().click(PlayedGame::MONSTER);
    EXPECT_EQ(user().totalClicks, 41);
    EXPECT_EQ(user().totalCrits, 40);
}

// A frame lasts 16.7 ms, so six frames make no more than 100 ms and the seventh is the first
// beyond it. Taps on frames 1, 8, 15 and so on up to 57 make 9 in the first second, not the 10
// that the skill's rate suggests. The next second adds none, as the skill has ended.
TEST_F(Battle, TheTappingSkillTapsOnTheFirstFrameMoreThanATenthOfASecondAfterItsLastTap) {
    monster().setCurLife(1e9);
    user().skillFreeClicks = 10;
    user().skillFreeClicksEnd = serverTime() + 1000;
    advance(1000);
    EXPECT_EQ(user().totalClicks, 9);  // at 60 frames a second, every seventh frame
    advance(1000);
    EXPECT_EQ(user().totalClicks, 9);
}

TEST_F(Battle, TheHeroesDealNothingToATitanAndTheFightsDamageFallsOnTheNextMonster) {
    user().heroCollection->getById(2).level = 1;  // a few points a second, a few seconds for a monster of zone 1
    // The level was set by hand, so the damage has to be worked out again before the heroes deal
    // any.
    user().attributes().recalculate();
    startTitanFight(5, 0.85);
    const std::string titanLife = monster().curLife().toString();
    advance(20'000);
    EXPECT_EQ(monster().curLife().toString(), titanLife);

    user().titanDamage = 1e6;
    tapMonster();
    advance(2450);
    // Taken just before the fight ends. A monster of zone 1 takes the heroes a few seconds, so a
    // kill in the next 100 ms can only come from the saved-up damage, and it must be one kill, not
    // several.
    const double kills = user().totalKills;
    advance(100);  // the fight ends, and twenty seconds of damage fall on the first monster at once
    ASSERT_EQ(ends, 1);
    EXPECT_FALSE(monster().isTitan);
    EXPECT_EQ(user().totalKills, kills + 1);
}

TEST_F(Battle, OnlyANewBestZoneIsCelebratedAndTheLeaderboardHearsOfItAtMostEveryFiveSeconds) {
    std::vector<int> submitted;
    const Connection listening = battle().highestZoneDue.connect([&](int zone) { submitted.push_back(zone); });
    // Both marks start at 11, which makes zone 12 the first new record.
    user().highestFinishedZone = user().highestFinishedZonePersist = 11;
    // Fills the zone up to one kill short of its goal, then makes that kill with a real tap, so
    // the zone ends the way it does in play. The waits let the battle take up the new zone first
    // and the finished one after.
    const auto finishZone = [&](int height) {
        user().zoneManager().setCurZoneByHeight(height);
        advance(100);
        while (zone().progress() + 1 < zone().progressGoal())
            zone().incrProgress();
        monster().setCurLife(1);
        tapMonster();
        advance(100);
    };

    finishZone(12);
    EXPECT_TRUE(findText("Zone Complete!"));
    finishZone(13);  // within five seconds of the last
    EXPECT_EQ(user().highestFinishedZone, 13);
    EXPECT_EQ(submitted, std::vector{12});

    // Zone 13 was kept from the leaderboard by the five seconds. Even after they pass, the beaten
    // boss does not send it.
    advance(5000);
    finishZone(10);  // a boss beaten again: no record, nothing to celebrate
    EXPECT_EQ(zone().progress(), 0);
    EXPECT_FALSE(findText("Zone Complete!"));
    EXPECT_EQ(submitted, std::vector{12});
}

// With the cap on ruby finds already reached, the find must pay gold and leave both the rubies and
// their counter alone. Tapping it does not end the player's idle state either.
TEST_F(Battle, TheTreasureStillPaysGoldOnceThePremiumCurrencyIsUsedUp) {
    user().highestFinishedZone = 41;
    user().zoneManager().setCurZoneByHeight(41);
    user().rubyClickablesThisAscension = HiddenObjectManager::RUBY_CLICKABLES_PER_ASCENSION_CAP;
    const double rubies = user().rubies;
    HiddenObjectManager& hidden = battle().hiddenObjectManager();

    waitUntil([&] { return hidden.hider() != nullptr; }, 7200);
    const BigNumber gold = user().gold;
    tap(hidden.hider());
    EXPECT_FALSE(hidden.hider());
    EXPECT_TRUE(user().gold.gt(gold));
    EXPECT_EQ(user().rubies, rubies);
    EXPECT_EQ(user().rubyClickablesThisAscension, HiddenObjectManager::RUBY_CLICKABLES_PER_ASCENSION_CAP);
    EXPECT_TRUE(user().isIdle());
}

// All messages ask for the same point, so only the view can keep them apart.
TEST_F(Battle, MessagesStandClearOfEachOtherAndNamedOnesReplaceTheirNamesakes) {
    const auto show = [&](std::string text, std::string name) {
        battle().view().showMessage({.position = {320, 400}, .text = text, .name = name});
    };
    show("Zone Complete!", "zoneMessage");
    show("ACHIEVEMENT: Dawdler", "achievement");
    show("Overkill!", "");
    show("Time's Up!", "");
    advance(300);
    // The bounds are taken through the field's global matrix, so that fields under different
    // parents can be compared.
    const auto area = [&](std::string text) {
        const auto field = findText(text);
        return field->globalMatrix().apply(field->textBounds());
    };
    const std::array shown{"Zone Complete!", "ACHIEVEMENT: Dawdler", "Overkill!", "Time's Up!"};
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(area(shown[i]).intersects(area(shown[j]))) << shown[i] << " and " << shown[j];

    show("ACHIEVEMENT: Marathon", "achievement");
    advance(300);
    EXPECT_FALSE(findText("ACHIEVEMENT: Dawdler"));
    EXPECT_TRUE(findText("ACHIEVEMENT: Marathon"));
}

}  // namespace
}  // namespace ostrevan
