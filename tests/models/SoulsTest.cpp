/*
 * Checks how hero souls and gilds are earned, paid out and moved. Primal zones are rolled from a
 * saved generator, their rewards are banked in primalSouls, and an ascension turns them into hero
 * souls. Gilds come from a second saved generator, fall due by zone, and can be moved for souls.
 * Sequences are pinned by fixed seeds, so an extra draw or a changed order of draws breaks the
 * expected lists.
 */
#include "core/random/Random.h"
#include "models/ancients/Outsiders.h"
#include "models/items/Items.h"
#include "support/models/RulesTest.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Souls = RulesTest;
using Gilds = RulesTest;

TEST_F(Souls, EachZoneIsRolledOnceEvenAcrossARelaunch) {
    user().primalNumberGenerator->srand(4242);
    std::vector<int> primals;
    for (int zone = 90; zone <= 200; ++zone) {
        const bool isPrimal = user().isPrimalLevel(zone);
        // The relaunch falls between the two questions about a zone, once for a primal zone, 135,
        // and once for an ordinary one, 140. Both answers have to come back from the save without
        // a new draw.
        if (zone == 135 || zone == 140) saveAndRelaunch();
        EXPECT_EQ(user().isPrimalLevel(zone), isPrimal) << zone;
        if (isPrimal) primals.push_back(zone);
    }
    EXPECT_THAT(primals, ElementsAre(100, 110, 120, 130, 135, 145, 185, 200));
    EXPECT_EQ(user().primalNumberGenerator->numUses, 16);

    // Three grounds for a refusal follow: the zone lies below the last one asked about, its primal
    // is already finished, or the player has been past it.
    user().isPrimalLevel(207);
    EXPECT_FALSE(user().isPrimalLevel(200)) << "below the last zone asked about";
    user().finishedPrimals[300] = true;
    EXPECT_FALSE(user().isPrimalLevel(300));
    user().highestFinishedZone = 400;
    EXPECT_FALSE(user().isPrimalLevel(400));
}

TEST_F(Souls, PrimalRewardsGrowWithTheZoneAndAreBanked) {
    // Zone 95 lies below the first that pays, and 151 is not a multiple of five; both give 0.
    for (const auto& [zone, souls] :
         std::map<int, double>{{95, 0}, {100, 1}, {105, 1}, {151, 0}, {150, 3}, {200, 7}, {500, 39}, {1000, 108}})
        EXPECT_TRUE(isAbout(user().getPrimalHeroSoulRewards(zone), souls)) << zone;

    setAncient(3, 20);
    user().doGetPrimalRewards(200);
    user().totalHeroLevels = 3999;
    user().heroSouls = 1000;
    // With ancient 3 at level 20, zone 200 pays 15 instead of 7. The 3999 levels add just 1, as
    // the second soul would need 4000.
    EXPECT_TRUE(isAbout(user().getAscensionHeroSouls(), 15 + 1));
    // Sixteen souls at 10% each; the 1000 already in hand are not counted.
    EXPECT_TRUE(isAbout(user().getAscendHeroSoulWorldDamageBonus(), 160));
    EXPECT_TRUE(isAbout(user().titanDamage, 15));
}

