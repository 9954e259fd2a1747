/*
 * Checks ancients and outsiders in a running game: formula curves, offers, prices, levelling,
 * refunds and texts. Both fixtures reach into the state behind user(), so a test sets currencies
 * and levels there, calls the model and reads the same state back. Expected numbers are written
 * out as sums or closed forms, which shows where they come from when a curve changes. Order
 * matters inside a test, because purchases, rerolls and relaunches change what a later offer
 * holds.
 */
#include "models/ancients/Ancients.h"

#include "models/ancients/Outsiders.h"
#include "models/save/SaveManager.h"
#include "support/models/RulesTest.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using testing::ElementsAre;

class AncientsTest : public RulesTest {
protected:
    static Ancients& ancients() { return *user().ancients; }
    // Copies just the ids, in the order the model hands them out. The copy stays as it was when
    // the offer changes, so a test can compare the offers before and after a reroll.
    static std::vector<int> offer() {
        std::vector<int> ids;
        for (const auto& [id, ancient] : ancients().getAncientsToChooseFrom())
            ids.push_back(id);
        return ids;
    }
};

class OutsidersTest : public RulesTest {
protected:
    static Outsider& outsider(int id) { return *user().outsiders->outsiders.at(id); }
};

TEST_F(AncientsTest, FormulasGiveTheirCurves) {
    struct Case {
        std::string_view name, params;
        double level, value;
    };
    // The first element names Case so that the list's type can be deduced; the others can then be
    // bare braces. Points sit on both sides of a bend where a curve has one: dernAndQuo gives 25 a
    // level up to 9 (225), but the tenth level adds 24 (249). polynomial1_5 rounds up: 5 to the
    // power 1.5 is 11.18 and gives 12.
    for (const auto [name, params, level, value] : {Case{"linear0_25", "", 6, 1.5},
                                                    {"linear", "2.5", 4, 10},
                                                    {"linearEzPz", "", 7, 3},
                                                    {"cubic", "", 3, 27},
                                                    {"exponential", "2", 115, 0x1p115},
                                                    {"diminishingReturns", "80,-0.02", 50, 80 * (1 - std::exp(-1))},
                                                    {"polynomial1_5", "", 5, 12},
                                                    {"orlenthRewards", "", 19.5, 97.5},
                                                    {"orlenthRewards", "", 65, 250},
                                                    {"orlenthRewards", "", 1e20, 1e20},
                                                    {"dernAndQuo", "", 9, 225},
                                                    {"dernAndQuo", "", 10, 249},
                                                    {"dernAndQuo", "", 55, 1245},
                                                    {"dernAndQuo", "", 99, 2025},
                                                    {"dernAndQuo", "", 101, 2055},
                                                    {"quadraticOrlenth", "", 19, 83},
                                                    {"quadraticOrlenth", "", 22, 97},
                                                    {"ascendGoldAmount", "", 2.5, 250},
                                                    {"ascendGoldAmount", "", 14, 8e8}})
        EXPECT_TRUE(isAbout(ancientFormula(name, params)(level), value)) << name << " at " << level;
    // A name without a formula throws instead of giving zero, so a misspelt name in the data can't
    // pass for a free level.
    EXPECT_THROW(ancientFormula("cubicPartialSum")(1), GameError);
}

// Bulk prices rest on these closed forms, so each is held against a plain loop over levels 1 to
// 300.
TEST_F(AncientsTest, EveryPartialSumAddsUpItsFormula) {
    for (const std::string name : {"one", "linear", "exponential", "quadratic", "polynomial1_5"}) {
        BigNumber sum;
        for (int level = 1; level <= 300; ++level)
            sum.plusEquals(ancientFormula(name, "2")(level));
        // The 300 roundings add about half a unit each, some 150 on a sum near 624,000. That is a
        // relative error of about 2.4e-4, too much for 1e-9 but well within 1e-3.
        const double tolerance = name == "polynomial1_5" ? 1e-3 : 1e-9;  // each of its terms is rounded up
        EXPECT_TRUE(isAbout(ancientFormula(name + "PartialSum", "2")(300), sum, tolerance)) << name;
    }
}

