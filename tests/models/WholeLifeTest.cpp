/*
 * Plays one player from the first tap through an ascension and a transcension, with gold and souls
 * earned by the game's own rules. Progress alternates between spending gold on heroes and staying
 * away for simulated hours, each absence being a save, a clock move, a relaunch and a time lapse.
 * At three stages the saved generators are drawn from before and after a relaunch to show that
 * reloading does not change what comes next. Later stages use what earlier ones earned, so their
 * order cannot be changed.
 */
#include "core/time/ServerTimeKeeper.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"
#include "models/heroes/Upgrade.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/save/SaveManager.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "support/models/RulesTest.h"
#include "support/models/SampleRecords.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// One player, who is given nothing: all gold and all souls are earned.
class WholeLife : public RulesTest {
protected:
    // Fights monster after monster until the zone is complete. Each tap moves the clock by 100 ms
    // and deals the current click damage, and the reward is added before the kill is counted.
    void tapThroughZone(int level) {
        user().zoneManager().setCurZoneByHeight(level);
        const auto zone = user().zoneManager().curZone();
        while (!zone->isCompleted()) {
            const auto monster = zone->getNewMonster();
            for (; monster->isAlive(); monster->takeDamage(user().getClickDamage())) {
                jump(100);
                user().click(false);
            }
            user().addGold(user().getMonsterReward(*monster));
            user().killMonster(*monster);
            zone->incrProgress();
        }
        user().completeZone(*zone);
    }

    /// Quits, and comes back after `hours`.
    TimeLapseResult stayAway(double hours) {
        // Saving has to come before the clock moves, because it sets the stamp that the time away
        // is counted from. Saved afterwards, the absence would come out as zero hours.
        SaveManager::save();
        clock().advance(hours * 3'600'000);
        launch();
        return user().doTimeLapse((serverTime() - user().prevLoginTimestamp) / 3'600'000, false);
    }

    // Spends the gold first, so that each day away is played with the strongest heroes affordable.
    // The limit of 100 days turns a stalled player into a failure instead of an endless loop.
    // ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void idleUntilZone(int level) {
        for (int day = 0; user().highestFinishedZone < level; ++day) {
            ASSERT_LT(day, 100) << "stuck at zone " << user().highestFinishedZone;
            spendGoldOnHeroes(user());
            stayAway(24);
        }
    }

    /// Draws from every saved generator.
    static Json drawEverything() {
        UserData& player = user();
        Json draws;
        // Starts far beyond the zones played here, since zones already finished or asked about are
        // refused without a draw.
        for (int zone = 1005; zone < 1100; zone += 5)
            draws["primals"].push_back(player.isPrimalLevel(zone));
        draws["gilds"] = player.getRandomGoldenHeroes(5);
        draws["gildSource"] = player.epicRoller->rand();
        for (const auto& [id, ancient] : player.ancients->getAncientsToChooseFrom())
            draws["offer"].push_back(id);
        draws["itemZone"] = player.items->getBonusItemZone();
        const auto item = player.items->getNextAscensionItem(true);
        draws["item"] = {item->level, item->rarity, item->bonuses[0].type};
        for (const auto& [position, quest] : player.mercenaries->getNewQuests())
            draws["quests"].push_back(quest->toJson());
        draws["recruit"] = player.mercenaries->addRandomMercenary()->toJsonObject();
        draws["recruit"].erase("assetId");  // the portrait alone is left to plain chance
        return draws;
    }

    /// Leaves the record as it was.
    void expectReloadToDrawTheSame() {
        SaveManager::save();
        const Json draws = drawEverything();
        // Goes back to the save, so that the second round of draws starts from the same point as
        // the first. The last launch throws that round away too.
        launch();
        EXPECT_EQ(drawEverything(), draws);
        launch();
    }
};

