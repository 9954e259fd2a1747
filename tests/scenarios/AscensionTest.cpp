/*
 * Plays the hero page and the ascension through the whole game: buying upgrades, the milestone
 * lines, the question before ascending, and what survives it. HeroPages launches the game, sets up
 * a rich late-game player by writing the models directly, and then works through the popups by
 * tapping as a player would. The tests read the models for the outcome and the scene for what is
 * shown. One test also carries extreme numbers through a save and a restart.
 */
#include "app/SkarvinMain.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Formatters.h"
#include "framework/console/Console.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "models/items/Items.h"
#include "models/save/SaveManager.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/io/LocalStore.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/popups/HeroInfoScreen.h"
#include "ui/popups/PopupManager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace ostrevan {
namespace {

/// Fails on every member, at any depth, that the second document lacks, gained or holds otherwise.
void expectSameDocument(const Json& first, const Json& second, const std::string& path = "") {
    // Only objects are walked; arrays and plain values are compared whole, with the path naming
    // where they differ.
    if (!first.is_object() || !second.is_object()) {
        EXPECT_EQ(first, second) << path;
        return;
    }
    for (const auto& [key, value] : first.items()) {
        if (!second.contains(key))
            ADD_FAILURE() << path + key << " vanished";
        else
            expectSameDocument(value, second.at(key), path + key + ".");
    }
    // The loop above has compared the shared members, so only those new in the second document
    // remain to be reported.
    for (const auto& [key, value] : second.items())
        if (!first.contains(key)) ADD_FAILURE() << path + key << " appeared";
}

class HeroPages : public Play {
protected:
    /// A player far enough on to ascend: Solvarra (hero 20) can sell the last upgrade.
    void arrangeLateGame() {
        game().console().processInput("goto 120");
        for (int id = 1; id <= 20; ++id)
            user().heroCollection->getById(id).level = 150;
        user().gold = BigNumber("1e40");
        // The levels were written straight into the heroes, so the values derived from them have
        // to be worked out again.
        user().attributes().recalculate();
    }

    Popup* popup(std::string_view uid) { return ui().popupManager().getPopup(uid); }

    // The hero page must be open and show this upgrade, since neither the popup nor the row is
    // checked for null.
    NodePtr buyButtonOf(int upgradeId) {
        const auto row = popup("heroInfo")->display()->child<Sprite>("upgrade" + std::to_string(upgradeId));
        return row->child("buyButton");
    }