TEST_F(AncientsTest, ANewcomerIsOfferedTheFirstPicksAndOthersASeededDraw) {
    user().heroSouls = 1;
    EXPECT_THAT(offer(), ElementsAre(4, 5, 19, 29));
    // The single soul pays for this first summon. The bought id leaves the offer and 15 takes its
    // place, while the three others stay.
    ancients().purchaseAncient(19);
    EXPECT_THAT(offer(), ElementsAre(4, 5, 15, 29));
    EXPECT_EQ(ancients().ancientsRoller->numUses, 3);
    EXPECT_EQ(user().highestHistoricAncients, 1);
    // The two refusals differ: 19 is already owned, while 4 is on offer but no soul is left to pay
    // for it. A refused purchase must leave the collection unchanged.
    EXPECT_THROW(ancients().purchaseAncient(19), GameError);
    EXPECT_THROW(ancients().purchaseAncient(4), GameError);
    EXPECT_FALSE(ancients().has(4)) << "it was not paid for";

    ancients().dismissAll();
    // A fixed seed makes the draw repeatable. The same four ids after the relaunch show that
    // saving doesn't cause a new draw.
    ancients().ancientsRoller->srand(99);
    user().transcendent = true;
    EXPECT_THAT(offer(), ElementsAre(8, 11, 23, 31));
    saveAndRelaunch();
    EXPECT_THAT(offer(), ElementsAre(8, 11, 23, 31));
}

TEST_F(AncientsTest, ARerollBringsAllTheNewOnesThatThereAreHoweverManyAreOwned) {
    user().heroSouls = 1e7;
    user().rerollAncients();
    for (int left = 27; left > 0; --left) {
        const std::vector<int> old = offer();
        user().rerollAncients();
        const auto isNew = [&](int id) { return std::ranges::count(old, id) == 0; };
        // Of the ancients left, four are on offer already, so left - 4 can be new, held between 0
        // and 4. With 27 left all four are new, with 6 left two are, and with 4 or fewer the
        // reroll has nothing new to bring.
        EXPECT_EQ(std::ranges::count_if(offer(), isNew), std::clamp(left - 4, 0, 4)) << left << " left";
        ancients().purchaseAncient(offer().front());
    }
    EXPECT_TRUE(offer().empty());
    // The offer can be empty while this count is still 2, so the count can't serve as a test for
    // whether something is on offer.
    EXPECT_EQ(ancients().numAncientsRemaining(), 2);
}

TEST_F(AncientsTest, ARespecRefundsSummonsLevelsAndRerolls) {
    user().freeRespecs = 1;
    // Both passes start from the same 45 souls, but freeRespecs is set once, before the loop. The
    // first pass gets all 45 back, the second 12 fewer.
    for (const double refund : {45, 33}) {
        // Five summons at doubling prices (31), one reroll (12) and the step of ancient 8 from
        // level 1 to 2 (2), so the purse holds exactly what the pass spends.
        user().heroSouls = 1 + 2 + 4 + 8 + 16 + 12 + 2;
        for (const int id : {4, 5, 8, 9, 10})
            ancients().purchaseAncient(id);
        user().rerollAncients();
        ancients().upgradeAncient(8);
        user().respecAncients();
        EXPECT_TRUE(isAbout(user().heroSouls, refund));
        EXPECT_EQ(user().getTotalHeroSoulsSpent(), BigNumber(0));
    }
}

TEST_F(AncientsTest, ThePlayerCanSpendTheVeryLastSoul) {
    for (int souls = 1; souls <= 1200; ++souls) {
        setAncient(16, 1);
        user().heroSouls = 0;
        // Souls arrive in portions of up to 7, so 10 come as 7 and 3. The sum of the portions must
        // equal the whole exactly, or the last level would be unaffordable or a crumb of a soul
        // would remain.
        for (int earned = 0; earned < souls; earned += 7)
            user().addSouls(std::min(7, souls - earned));
        ASSERT_TRUE(ancients().getAncient(16).levelAncient(souls));
        ASSERT_EQ(ancients().getAncient(16).level, BigNumber(1 + souls));
        ASSERT_EQ(user().heroSouls, BigNumber(0));
    }
}

