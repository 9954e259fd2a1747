/*
 * Checks how heroes and their upgrades turn gold and levels into damage. Both suites are aliases
 * of the RulesTest fixture and work on the player that user() returns: a test sets levels, gold or
 * an ancient, calls one rule, then reads the outcome from the player, the hero or the attributes.
 * The expected figures depend on the ids and prices in the game tables, and setCell changes single
 * cells of those.
 */
#include "models/heroes/Upgrade.h"
#include "support/models/RulesTest.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using Heroes = RulesTest;

TEST_F(Heroes, BaseAttackFollowsFromCostAndId) {
    for (const auto& [id, attack] :
         {std::pair(1, 0.0), {2, 5}, {3, 85}, {26, 3.5567e21}, {27, 1.3103e19}, {30, 5.241e15}})
        EXPECT_TRUE(isAbout(hero(id).baseAttack(), attack, 1e-3)) << id;
}

TEST_F(Heroes, MilestonesMultiplyByTheLevelsGained) {
    struct Case {
        int id, from, to;
        double factor;
    };
    // A milestone counts when it lies above the old level and at or below the new one. From 974 to
    // 1000 hero 2 passes 975 (4) and 1000 (10), giving 40, but from 975 only the 10 is left. From
    // 4100 to 5000 it passes the 35 steps of 25 from 4125 to 4975, each worth 4, and then 5000,
    // worth 10.
    for (const auto& [id, from, to, factor] : std::initializer_list<Case>{{2, 0, 199, 1},
                                                                          {2, 199, 200, 4},
                                                                          {2, 190, 210, 4},
                                                                          {2, 974, 1000, 40},
                                                                          {2, 975, 1000, 10},
                                                                          {30, 500, 550, 25},
                                                                          {20, 500, 550, 16},
                                                                          {30, 700, 750, 20},
                                                                          {1, 0, 1000, 1},
                                                                          {2, 4100, 5000, std::pow(4, 35) * 10},
                                                                          {2, 7999, 8000, 10},
                                                                          {2, 8999, 9000, 4}}) {
        // Level and multiplier are reset for each case because the ids repeat and levelHero
        // multiplies into the value already there.
        hero(id).level = from;
        hero(id).damageMultiplier = 1;
        user().levelHero(hero(id), true, to - from);
        EXPECT_TRUE(isAbout(hero(id).damageMultiplier, factor)) << id << ": " << from << " to " << to;
    }
    // An id outside the milestone rules yields the neutral factor 1, so a caller can multiply by
    // it without a check.
    EXPECT_EQ(heroMilestones::factorAt(41, 200), 1);
}

TEST_F(Heroes, LevellingPaysRecalculatesAndReportsTheFirstSteps) {
    std::vector<std::string> steps;
    const auto listener = user().eventTracked.connect([&](const std::string& name, const Json& params) {
        steps.push_back(name);
        EXPECT_EQ(params.size(), 4);
    });
    user().addGold(100);
    for (int level = 0; level < 4; ++level)
        user().levelHero(hero(1));
    user().levelHero(hero(2));
    // Four levels of hero 1 cost 5, 6, 8 and 9 and the first level of hero 2 costs 50, which
    // leaves 22 of the 100 gold.
    EXPECT_TRUE(isAbout(user().gold, 100 - 5 - 6 - 8 - 9 - 50));
    EXPECT_EQ(user().totalHeroLevels, 5);
    EXPECT_EQ(user().attributes().currentClickDamage(), 5);
    EXPECT_EQ(user().maxDps, 5);
    // Five levels are bought but only two steps are reported, so further levels must stay silent.
    EXPECT_THAT(steps, testing::ElementsAre("step_040_buy_brannoc", "step_050_level_brannoc"));
}

TEST_F(Heroes, GildsRaiseDamageAndGoldUnlocks) {
    hero(2).epicLevel = 2;
    setAncient(28, 25);
    setHeroLevel(2, 10);
    // Ten levels at a base attack of 5 make 50. The factor 2.5 leaves 0.75 for each of the two
    // gilds while ancient 28 is at level 25.
    EXPECT_TRUE(isAbout(user().attributes().currentAttack(), 50 * 2.5));
    EXPECT_EQ(hero(2).getDiscountString(), "250");

    // The result reports the moment of unlocking, not the state: a second call with even more gold
    // returns false.
    EXPECT_TRUE(hero(3).updateLock(1000));
    EXPECT_FALSE(hero(3).updateLock(1001));
    EXPECT_FALSE(hero(3).updateLock(0));
    for (const auto& [gold, seen] : {std::pair(4.0, 1), {1000, 4}, {1e40, 30}}) {
        user().highestGold = gold;
        EXPECT_EQ(user().getHighestHeroSeen(), seen);
    }
}

