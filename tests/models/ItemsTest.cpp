/*
 * Checks the life of an item: rolling it from a seed, wearing it, upgrading, salvaging and
 * migrating it, and finding the bonus item on the way. Items are mostly built by hand with chosen
 * points, stored in the player's collection and then judged by the texts they show or the bonus
 * they give. Points turn into ancient levels by the scaling of the bonus type, and only the first
 * four slots count as equipped.
 */
#include "models/items/Items.h"

#include "models/ancients/Ancients.h"
#include "support/models/RulesTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace ostrevan {
namespace {

using testing::HasSubstr;

// Bonus types of the small tables.
constexpr int LINEAR_GOLD = 22;
// Levels are the square root of the points here, so 9 points give 3 levels. A linear type gives
// one level per point and a cubic one the cube root, so 64 points give 4.
constexpr int QUADRATIC = 2;
constexpr int CUBIC = 3;
constexpr int RAGEVELL_SECONDS = 11;  // quadratic

class ItemsTest : public RulesTest {
protected:
    static Items& items() { return *user().items; }

    /// Adds an item with the given points by bonus type.
    static Item& give(std::initializer_list<std::pair<int, double>> points, int rarity = 1) {
        // The item's level is the sum of its points. recalculateStats has to follow the filling,
        // since the bonuses start with 0 levels and get theirs from the points.
        const auto item = std::make_shared<Item>();
        item->type = "ring";
        item->rarity = rarity;
        for (auto* bonus = item->bonuses.data(); const auto& [type, share] : points) {
            *bonus++ = {.type = type, .levels = 0, .points = share};
            item->level += share;
        }
        item->recalculateStats();
        return *items().getItem(items().addItem(item));
    }