TEST_F(WholeLife, FromTheFirstTapToTranscension) {
    // Taps pay for the first levels, and those for the first skill.
    for (int level = 1; level <= 4; ++level)
        tapThroughZone(level);
    spendGoldOnHeroes(user());
    EXPECT_TRUE(user().getClickDamage().gtN(1));
    ASSERT_NO_FATAL_FAILURE(idleUntilZone(30));
    EXPECT_TRUE(user().hasUpgrade(1));
    ASSERT_TRUE(user().isNewSkill(ActionBar::RAGEVELL));
    // Taken before the click, as the value to compare with. The doubled attack is read after a
    // relaunch, so the running skill must have been saved as well.
    const BigNumber dps = user().attributes().currentAttack();
    user().actionBar->onSkillClick(ActionBar::RAGEVELL);
    saveAndRelaunch();
    EXPECT_TRUE(isAbout(user().attributes().currentAttack(), dps.multiplyN(2)));
    EXPECT_EQ(user().numSkillsOnCooldown(), 1);

    // Beyond zone 100 lie souls and gilds, and the way to a new world.
    ASSERT_NO_FATAL_FAILURE(idleUntilZone(120));
    const int gilded = user().collectEpicHeroGift().at(0);
    // Noted before the ascension, which has to pay exactly this amount.
    const BigNumber souls = user().getAscensionHeroSouls();
    EXPECT_TRUE(souls.gteN(4));
    expectReloadToDrawTheSame();
    ASSERT_TRUE(user().canDoUpgrade(user().getAscensionUpgrade()));
    user().applyUpgrade(user().getAscensionUpgrade());
    saveAndRelaunch();
    EXPECT_EQ(user().heroSouls, souls);
    EXPECT_EQ(user().highestFinishedZone, 0);
    EXPECT_EQ(hero(gilded).epicLevel, 1);

    // The second world has ancients, equipment and mercenaries.
    user().ancients->purchaseAncient(5);
    EXPECT_TRUE(user().ancients->getAncient(5).levelAncient(1));
    user().mercenaries->recruitFreeMercenary();
    user().mercenaries->mercenaries.at(0)->startQuest(RewardType::Gold, 0, 1, 1, 1);
    stayAway(1);
    EXPECT_EQ(user().ancients->idleDpsPercent(), 50);
    // Fetched after stayAway(), whose relaunch loads the record anew; a reference taken earlier
    // could point into the player that was replaced.
    Mercenary& mercenary = *user().mercenaries->mercenaries.at(0);
    ASSERT_TRUE(mercenary.hasFinishedQuest());
    const BigNumber goldBeforeQuest = user().gold;
    mercenary.finishQuest();
    EXPECT_TRUE(user().gold.gt(goldBeforeQuest));
    expectReloadToDrawTheSame();
    // The second world has to get as far as the first did, by idling alone.
    ASSERT_NO_FATAL_FAILURE(idleUntilZone(user().highestFinishedZonePersist));
    EXPECT_NE(user().items->getItemInSlot(1), nullptr);
    // Ascends once more, so that the souls of the second world are in hand when the transcension
    // is priced.
    SaveManager::reset(true);

    // All of that is given up for outsiders, and play goes on.
    const double ancientSouls = user().getTranscensionAncientSouls();
    EXPECT_GE(ancientSouls, 4);
    user().applyUpgrade(Upgrade(Upgrade::ASCENSION2_ID));
    user().outsiders->upgradeOutsider(1);
    expectReloadToDrawTheSame();
    // One ancient soul went to the outsider on the line before the relaunches.
    EXPECT_EQ(user().ancientSouls, ancientSouls - 1);
    EXPECT_EQ(user().outsiders->idleBonus(), 50);
    // The quest count outlives both the ascension and the transcension, while the gilds are gone.
    EXPECT_EQ(user().goldQuestsCompleted, 1);
    EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), 0);
    EXPECT_GT(stayAway(1).zonesBeaten, 1);
}

}  // namespace
}  // namespace ostrevan