TEST_F(AncientsTest, LevellingBuysWhatTheSoulsPayForAndNeverMoreThanAsked) {
    // Level n costs n souls here, so a span is a difference of triangular numbers: from 1 to 3 is
    // (12 - 2) / 2 = 5, which is 2 + 3.
    const auto price = [](int from, int to) { return (to * (to + 1.0) - from * (from + 1.0)) / 2; };
    for (const int level : {1, 9, 99, 2500})
        for (const int asked : {1, 10, 1000, 10'000})
            for (const int affordable : {0, 1, 2, 9, 901, 950, 5000}) {
                // The extra soul must stay unspent: the next level costs at least 2. With nothing
                // affordable the purse holds 1 and levelAncient returns false.
                const double souls = price(level, level + affordable) + 1;
                setAncient(8, level);
                user().heroSouls = souls;
                Ancient& ancient = ancients().getAncient(8);
                const int expected = std::min(asked, affordable);
                SCOPED_TRACE(testing::Message() << "level " << level << ", " << asked << " asked, " << affordable);

                EXPECT_EQ(ancient.levelAncient(asked), expected > 0);
                EXPECT_EQ(wholeLevel(ancient.level), level + expected);
                EXPECT_NEAR(user().heroSouls.numberValue(), souls - price(level, level + expected), 1e-6);
            }
    // Too few souls give false, as above, but an ancient that was built on its own instead of
    // bought throws.
    EXPECT_THROW(Ancient(9).levelAncient(1), GameError);
}

TEST_F(AncientsTest, ALevelThatRoundsToNoCostTakesNoSouls) {
    // The discount of outsider 2 is 14.26% at level 3, which fits 1 - 0.95^3. On that curve level
    // 30 leaves about 0.21 of a price of 1, which rounds to nothing, yet the purchase must still
    // succeed.
    user().outsiders->outsiders.at(2)->level = 30;
    setAncient(16, 1);
    user().heroSouls = 500;
    EXPECT_TRUE(ancients().getAncient(16).levelAncient(1));
    EXPECT_EQ(user().heroSouls, BigNumber(500));
}

TEST_F(AncientsTest, TextsShowTheBonusAndTheNextPrices) {
    setAncient(8, 1);
    const Ancient& ancient = ancients().getAncient(8);
    EXPECT_EQ(ancient.getProcessedEffectDescription(), "+5% bonus");
    EXPECT_EQ(ancient.getNextLevelEffectDescription(), "+10% bonus");
    EXPECT_EQ(ancient.getUpgradeDescription(),
              "Cost for lvl 2: 2, bonus becomes +10%\nCost for lvl 3: 3, bonus becomes +15%\n"
              "Cost for lvl 4: 4, bonus becomes +20%\nCost for lvl 5: 5, bonus becomes +25%\n"
              "Maximum Level: None\n");
}

TEST_F(OutsidersTest, TheyStrengthenAndCheapenAncients) {
    user().addAncientSouls(6);
    for (const int id : {1, 2, 2, 2, 5})
        user().outsiders->upgradeOutsider(id);
    // Five upgrades at one soul each leave 1 of 6; the total keeps counting the spent ones.
    EXPECT_EQ(user().ancientSouls, 1);
    EXPECT_EQ(user().ancientSoulsTotal, 6);
    EXPECT_EQ(outsider(2).getProcessedEffectDescription(), "+14.26% bonus");
    EXPECT_EQ(outsider(1).getNextLevelEffectDescription(), "+100% bonus");
    // Counted from the present level 3: seven levels up to 10 cost 1 each, then 11 and 12 cost 2
    // each. A level already reached costs 0.
    EXPECT_EQ(outsider(2).getCostUpToLevel(12), 7 + 2 * 2);
    EXPECT_EQ(outsider(2).getCostUpToLevel(3), 0);

    setAncient(5, 2);
    setAncient(3, 99);
    // Ancient 5 gives 25% a level, so 50 at level 2, and outsider 1 raises that by half. Outsider
    // 5 doubles the 299, and the 14.26% discount takes a price of roughly 1000 to 858.
    EXPECT_TRUE(isAbout(user().ancients->idleDpsPercent(), 50 * 1.5));
    EXPECT_TRUE(isAbout(user().ancients->primalHeroSoulPercent(), 299 * 2));
    EXPECT_TRUE(isAbout(user().ancients->getAncient(3).getUpgradeCost(), 858));
}

TEST_F(OutsidersTest, EveryTenfoldOfSoulsIsWorthFive) {
    // The gain fits 5 * log10(souls) rounded down: 9.9e10 gives 54.98 and so 54. Zero souls, where
    // the logarithm has no finite value, must give 0.
    for (const auto& [souls, gain] : std::map<double, double>{{0, 0}, {1, 0}, {1e10, 50}, {9.9e10, 54}, {1e11, 55}}) {
        user().heroSouls = souls;
        EXPECT_EQ(user().getTranscensionAncientSouls(), gain) << souls;
    }
    user().heroSouls = 1e10;
    // The 51st soul is due at 10^10.2, about 15,848,931,925, from which the 1e10 already held are
    // taken.
    EXPECT_TRUE(isAbout(user().getHeroSoulsToNextAncientSoul(), 5'848'931'925));

    user().heroSouls = 0;
    SaveManager::reset(false, true);
    EXPECT_TRUE(user().transcendent);
    EXPECT_EQ(user().ancientSouls, 0);
}

TEST_F(OutsidersTest, ARespecWithholdsAQuarter) {
    user().ancientSoulsTotal = 40;
    user().ancientSouls = 10;
    outsider(1).level = 30;
    user().respecOutsiders();
    // 30 of the 40 were spent. Three quarters of them, 22.5, come back on top of the 10 unspent,
    // and the total drops by the same 7.5 that is withheld.
    EXPECT_EQ(user().ancientSouls, 32.5);
    EXPECT_EQ(user().ancientSoulsTotal, 32.5);
    EXPECT_EQ(outsider(1).level, 0);
}

}  // namespace
}  // namespace ostrevan
