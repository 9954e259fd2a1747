/*
 * Buys premium items in a launched game and checks the price paid and the change in the player's
 * record. Each purchase goes through the runtime and some frames before the rubies are compared,
 * and purchases within a test build on one another.
 */
#include "gamelib/rewards/PremiumItemManager.h"
#include "models/PremiumItem.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/skills/ActionBar.h"
#include "support/game/Play.h"

namespace ostrevan {

namespace {

class PremiumItems : public Play {
protected:
    void SetUp() override {
        launch();
        user().rubies = 1000;
    }

    /// Buys as the shop does, from a tap at the middle of the screen towards the gold counter.
    double buy(int id) {
        // The result is the drop in rubies, so the price is measured, not read from the item.
        const double before = user().rubies;
        const PremiumItem item(id);
        runtime().dispatch([&] {
            PremiumItemManager::instance().purchaseAndConsumeItem(item, Point{320, 600}, Point{68, 38});
        });
        stepFrames();
        return before - user().rubies;
    }
};

}  // namespace

TEST_F(PremiumItems, TheRefresherChargesForEachSkillThatItMakesReady) {
    for (const int skill : {1, 2, 3, 8}) {
        user().unlockSkill(skill);
        user().actionBar->onSkillClick(skill);
    }
    // With `true` the count leaves out the eighth skill, with `false` it takes it in. The price
    // therefore covers three of the four skills used, and the fourth is still cooling afterwards.
    ASSERT_EQ(user().numSkillsOnCooldown(true), 3);
    EXPECT_EQ(buy(PremiumItem::REFRESHER_ID), 3 * PremiumItem(PremiumItem::REFRESHER_ID).row().cost);
    EXPECT_EQ(user().numSkillsOnCooldown(true), 0);
    EXPECT_EQ(user().numSkillsOnCooldown(false), 1) << "the eighth skill keeps cooling down";
}

TEST_F(PremiumItems, EachItemChangesTheRecordForItsPrice) {
    // Souls raise damage only where there is some, so a hero is levelled and the attributes worked
    // out before the first reading.
    user().heroCollection->getById(2).level = 10;
    user().attributes().recalculate();
    const BigNumber soulless = user().attributes().currentAttack();
    const double resets = user().numWorldResets;
    EXPECT_EQ(buy(PremiumItemManager::SOULS_ID), PremiumItem(PremiumItemManager::SOULS_ID).row().cost);
    EXPECT_EQ(user().heroSouls.toString(), "7") << "below zone 100 no primal boss counts";
    // Buying the souls counts as a world reset.
    EXPECT_EQ(user().numWorldResets, resets + 1);
    EXPECT_TRUE(user().attributes().currentAttack().gt(soulless)) << "the new souls raise the damage at once";

    buy(PremiumItemManager::GOLD_ID);
    EXPECT_TRUE(user().gold.gteN(1000));

    // Read again, because the souls bought above have already raised the attack.
    const BigNumber attack = user().attributes().currentAttack();
    buy(PremiumItemManager::DAMAGE_ID);
    EXPECT_EQ(user().getRubyDamageMultiple(), 2);
    EXPECT_TRUE(user().attributes().currentAttack().gte(attack));

    buy(PremiumItemManager::GILDS_ID);
    EXPECT_EQ(user().purchasedGilds, 3);
}

// The gold amount must replace the %1% placeholder, with a comma between thousands.
TEST_F(PremiumItems, DescriptionsShowTheirLiveAmount) {
    const std::string gold = PremiumItemManager::instance().getDescription(PremiumItem(PremiumItemManager::GOLD_ID));
    EXPECT_EQ(gold.find("%1%"), std::string::npos);
    EXPECT_NE(gold.find("1,000"), std::string::npos) << gold;
}

}  // namespace ostrevan
