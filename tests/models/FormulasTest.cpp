/*
 * Pins the numbers behind hero prices, damage, monster life and gold. Formulas works from the
 * shared state behind user() as well as from its arguments, so tests set multipliers, ancients and
 * records first and then call it. Expected values are spelled out as products with one factor per
 * bonus, which shows the factor at fault when one fails. Gold is measured against life, so those
 * checks don't depend on the life curve.
 */
#include "models/Formulas.h"

#include "models/zones/Monster.h"
#include "support/models/RulesTest.h"

#include <cmath>

namespace ostrevan {
namespace {

class FormulasTest : public RulesTest {
protected:
    static Formulas& formulas() { return Formulas::instance(); }
    static BigNumber life(int level, bool isBoss = false) {
        return formulas().monsterLifeFormula1(Monster(1, level, isBoss));
    }
};

TEST_F(FormulasTest, HeroPricesAreSummedThenRoundedOnce) {
    struct Case {
        int heroId, from, to;
        double price;
    };
    // Rounding down once, after summing, matters for bulk buying. Hero 2 fits 50 * 1.07^level: ten
    // levels add up to 690.8 and cost 690, whereas rounding each level first would give 687.
    for (const auto [heroId, from, to, price] : {Case{1, 0, 1, 5},
                                                 {1, 1, 2, 6},
                                                 {1, 0, 2, 11},
                                                 {1, 15, 16, 55},
                                                 {1, 14, 16, 104},
                                                 {1, 16, 17, 59},
                                                 {2, 0, 1, 50},
                                                 {2, 0, 10, 690},
                                                 {2, 7, 7, 0},
                                                 {3, 0, 1, 1000}})
        EXPECT_TRUE(isAbout(formulas().heroCostFormula1(hero(heroId), from, to), price))
            << heroId << ": " << from << " to " << to;
    // Adds up the prices from level 0 to 0, to 1 and to 2, which makes 16.
    EXPECT_TRUE(isAbout(formulas().heroCostUpToLevel(hero(1), 0, 3), 0 + 5 + 11));

    setAncient(11, 25);
    // A quarter off, rounded down: 50 becomes 37.5 and then 37, 5 becomes 3.75 and then 3.
    EXPECT_TRUE(isAbout(hero(2).currentCost(), 37));
    EXPECT_TRUE(isAbout(hero(1).currentCost(), 3));
}

TEST_F(FormulasTest, GildsAndThePremiumFactorRaiseDamageButNotTaps) {
    user().allDpsMultiplier = 3;
    user().clickMultiplier = 7;
    user().heroSouls = 5;
    user().payForRubyDamageMultiple();
    for (const int id : {1, 2}) {
        hero(id).damageMultiplier = 4;
        hero(id).epicLevel = 3;
    }

    // In order: 5 damage a level, level 10, the hero's and the global multiplier, 1.5 for five
    // souls, 2.5 for three gilds and 2 for the premium factor. Taps drop the last two and take the
    // click multiplier 7 instead. Hero 1 gives taps but no damage a second.
    EXPECT_TRUE(isAbout(formulas().heroAttackFormula1(hero(2), 10), 5 * 10 * 4 * 3 * 1.5 * 2.5 * 2));
    EXPECT_TRUE(isAbout(formulas().heroClickDamageFormula1(hero(1), 10), 10 * 4 * 7 * 3 * 1.5));
    EXPECT_EQ(formulas().heroAttackFormula1(hero(1), 10), BigNumber(0));
}

TEST_F(FormulasTest, LifeSteepensByBlockWithoutAJump) {
    // Each block starts from the life at the end of the one before, so a jump at a border would
    // show. Low levels also carry a term that grows with the level: level 2 is 10 * (1 + 1.55) =
    // 25.5, rounded up to 26, but at 140 that term no longer matters.
    const double at140 = 10 * std::pow(1.55, 139);
    const double at500 = at140 * std::pow(1.145, 360);
    const double at1000 = at500 * std::pow(1.15, 500);
    const std::pair<int, double> cases[] = {
        {1501, at1000 * std::pow(1.155, 500) * 1.16},  // first, so that three anchors are made at once
        {1, 10},
        {2, 26},
        {140, at140},
        {141, at140 * 1.145},
        {500, at500},
        {501, at500 * 1.15},
        {1001, at1000 * 1.155}};
    for (const auto& [level, expected] : cases)
        EXPECT_TRUE(isAbout(life(level), expected)) << level;
    // The boss factor of 10 comes before the rounding: 25.5 * 10 is 255, not 260.
    EXPECT_TRUE(isAbout(life(2, true), 255));
}

TEST_F(FormulasTest, PassingZone500WithoutTranscendingBringsTheOldCurve) {
    user().highestFinishedZonePersist = 501;
    // The old curve grows by 1.6: 10 * (2 + 2.56) = 45.6, so 46. With 1.55 it is 44.03, so 45.
    EXPECT_TRUE(isAbout(life(3), 46));
    EXPECT_TRUE(isAbout(life(150, true), 100 * std::pow(1.6, 139) * std::pow(1.15, 10)));
    EXPECT_TRUE(isAbout(formulas().testMonsterLifeFormula1(Monster(1, 2003)),
                        life(1000).multiplyN(std::pow(1.2, 1000) * std::pow(1.25, 3))));

    // Set last, because the expectations above, life(1000) among them, need the old curve.
    user().transcendent = true;
    EXPECT_TRUE(isAbout(life(3), 45));
}

TEST_F(FormulasTest, GoldFollowsLifeAndEveryBonus) {
    const auto goldPerLife = [](int id, int level, GoldBoosts boosts = {}) {
        // Plain gold is a fifteenth of life, so this ratio is 1 without bonuses and otherwise
        // equals the product of the factors.
        return formulas().monsterGoldFormula1(Monster(id, level), boosts).divide(life(level)).multiplyN(15);
    };
    EXPECT_EQ(Monster(1, 1).goldReward(), BigNumber(1));
    EXPECT_TRUE(isAbout(goldPerLife(1, 75), 1));
    // From level 75 the ratio grows by 2.5% a level up to a cap of 3: 1.025^44 is 2.9638, and
    // 1.025^45 would be 3.038.
    EXPECT_TRUE(isAbout(goldPerLife(1, 119), 2.9638, 1e-4));
    EXPECT_TRUE(isAbout(goldPerLife(1, 120), 3));

    user().goldMultiplier = 7;
    setAncient(8, 10);
    user().startAdBonus();
    user().actionBar->onSkillClick(ActionBar::GLEANWISE);
    // Level 70 lies below that growth, which leaves the bonuses alone: 7, then 1.5 from ancient 8,
    // 2 for the ad, 2 for the skill and 10 for the chest. Switching off a boost takes out its
    // factor.
    EXPECT_TRUE(isAbout(goldPerLife(Monster::TREASURE_CHEST_ID, 70), 7 * 1.5 * 2 * 2 * 10));
    EXPECT_TRUE(isAbout(goldPerLife(1, 70, {.skill = false}), 7 * 1.5 * 2));
    EXPECT_TRUE(isAbout(goldPerLife(1, 70, {.skill = false, .adBonus = false}), 7 * 1.5));
}

TEST_F(FormulasTest, AnUnknownFormulaGivesNothing) {
    // Unlike ancientFormula, which throws, an unknown name yields zero here.
    EXPECT_EQ(formulas().processHeroFormula("heroAttackFormula2", hero(2), 5), BigNumber(0));
    EXPECT_EQ(formulas().processMonsterFormula("monsterLifeFormula2", Monster(1, 5)), BigNumber(0));
}

}  // namespace
}  // namespace ostrevan