    // A failed assertion here leaves only this helper; the test that called it goes on.
    void openHeroPage(int heroId) {
        ui().popupManager().showHeroInfo(heroId);
        stepFrames();
        ASSERT_TRUE(popup("heroInfo"));
    }
};

TEST_F(HeroPages, ARowsPortraitOpensThePageAndBuyingAnUpgradePaysForIt) {
    launch();
    tapMonsterUntil([&] { return user().gold.gteN(200); });
    tapNode("tab0");
    stepFrames(30);
    tapNode("hero1");
    stepFrames();
    ASSERT_TRUE(popup("heroInfo"));
    saveShot("hero_info_early");

    // Too poor: the tap buys nothing.
    user().gold = BigNumber(0);
    user().heroCollection->getById(1).level = 10;
    // Closes the page opened earlier, so that the next one is built with the new level and no
    // gold.
    ui().popupManager().clear();
    openHeroPage(1);
    tap(buyButtonOf(1));
    EXPECT_FALSE(user().hasUpgrade(1));

    user().gold = BigNumber("1e6");
    tap(buyButtonOf(1));
    EXPECT_TRUE(user().hasUpgrade(1));
    EXPECT_FALSE(buyButtonOf(1)->visible());
    EXPECT_TRUE(user().gold.lt(BigNumber("1e6")));
}

TEST_F(HeroPages, ABuyButtonStaysGreyUntilTheGoldArrives) {
    launch();
    user().heroCollection->getById(1).level = 10;
    const Upgrade& upgrade = *StaticDataWrapper::instance().getUpgradesByHeroId(1).front();
    // One short of the price, the closest case in which the purchase must still fail.
    user().gold = BigNumber(upgrade.cost() - 1);
    openHeroPage(1);
    const NodePtr buy = buyButtonOf(upgrade.id);
    EXPECT_NE(buy->colorTransform(), ColorTransform()) << "greyed as soon as the page opens";
    tap(buy);
    EXPECT_FALSE(user().hasUpgrade(upgrade.id));
    EXPECT_EQ(user().gold.toFloat(), upgrade.cost() - 1);

    user().gold = BigNumber(upgrade.cost());
    // The page stays open, so the button has to notice the new gold by itself.
    stepFrames(70);
    EXPECT_EQ(buy->colorTransform(), ColorTransform()) << "cleared within a second";
}

TEST_F(HeroPages, TheLateGameLinesNameTheNextTwoMilestones) {
    launch();
    Hero& hero = user().heroCollection->getById(2);
    struct Case {
        int level;
        int lines;
    };
    // Milestones lie 25 levels apart and end at 4100: the lines begin at 175, level 4075 has just
    // one milestone ahead, and 4100 has none.
    for (const auto [level, lines] : std::initializer_list<Case>{{174, 0}, {175, 2}, {200, 2}, {4075, 1}, {4100, 0}}) {
        hero.level = level;
        const std::string text = HeroInfoScreen::getDamageBonusText(hero);
        // Lines are joined by newlines, so there is one more line than newlines, except that an
        // empty text has none.
        const auto count = text.empty() ? 0 : 1 + std::ranges::count(text, '\n');
        EXPECT_EQ(count, lines) << level;
    }
    hero.level = 200;
    // A hero standing on a milestone is told of the next one, not of the one just reached.
    EXPECT_NE(HeroInfoScreen::getDamageBonusText(hero).find("level 225"), std::string::npos);

    // The factors themselves, read from the hero's own row of the table.
    const auto line = [](const char* factor, int level) {
        return StringFormatter::colorize(factor, "#FF3333") + " damage at level " + std::to_string(level);
    };
    struct Factors {
        int heroId;
        int level;
        std::string text;
    };
    // The factor depends on both hero and level: hero 2 gets 10x at 1000 but 4x at 1025, hero 27
    // gets 5x where hero 26 gets 4x, and hero 41 has no lines at all.
    for (const auto& [heroId, level, text] : std::initializer_list<Factors>{
             {2, 975, line("10x", 1000) + "\n" + line("4x", 1025)},
             {27, 500, line("5x", 525) + "\n" + line("5x", 550)},
             {26, 500, line("4x", 525) + "\n" + line("4x", 550)},
             {41, 500, ""},
         }) {
        Hero* other = user().heroCollection->findById(heroId);
        // A missing hero is reported and skipped, so that the remaining rows are still checked.
        if (!other) {
            ADD_FAILURE() << "no hero " << heroId;
            continue;
        }
        other->level = level;
        EXPECT_EQ(HeroInfoScreen::getDamageBonusText(*other), text) << heroId << " at " << level;
    }
    EXPECT_EQ(HeroInfoScreen::getDamageBonusText(user().heroCollection->getById(1)), "");
}

TEST_F(HeroPages, AscendingFromThePageKeepsTheVoskitesAndPaysTheSouls) {
    launch();
    arrangeLateGame();
    user().rubies = 77;
    user().heroCollection->getById(5).epicLevel = 2;
    const BigNumber before = user().heroSouls;
    // Read before ascending, because the heroes' levels and the zone are reset by it.
    const BigNumber souls = user().getAscensionHeroSouls();
    openHeroPage(20);
    saveShot("hero_info_late");

    tap(buyButtonOf(Upgrade::ASCENSION_ID));
    stepFrames();
    ASSERT_TRUE(popup("ascend"));
    // The question opens over the page, which has to stay so that "No" leads back to it.
    ASSERT_TRUE(popup("heroInfo"));
    saveShot("ascension_question");

    // No first: nothing changes.
    tapText("No");
    EXPECT_FALSE(popup("ascend"));
    EXPECT_EQ(user().heroCollection->getById(20).level, 150);

    tap(buyButtonOf(Upgrade::ASCENSION_ID));
    stepFrames();
    tapText("Yes");
    stepFrames();
    EXPECT_FALSE(ui().popupManager().hasPopups());
    EXPECT_EQ(user().heroSouls.toString(), before.add(souls).toString());
    EXPECT_EQ(user().rubies, 77);
    EXPECT_EQ(user().heroCollection->getById(5).epicLevel, 2);
    EXPECT_EQ(user().heroCollection->getById(20).level, 0);
    EXPECT_EQ(user().currentZoneHeight, 1);
}

TEST_F(HeroPages, ATranscendPastTheLargestRealIsSavedAndLoadedWhole) {
    launch();
    arrangeLateGame();
    user().gold = BigNumber("1e400");
    // The factor that lifts the present attack to 1e419; it is applied to each hero, which scales
    // their sum by the same amount. A double ends near 1.8e308, so neither this nor the gold of
    // 1e400 fits in one.
    const BigNumber factor = BigNumber("1e419").divide(user().attributes().currentAttack());
    for (const auto& [uid, hero] : user().heroCollection->heroes)
        hero->damageMultiplier.timesEquals(factor);
    user().attributes().recalculate();
    ASSERT_EQ(user().attributes().currentAttack().power, 419);

    openHeroPage(20);
    tap(buyButtonOf(Upgrade::ASCENSION_ID));
    stepFrames();
    tapText("Yes");
    stepFrames();
    ASSERT_EQ(user().numWorldResets, 1) << "transcended";
    constexpr double LARGEST = std::numeric_limits<double>::max();
    // Values too large for a double stop at its maximum instead of becoming infinite, which JSON
    // has no number for.
    EXPECT_EQ(user().goldSacrificedInWorldResets, LARGEST);
    EXPECT_EQ(user().dpsSacrificedInWorldResets, LARGEST);
    // 0.05 times 419 is 20.95. Had the power been taken of the capped value, the result would be
    // only about 15.4.
    EXPECT_NEAR(std::log10(user().worldGoldBonus), 0.05 * 419, 0.01) << "the damage to the power 0.05, not past it";
    // Kept to be compared exactly after the restart, where a rounded copy in the save would show.
    const double bonus = user().worldGoldBonus;

    // Leaving saves; the game reads that save back as it would at the next start, and writing it again must give
    // the very same document.
    goToBackground();
    const std::string saved = asText(member(StoreSlot("OstrevanSO").read(), "json"));
    expectSameDocument(parseJson(saved), parseJson(SaveManager::readRecord(saved)->toJson()));

    quit();
    // The second launch starts from a fresh runtime, so these values can only come from the save.
    restartRuntime();
    launch();
    EXPECT_EQ(user().goldSacrificedInWorldResets, LARGEST);
    EXPECT_EQ(user().dpsSacrificedInWorldResets, LARGEST);
    EXPECT_EQ(user().worldGoldBonus, bonus);
}

TEST_F(HeroPages, TheFloatersAndMessagesOfTheOldWorldGoWithIt) {
    launch();
    arrangeLateGame();
    // The last kill of a zone, and a reward, just before the player transcends.
    user().highestFinishedZone = 119;
    Zone& zone = *user().zoneManager().curZone();
    // Stops one short of the goal, so that the single kill below completes the zone.
    while (zone.progress() + 1 < zone.progressGoal())
        zone.incrProgress();
    // With a life of 1, one tap is enough to kill it.
    battle().curMonster()->setCurLife(1);
    tapMonster();
    battle().view().showMessage({.position = {320, 350}, .text = "+1 Voskite!"});
    stepFrames(10);
    ASSERT_TRUE(findText("Zone Complete!"));
    ASSERT_TRUE(findText("+1 Voskite!"));

    openHeroPage(20);
    battle().gpuEffects().showGoldGain({320, 500}, BigNumber(35579));
    // Holding the node keeps it readable after the world that owned it has been replaced.
    const auto floaters = std::dynamic_pointer_cast<Sprite>(findNode("floaters"));
    ASSERT_TRUE(floaters);
    // There must be something to clear, or the check for 0 at the end would prove nothing.
    ASSERT_GT(floaters->numChildren(), 0);

    tap(buyButtonOf(Upgrade::ASCENSION_ID));
    stepFrames();
    tapText("Yes");
    stepFrames();
    ASSERT_EQ(user().currentZoneHeight, 1) << "transcended";
    EXPECT_EQ(floaters->numChildren(), 0);
    EXPECT_FALSE(findText("Zone Complete!"));
    EXPECT_FALSE(findText("+1 Voskite!"));
    EXPECT_EQ(ui().battleUI().effectsCanvas()->numChildren(), 0) << "nothing else of the old world is left either";
}

TEST_F(HeroPages, AJunkPileStopsTheAscensionWithTheSalvageMessage) {
    launch();
    arrangeLateGame();
    Items& items = *user().items;
    // Items are added until one no longer fits elsewhere and lands in the junk pile, whatever the
    // room before that.
    while (items.salvageLength() == 0)
        items.addItem(items.getNextAscensionItem());
    openHeroPage(20);
    tap(buyButtonOf(Upgrade::ASCENSION_ID));
    stepFrames();
    EXPECT_FALSE(popup("ascend"));
    EXPECT_TRUE(findText("You must salvage all equipments in your Junk Pile in order to transcend."));
    EXPECT_TRUE(popup("heroInfo"));
    EXPECT_FALSE(user().hasUpgrade(Upgrade::ASCENSION_ID));
}

TEST_F(HeroPages, YesOnTheAscensionQuestionDoesNothingOnceTheGoldIsGone) {
    launch();
    arrangeLateGame();
    ui().popupManager().showAscensionScreen();
    stepFrames();
    // The gold goes while the question is open, so the price has to be checked again on "Yes" and
    // not only when asking.
    user().gold = BigNumber(0);
    tapText("Yes");
    EXPECT_FALSE(popup("ascend"));
    EXPECT_EQ(user().heroCollection->getById(20).level, 150);
}

TEST_F(HeroPages, TheAscensionQuestionSurvivesTheBackKeyAResetAndADoubleTap) {
    launch();
    arrangeLateGame();
    ui().popupManager().showAscensionScreen();
    stepFrames();
    pressKey(Key::BACK);
    EXPECT_FALSE(popup("ascend"));
    EXPECT_EQ(user().heroCollection->getById(20).level, 150);

    ui().popupManager().showAscensionScreen();
    // The world that the question was about goes, and with it the gold for the upgrade.
    resetThenDoubleTap("Yes");
    EXPECT_FALSE(popup("ascend"));
    // Neither of the two taps may ascend in the new world, which has not paid for it.
    EXPECT_EQ(user().numWorldResets, 0);
}

TEST_F(HeroPages, ThePageSurvivesTheBackKeyAResetAndADoubleTap) {
    launch();
    arrangeLateGame();
    openHeroPage(2);
    pressKey(Key::BACK);
    EXPECT_FALSE(popup("heroInfo"));

    openHeroPage(2);
    game().console().processInput("reset");
    // Leaves time for the reset and its closing of the page to finish.
    stepFrames(70);
    EXPECT_FALSE(popup("heroInfo"));

    // The reset took the levels and the gold, so the late game is arranged anew.
    arrangeLateGame();
    openHeroPage(2);
    const NodePtr buy = buyButtonOf(8);
    doubleTap(buy);
    // The second press arrives while the page may still be closing and must do no harm.
    pressKey(Key::BACK);
    pressKey(Key::BACK);
    stepFrames(70);
    EXPECT_FALSE(popup("heroInfo"));
}

}  // namespace
}  // namespace ostrevan