TEST_F(Heroes, CollectionNeverReusesAUid) {
    HeroCollection heroes;
    heroes.maxSize = 2;
    heroes.addById(1);
    // deleteHero takes the uid that addById returned. The freed place can be filled again, as
    // maxSize limits the heroes present, but the next uid is 3 and not the deleted 2.
    heroes.deleteHero(heroes.addById(2));
    EXPECT_THROW(heroes.getById(2), GameError);
    EXPECT_EQ(heroes.addById(2), 3);
    EXPECT_THROW(heroes.addById(3), GameError);
    EXPECT_EQ(heroes.numHeroes(), 2);
}

using Upgrades = RulesTest;

TEST_F(Upgrades, BuyAllAppliesEveryEffectButNeverResets) {
    for (const int id : {1, 2, 20, 21})
        setHeroLevel(id, 150);
    user().addGold(1e30);
    user().buyAllAvailableUpgrades();
    EXPECT_EQ(user().totalUpgrades, 9);
    EXPECT_EQ(user().clickMultiplier, 2);
    // Hero 5 was given no levels here; the bonus comes from an upgrade that belongs to another
    // hero.
    EXPECT_EQ(hero(5).damageMultiplier, 1.25);
    EXPECT_EQ(user().allDpsMultiplier, 1.2);
    EXPECT_EQ(user().goldMultiplier, 1.5);
    EXPECT_EQ(user().clickDpsPercent, 0.5);
    EXPECT_FALSE(user().isSkillLocked(2));
    EXPECT_EQ(user().baseCriticalClickChance, 3);
    EXPECT_EQ(user().criticalMultiplier, 15);
    EXPECT_EQ(user().vashmirMultiplier, 7);
    // 150 levels times the click multiplier 2 and the general multiplier 1.2 make 360; the final 1
    // is added after the multipliers.
    EXPECT_TRUE(isAbout(user().attributes().currentClickDamage(), 150 * 2 * 1.2 + 1));
    // The ascension upgrade was affordable and allowed, yet buying everything left it alone, since
    // it would reset the player.
    EXPECT_TRUE(user().canDoUpgrade(user().getAscensionUpgrade()));
}

TEST_F(Upgrades, BuyAllSkipsWhatIsHiddenOrTooDear) {
    setHeroLevel(2, 10);
    user().addGold(600);
    user().buyAllAvailableUpgrades();
    EXPECT_FALSE(user().hasUpgrade(1));  // its hero is too low
    EXPECT_FALSE(user().hasUpgrade(2));  // costs 5,000
    EXPECT_TRUE(user().hasUpgrade(3));
    EXPECT_EQ(user().gold, 100);

    EXPECT_FALSE(user().isEligibleUpgrade(2));
    // Records the upgrade as owned without applying its effect: upgrade 2 becomes eligible because
    // it depends on upgrade 1, while clickMultiplier stays 1 instead of rising to 2.
    user().purchaseUpgradeById(1);
    EXPECT_TRUE(user().isEligibleUpgrade(2));
    EXPECT_EQ(user().clickMultiplier, 1);
}

TEST_F(Upgrades, TellTheirEffect) {
    EXPECT_EQ(Upgrade(2).getShortTooltip(), "Increases Hero 5's DPS by 25%.");
    EXPECT_EQ(Upgrade(6).getShortTooltip(), "Unlocks the 'Ragevell' skill:\n\n+100% DPS for 30 seconds.\n");
    EXPECT_THAT(Upgrade(9).getShortTooltip(), testing::HasSubstr("additional 7% DPS each time Hero 5 levels up"));
    EXPECT_EQ(Upgrade(1).tooltip(), "Cost <font color='#ffff00'>50</font> Drell\n"
                                    "Requires adventurer level: 10\n"
                                    "Increases <font color='#00F462'>Hero 1</font>'s Click Damage by "
                                    "<font color='#00F462'>100</font>%.\n\n"
                                    "<font color='#FFCC66'>Hold on.</font>");
    setHeroLevel(1, 10);
    EXPECT_THAT(Upgrade(1).tooltip(), testing::Not(testing::HasSubstr("Requires"))) << "the hero has the level";

    // Neither value is one the rules know, and both calls must then raise GameError rather than
    // fall back to a default.
    setCell("upgrades", 1, "attribute", "8");
    setCell("upgrades", 1, "upgradeFunction", "dance");
    EXPECT_THROW(Upgrade(1).cost(), GameError);
    EXPECT_THROW(Upgrade(1).getShortTooltip(), GameError);
}

}  // namespace
}  // namespace ostrevan