TEST_F(Souls, TranscendentRewardsCompoundAndOnlyTheShownOnesAreCapped) {
    user().transcendent = true;
    EXPECT_TRUE(isAbout(user().getPrimalHeroSoulRewards(105), 2));

    user().ancientSoulsTotal = 5000;
    user().heroSoulsSacrificed = 2000;
    user().outsiders->outsiders.at(4)->level = 5;
    const double growth = 1.5 - 0.5 * std::exp(-0.5);
    // One step of growth for every five zones beyond 100: (25,100 - 100) / 5 = 5000. This figure
    // is not held down by the cap.
    EXPECT_TRUE(isAbout(user().getPrimalHeroSoulRewards(25'100), BigNumber(growth).pow(5000)));
    EXPECT_TRUE(isAbout(user().getTranscendentPrimalHeroSoulRewards(110), 28));
    // The cap: 7.5% of the 2000 sacrificed souls is 150.
    EXPECT_TRUE(isAbout(user().getTranscendentPrimalHeroSoulRewards(500), 150));
    EXPECT_EQ(user().getTranscendentPrimalHeroSoulPercentCap(), 7.5);
}

TEST_F(Souls, AQuickAscensionPaysAnAverageRunAndResetsNothing) {
    for (const auto& [zone, souls] :
         std::map<int, double>{{0, 7}, {114, 7}, {115, 8}, {150, 12}, {200, 25}, {300, 84}}) {
        user().highestFinishedZonePersist = zone;
        EXPECT_TRUE(isAbout(user().getPurchaseAscensionHeroSouls(), souls)) << zone;
    }
    user().primalSouls = 3;
    user().quickAscend();
    // The map is walked in ascending order, so the loop leaves the record at zone 300, and that is
    // worth 84. A different last entry would change this sum.
    EXPECT_TRUE(isAbout(user().heroSouls, 84));
    EXPECT_EQ(user().primalSouls, BigNumber(3));
    EXPECT_EQ(user().numWorldResets, 1);

    setAncient(16, 4);
    EXPECT_THAT(user().getHeroSoulTooltipText(),
                HasSubstr("Bonus: +844% Damage (+10% each)\n+4% Damage from Card 16\n"));
}

TEST_F(Souls, SoulsAndEquipmentShowOnceThePlayerCanMeetThem) {
    EXPECT_FALSE(user().shouldShowHeroSouls());
    setHeroLevel(20, 1);
    EXPECT_TRUE(user().shouldShowHeroSouls());

    user().numWorldResets = 1;
    // A world reset alone is not enough to show equipment; an item from an ascension must have
    // been received.
    EXPECT_FALSE(user().shouldShowItems());
    user().items->gotAscensionItem = true;
    EXPECT_TRUE(user().shouldShowItems());
}

TEST_F(Gilds, TheSequenceStartsFromTheKillCountAndSurvivesARelaunch) {
    user().totalKills = 1234;
    EXPECT_THAT(user().getRandomGoldenHeroes(3), ElementsAre(4, 2, 4));
    // The kill count seeds the generator at the first draw. Changing it afterwards must have no
    // effect, or the sequence would start over.
    user().totalKills = 5678;
    saveAndRelaunch();
    EXPECT_THAT(user().getRandomGoldenHeroes(1, 3), ElementsAre(4)) << "two draws of hero 3 are passed over";
}

TEST_F(Gilds, OneIsDueForEveryTenZonesFrom100) {
    user().highestFinishedZonePersist = 99;
    EXPECT_FALSE(user().canCollectEpicHero());

    // Due at 100, 110, 120, 130, 140 and 150, which makes six; 160 has not been reached.
    user().highestFinishedZonePersist = 159;
    for (int due = 6; due > 0; --due) {
        EXPECT_EQ(user().numberOfUncollectedEpicHeroes(), due);
        user().collectEpicHeroGift();
    }
    EXPECT_FALSE(user().canCollectEpicHero());
    EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), 6);
    EXPECT_EQ(user().epicHeroReceivedUpTo, 150);
}

TEST_F(Gilds, MovingOneCostsSoulsAndKeepsTheTotal) {
    hero(3).epicLevel = 2;
    user().heroSouls = 83;
    // The result is the hero that gave up a gild, or 0 if no other hero has one to give. Hero 3
    // holds both gilds here, so nothing moves.
    EXPECT_EQ(user().gildSpecificHero(3), 0);
    EXPECT_EQ(user().gildSpecificHero(9), 3);
    // Hero 3 still has a gild to give, so this fails for want of souls.
    EXPECT_THROW(user().gildSpecificHero(9), GameError);

    const int receiver = user().rerollHero(3).front();
    EXPECT_THROW(user().rerollHero(9), GameError);
    EXPECT_EQ(hero(3).epicLevel, 0);
    EXPECT_EQ(hero(9).epicLevel, 1);
    EXPECT_EQ(hero(receiver).epicLevel, 1);
    // The paid move and the reroll cost 82 of the 83 souls together; the refused calls cost
    // nothing.
    EXPECT_TRUE(isAbout(user().heroSouls, 1));
}

TEST_F(Gilds, BoughtOnesComeBackInTwentieths) {
    user().purchasedGilds = 33;
    std::vector<int> instalments;
    while (const int count = user().restorePurchasedGilds())
        instalments.push_back(count);
    // A twentieth of 33 is 1.65, rounded up to 2: sixteen instalments of 2 and a last one of 1.
    // The loop ends when nothing is left and the count is 0.
    EXPECT_EQ(instalments.size(), 17u);
    EXPECT_EQ(instalments.back(), 1);
    EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), 33);
}

}  // namespace
}  // namespace ostrevan