    // Shows type and points of each bonus that is present, not the levels derived from them, so it
    // reveals exactly what was drawn.
    static std::string summary(const Item& item) {
        std::string text = fmt::format("level {}, rarity {}, {}", item.level, item.rarity, item.type);
        for (const ItemBonus& bonus : item.bonuses)
            if (bonus.isPresent()) text += fmt::format(", {}:{}", bonus.type, bonus.points);
        return text;
    }
};

TEST_F(ItemsTest, ASeedAlwaysGivesTheSameItems) {
    user().highestFinishedZone = 75;
    user().highestFinishedZonePersist = 500;
    items().ascensionItemsRoller->srand(31);

    EXPECT_EQ(summary(*items().buyAscensionItem()), "level 16, rarity 1, ring, 13:10, 18:6");
    // The next item has to survive a save together with the state of the rollers, or the sequence
    // would break off here.
    saveAndRelaunch();
    EXPECT_EQ(summary(*items().onGetAscensionItem()), "level 3, rarity 2, sword, 16:1, 4:1, 7:1");
    EXPECT_EQ(summary(*items().buyAscensionItem()), "level 16, rarity 1, helm, 12:16");
    EXPECT_EQ(items().ascensionItemsRoller->numUses, 20);
    EXPECT_EQ(items().bonusZoneRoller->numUses, 8);
    EXPECT_EQ(items().getItem(1)->name, "Gear 3 of Bonus 13");

    const Json saved = items().getItem(1)->toJsonObject();
    EXPECT_EQ(saved["bonusType2"], 18);
    // Levels are saved as a string, whereas the points under "Distribution" stay a plain number.
    EXPECT_EQ(saved["bonus1Level"], "10");
    EXPECT_EQ(saved["bonus2Distribution"], 6);

    user().highestFinishedZone = 0;
    items().getNextAscensionItem();
    EXPECT_EQ(items().ascensionItemsRoller->numUses, 23) << "a level of 1 draws neither a count nor a share";
}

TEST_F(ItemsTest, OnlyEquippedItemsAddLevelsEvenToAnAncientThatIsNotOwned) {
    const int worn = give({{LINEAR_GOLD, 5}}).uid;
    // Fills the rest of the equipped slots, so that the next item lands in slot 5, the start of
    // the junk pile.
    for (int slot = 2; slot <= 4; ++slot)
        give({{CUBIC, 1}});
    Item& junk = give({{CUBIC, 64}, {LINEAR_GOLD, 3}});
    // Five levels at 5% each. The 3 gold levels of the junk item are not counted, and the ancient
    // itself is not owned yet.
    EXPECT_TRUE(isAbout(user().ancients->goldPercent(), 25));
    EXPECT_THAT(junk.getTooltip().body, HasSubstr("+4 Levels to Card 17"));
    EXPECT_THAT(junk.getStatsText(), HasSubstr("+3 Levels to Card 8\n<font color='#AAAAAA'> (+15% bonus)</font>"));

    setAncient(8, 10);
    // Moving onto a taken slot swaps the two items. Gold becomes 10 owned levels plus 3 from the
    // item, times 5%, which is 65%; once the item leaves for slot 200, 50% remains.
    items().moveItem(junk.uid, 1);
    EXPECT_EQ(items().getSlotFromItem(worn), 5);
    EXPECT_TRUE(isAbout(user().ancients->goldPercent(), 65));
    items().moveItem(junk.uid, 200);
    EXPECT_TRUE(isAbout(user().ancients->goldPercent(), 50));
    EXPECT_EQ(items().getFreeSlot(), 1);
    EXPECT_THROW(items().moveItem(worn, 201), GameError);
    EXPECT_THROW(items().moveItem(99, 1), GameError);
}

TEST_F(ItemsTest, WhatAnItemAddsReadsAsAPlayerExpects) {
    const Item& item = give({{RAGEVELL_SECONDS, 44}});
    // The square root of 44 is 6.63, and the skill's own 30 seconds grow to 36.63.
    EXPECT_THAT(item.getStatsText(), HasSubstr("+6.63 Levels to Card 24\n<font color='#AAAAAA'> (+6.63% bonus)"));
    EXPECT_EQ(user().getSkillDescription(ActionBar::RAGEVELL), "+100% DPS for 36.63 seconds.");

    setAncient(24, 74e9);
    EXPECT_EQ(user().getSkillDescription(ActionBar::RAGEVELL), "+100% DPS for 74,000M seconds.");
    EXPECT_THAT(give({{RAGEVELL_SECONDS, 1}}).getStatsText(), HasSubstr("+1 Level to Card 24\n"));
}

TEST_F(ItemsTest, SalvageClearsTheJunkPileAndMakesRoomForItemsWithoutASlot) {
    // These and the next item fill all 200 slots, so the one after that is stored without a slot.
    for (int slot = 1; slot < Items::MAX_SLOTS; ++slot)
        give({{CUBIC, 4}});
    give({{CUBIC, 5}}, 7);
    const int waiting = give({{CUBIC, 1}}).uid;
    EXPECT_EQ(items().getSlotFromItem(waiting), std::nullopt);
    // Of the 200 slots, 4 are equipped and one holds the rarity 7 item worth 111. That leaves 195
    // common items at 20 each; the waiting item is not counted.
    EXPECT_EQ(items().getJunkPileSalvagePoints(), 195 * 20 + 111);

    items().salvageAllJunk();
    items().moveUnslottedItems();
    EXPECT_EQ(items().salvagePoints, 195 * 20 + 111);
    EXPECT_EQ(items().salvageLength(), 1);
    EXPECT_EQ(items().getSlotFromItem(waiting), 5);
    // 201 items were added before, and salvaging does not free their uids.
    EXPECT_EQ(give({{CUBIC, 1}}).uid, 202);
}

TEST_F(ItemsTest, AnUpgradeAddsAPointToEveryBonusAtADoublingPrice) {
    Item& item = give({{QUADRATIC, 4}, {LINEAR_GOLD, 2}, {CUBIC, 1}});
    EXPECT_THAT(item.getUpgradeData().newStatsText, HasSubstr("+2.24 Levels to Card 19"));
    EXPECT_EQ(item.getUpgradeData().newLevelText, "Common\nLevel 10\n\n");
    // The price doubles underneath and is rounded up to whole points, so 4 is followed by 7 and
    // not 8. A new offer is fetched each time because it describes only the next step.
    for (const double cost : {2, 4, 7, 13, 26}) {
        const ItemUpgrade offer = item.getUpgradeData();
        EXPECT_EQ(offer.upgradeCost, cost);
        item.upgrade(offer);
    }
    // Each upgrade adds one point to all three bonuses and so 3 to the level: 7 + 5 * 3 = 22.
    EXPECT_EQ(summary(item), "level 22, rarity 1, ring, 2:9, 22:7, 3:6");
    EXPECT_EQ(item.bonuses[0].levels, BigNumber(3));

    setCell("itemBonusTypes", CUBIC, "scaling", "wobbly");
    EXPECT_THROW(item.getUpgradeData(), GameError);
}

TEST_F(ItemsTest, AnOldItemGetsPointsUpToItsLevelOrItsCaps) {
    // At level 10 the 9 and 3 points are too many, so the first bonus drops to 10 - 3 = 7. At
    // level 50 there is room, but 9 is not raised.
    for (const auto& [level, points] : std::map<double, double>{{10, 7}, {50, 9}}) {
        Item& item = give({{QUADRATIC, 9}, {LINEAR_GOLD, 3}});
        item.level = level;
        item.migrateItem();
        EXPECT_EQ(item.bonuses[0].points, points);
        EXPECT_EQ(item.bonuses[1].points, 3);
    }
}

TEST_F(ItemsTest, TheBonusItemWaitsOutsideBossZonesOncePerAscension) {
    EXPECT_EQ(items().getBonusItemZone(), Items::NO_ZONE);
    user().numWorldResets = 1;

    struct Case {
        int bestZone, startingZone, lowest, highest;
    };
    for (const Case& c : {Case{150, 0, 99, 101}, {250, 200, 201, 249}, {0, 115, 116, 116}}) {
        user().highestFinishedZonePersist = c.bestZone;
        setAncient(30, c.startingZone);
        std::set<int> zones;
        // With 40 possible zones in the widest case, 400 draws make it all but certain that both
        // ends of the range turn up.
        for (int ascension = 0; ascension < 400; ++ascension) {
            items().onAscend();
            const int zone = items().getBonusItemZone();
            // Asking again must not draw again; the zone stays fixed until the next ascension.
            ASSERT_EQ(items().getBonusItemZone(), zone);
            ASSERT_NE(zone % 5, 0);
            zones.insert(zone);
        }
        EXPECT_EQ(*zones.begin(), c.lowest);
        EXPECT_EQ(*zones.rbegin(), c.highest);
    }
    items().onGetAscensionItem();
    EXPECT_EQ(items().getBonusItemZone(), Items::NO_ZONE);
}

}  // namespace
}  // namespace ostrevan
