#include "core/numbers/BigNumber.h"
#include "core/text/Formatters.h"
#include "gamelib/battle/BattleManager.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/save/SaveText.h"
#include "models/skills/ActionBar.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/popups/PopupManager.h"

#include <string>

namespace ostrevan {

namespace {

std::string nameOf(Device device) {
    return device == Device::Android ? "tall" : "short";
}

}  // namespace

/// Plays on both screen heights, for the layouts must fit each.
class HeroesPlay : public testing::TestWithParam<Device>, public PlayedGame {
public:
    HeroesPlay() : PlayedGame(GetParam()) {}

    void shot(const std::string& name) { saveShot(name + "_" + nameOf(GetParam())); }

    Hero& brannoc() { return user().heroCollection->getById(1); }

    /// The row's parts, while the heroes tab shows it.
    NodePtr rowPart(int heroId, std::string_view part) {
        const auto row = std::dynamic_pointer_cast<Sprite>(findNode("hero" + std::to_string(heroId)));
        return row ? row->find<Node>(part) : nullptr;
    }
    std::string rowText(int heroId, std::string_view part) {
        const auto field = std::dynamic_pointer_cast<TextField>(rowPart(heroId, part));
        return field ? field->text() : "(none)";
    }
    void tapLevelButton(int heroId) {
        const NodePtr button = rowPart(heroId, "actionButton");
        ASSERT_TRUE(button) << "hero " << heroId << " has no button on screen";
        tap(button);
        stepFrames();
    }

    void openHeroesTab() {
        tapNode("tab0");
        advance(500);  // the slide, and the first refresh
        ASSERT_TRUE(findNode("heroPanel"));
    }

    PopupManager& popups() { return ui().popupManager(); }
};

INSTANTIATE_TEST_SUITE_P(BothHeights, HeroesPlay, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(HeroesPlay, ANewPlayerHiresBrannocAndLevelsHimUp) {
    launch();
    shot("battle");
    // The heroes tab calls for attention at the first kill with gold enough for a hire.
    tapMonsterUntil([&] { return findNode("mark") != nullptr; });
    ASSERT_TRUE(user().gold.gte(brannoc().currentCost()));
    shot("heroes_badge");

    openHeroesTab();
    EXPECT_FALSE(findNode("mark")) << "opening the tab answers its badge";
    EXPECT_EQ(rowText(1, "label"), "HIRE");
    EXPECT_FALSE(findNode("hero3")) << "only the next hero to unlock is listed beyond the hired ones";
    EXPECT_TRUE(findNode("tutorialArrow"));
    shot("heroes_tab_first_hire");

    tapLevelButton(1);
    EXPECT_EQ(brannoc().level, 1);
    advance(300);
    EXPECT_EQ(rowText(1, "level"), "Lvl 1");
    EXPECT_EQ(rowText(1, "label").substr(0, 6), "LVL UP");

    // A tap on the tab of the open panel closes it, and no tab is left selected.
    tapNode("tab0");
    advance(300);
    EXPECT_FALSE(findNode("heroPanel"));
    EXPECT_FALSE(ui().battleUI().mainPanel().currentTab());
}

TEST_P(HeroesPlay, TheQuantityToggleBuysTenTwentyFiveAndAHundredLevelsOrNothing) {
    launch();
    user().gold = BigNumber("1e9");  // a rich player, who can afford every quantity but the largest
    openHeroesTab();
    tapLevelButton(1);
    ASSERT_EQ(brannoc().level, 1);

    struct Step {
        std::string label;
        int levelsBought;
    };
    for (const auto& [label, levelsBought] : {Step{"x10", 10}, Step{"x25", 25}, Step{"x100", 100}}) {
        tapNode("quantityButton");
        advance(100);
        EXPECT_EQ(rowText(1, "label"), label);
        const int before = brannoc().level;
        const BigNumber cost = brannoc().getCostUpToLevel(before + levelsBought);
        const BigNumber goldBefore = user().gold;
        tapLevelButton(1);
        EXPECT_EQ(brannoc().level, before + levelsBought) << label;
        EXPECT_EQ(goldBefore.subtract(cost).toString(), user().gold.toString()) << label;
    }
    shot("heroes_tab_by_hundred");

    // x1000 costs more than the player has: the button greys and a tap buys nothing.
    tapNode("quantityButton");
    advance(100);
    EXPECT_EQ(rowText(1, "label"), "x1000");
    const int before = brannoc().level;
    tapLevelButton(1);
    EXPECT_EQ(brannoc().level, before);

    tapNode("quantityButton");
    advance(100);
    EXPECT_EQ(rowText(1, "label").substr(0, 6), "LVL UP") << "the cycle comes back to single levels";
}

TEST_P(HeroesPlay, ACheaperHeroLevelShowsAtOnceOnTheRow) {
    launch();
    user().gold = BigNumber("1000");
    openHeroesTab();
    tapLevelButton(1);
    tapNode("quantityButton");  // x10, whose price is worth caching
    advance(100);
    const std::string fullPrice = rowText(1, "cost");

    // An ancient that lowers the price of hero levels comes in without any level changing.
    user().heroSouls = BigNumber("1e6");
    user().ancients->purchaseAncient(11);
    user().ancients->getAncient(11).levelAncient(BigNumber(10));
    user().attributes().recalculate();
    advance(300);
    EXPECT_NE(rowText(1, "cost"), fullPrice);
    EXPECT_EQ(rowText(1, "cost"), shortenNumber(brannoc().getCostUpToLevel(brannoc().level + 10)));
}

TEST_P(HeroesPlay, AResetRebuildsTheHeroesPanelWithNoTabSelected) {
    launch();
    const std::string freshRecord = SaveText::exportRecord(user());
    user().gold = BigNumber("1e6");
    openHeroesTab();
    tapLevelButton(1);
    tapNode("quantityButton");

    SaveText::importRecord(user(), freshRecord);  // as when another record is adopted
    advance(1000);
    EXPECT_FALSE(ui().battleUI().mainPanel().currentTab());
    EXPECT_FALSE(findNode("heroPanel"));

    openHeroesTab();
    EXPECT_EQ(rowText(1, "label"), "HIRE") << "the rows show the record after the reset, at a quantity of one";
    EXPECT_EQ(brannoc().level, 0);
}

TEST_P(HeroesPlay, TheTabBarOffersOnlyTabsThatOpenSomething) {
    launch();
    // The skills tab is always there; the shop and the cards wait for Voskites and Tessarins.
    ASSERT_TRUE(findNode("tab1"));
    for (const char* tab : {"tab2", "tab3", "tab4", "tab5"})
        EXPECT_FALSE(findNode(tab)) << tab;
    // Neither do the side buttons of screens that this build has not got.
    for (const char* button : {"itemsButton", "clanButton"})
        EXPECT_FALSE(findNode(button)) << button;
    ASSERT_TRUE(findNode("tab0"));
    // The bar lies on the bottom edge of either screen.
    EXPECT_NEAR(findNode("underBar")->globalBounds().bottom(), stage().height(), 1);
}

TEST_P(HeroesPlay, ATapOnAHudButtonDoesNotAlsoHitTheMonster) {
    launch();
    user().rubies = 5;  // the ad buttons are offered to players who know the premium currency
    advance(1000);
    const NodePtr adButton = findNode("mainScreenAdButton");
    ASSERT_TRUE(adButton);
    shot("hud_with_ad_button");
    const double clicks = user().totalClicks;
    tap(adButton);
    advance(100);
    EXPECT_EQ(user().totalClicks, clicks);
    EXPECT_TRUE(popups().getPopup("adsPrompt"));
    shot("ads_prompt");

    pressKey(Key::BACK);
    EXPECT_FALSE(popups().hasPopups());
    tapMonster();
    EXPECT_EQ(user().totalClicks, clicks + 1);
}

TEST_P(HeroesPlay, MessagesAndQuestionsAnswerTheirButtonsAndTheBackKey) {
    launch();
    int okays = 0;
    popups().showMessage(
        "Your adventurers found a chest.", [&] { ++okays; }, "Get More");
    advance(100);
    shot("message");
    tapText("Get More");
    EXPECT_EQ(okays, 1);
    EXPECT_FALSE(popups().hasPopups());

    popups().showMessage("Back closes me without a word.", [&] { ++okays; });
    pressKey(Key::BACK);
    EXPECT_EQ(okays, 1);
    EXPECT_FALSE(popups().hasPopups());

    // One that cannot be closed runs its callback and stays, with no close button; the back key still closes it.
    popups().showMessage(
        "Wait for the server.", [&] { ++okays; }, {}, true);
    stepFrames();
    EXPECT_FALSE(findNode("closeButton"));
    tapText("Okay");
    EXPECT_EQ(okays, 2);
    EXPECT_TRUE(popups().isMessageOpen());
    pressKey(Key::BACK);
    EXPECT_FALSE(popups().hasPopups());
    EXPECT_EQ(okays, 2);

    int yes = 0;
    int no = 0;
    popups().showConfirmation(
        "Spend it all?", [&] { ++yes; }, [&] { ++no; });
    advance(100);
    shot("confirmation");
    popups().showConfirmation("A second question is refused.", [&] { yes += 10; });
    tapText("No");
    EXPECT_EQ(std::pair(yes, no), std::pair(0, 1));
    popups().showConfirmation(
        "Spend it all?", [&] { ++yes; }, [&] { ++no; });
    tapText("Yes");
    EXPECT_EQ(std::pair(yes, no), std::pair(1, 1));
    popups().showConfirmation(
        "Spend it all?", [&] { ++yes; }, [&] { ++no; });
    pressKey(Key::BACK);
    EXPECT_EQ(std::pair(yes, no), std::pair(1, 2));

    // With nothing open, the back key asks whether to leave.
    pressKey(Key::BACK);
    advance(100);
    EXPECT_TRUE(findText("Would you like to exit the game?"));
    shot("exit_question");
    tapText("No");
    EXPECT_FALSE(popups().hasPopups());
}

TEST_P(HeroesPlay, TheWelcomeReportAndTheHintsWithTheirHelp) {
    launch();
    popups().showWelcomeScreen(
        "Welcome Back!  While you were away, your adventurers beat <font color='#ff9933'>12</font> Levels gaining "
        "<font color='#ff9933'>3.4K</font> Drell and <font color='#ff9933'>0</font> Tessarins!");
    advance(100);
    shot("welcome");
    tapText("OKAY");
    EXPECT_FALSE(popups().hasPopups());

    ASSERT_EQ(user().persistentVars->getVariable("showLevel100Help"), true);
    popups().showLevel100Hint();
    advance(500);
    EXPECT_FALSE(findText("Advanced Help")) << "the link waits a second, so that a tapping finger misses it";
    advance(700);
    shot("hint");
    tapText("Do not show this again.");
    EXPECT_EQ(user().persistentVars->getVariable("showLevel100Help"), false);
    tapText("Advanced Help");
    EXPECT_FALSE(popups().getPopup("hint"));
    ASSERT_TRUE(popups().getPopup("adsHolder"));
    advance(100);
    shot("advanced_help");
    pressKey(Key::BACK);
    EXPECT_FALSE(popups().hasPopups());

    popups().showLevel100Hint();
    EXPECT_FALSE(popups().getPopup("hint")) << "a hint switched off stays away";

    // A hint without the link never shows it.
    popups().showGildedHeroHelp();
    advance(2000);
    ASSERT_TRUE(popups().getPopup("hint"));
    EXPECT_FALSE(findText("Advanced Help"));
    pressKey(Key::BACK);
    EXPECT_FALSE(popups().hasPopups());
}

TEST_P(HeroesPlay, AVeteranSeesTheBossTimerTheSoulsAndTheWholeList) {
    launch();
    user().gold = BigNumber("1e40");
    user().heroSouls = BigNumber("1234");
    user().numWorldResets = 2;
    user().highestFinishedZone = user().highestFinishedZonePersist = 60;
    user().zoneManager().setCurZoneByHeight(5);
    advance(1000);
    EXPECT_TRUE(findNode("progressionButton"));
    EXPECT_TRUE(findNode("souls"));
    const auto timer = std::dynamic_pointer_cast<TextField>(findNode("timeLeft"));
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->text().ends_with(" sec")) << timer->text();
    shot("veteran_boss");
    tapNode("progressionButton");
    shot("progression_tooltip");
    tapNode("progressionButton");  // back to farming, and the next touch closed the first explanation
    EXPECT_FALSE(user().progressMode);

    openHeroesTab();
    tapLevelButton(1);
    advance(3000);  // the heroes in view unlock, and the next one shows
    EXPECT_TRUE(findNode("hero3"));
    shot("veteran_heroes_tab");

    // Every hero is affordable, so each second lists one more until the last.
    const auto buyAllInView = [&] {
        const NodePtr button = findNode("buyAllButton");
        return button && button->globalBounds().bottom() <= stage().height() - 60 + 0.5;  // resting on the tab bar
    };
    for (int flick = 0; flick < 80 && !buyAllInView(); ++flick) {
        drag({320, stage().height() - 120}, {320, stage().height() - 330}, 100);
        advance(1000);
    }
    EXPECT_TRUE(buyAllInView()) << "from the second ascension on, below the last hero listed";
    shot("veteran_heroes_tab_end");
}

}  // namespace ostrevan

namespace ostrevan {

TEST_P(HeroesPlay, ATapOnTheTopBarOpensTheSymbolsWithoutASoundOrABounce) {
    launch();
    advance(1000);
    int taps = 0;
    const Connection listening = Audio::instance().started.connect([&](const Sound& sound) {
        if (sound.name() == "button") ++taps;
    });
    const NodePtr bar = findNode("topBar");
    ASSERT_TRUE(bar);
    tap(bar);
    stepFrames(6);
    EXPECT_TRUE(ui().gpuUI().getPopup("symbols"));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(bar->scaleX(), 1);

    tapNode("closeButton");  // an ordinary button, to show that the sound is heard
    EXPECT_EQ(taps, 1);
}

/// A press that drags a list far enough to move it, within a tap's slop, then lets go.
TEST_P(HeroesPlay, ADragOnAListsRowIsNoTapButATapStillIs) {
    launch();
    UserData& player = user();
    player.gold = BigNumber(1e6);
    player.rubies = 1000;
    for (const Skill& skill : ActionBar::skills())
        player.unlockSkill(skill.id);
    advance(1000);
    const auto dragOn = [&](const NodePtr& node) {
        const Point from = centerOf(node);
        drag(from, from + Point{0, -15}, 150);
        advance(1000);
    };

    openHeroesTab();
    // Where the row's info tap listens: left of the button, over the hero's name.
    const NodePtr name = rowPart(1, "damage");
    ASSERT_TRUE(name);
    dragOn(name);
    EXPECT_FALSE(popups().getPopup("heroInfo")) << "a drag on a hero's row";
    tap(name);
    stepFrames();
    EXPECT_TRUE(popups().getPopup("heroInfo")) << "a tap on the same place";
    pressKey(Key::BACK);

    dragOn(rowPart(1, "actionButton"));
    EXPECT_EQ(brannoc().level, 0) << "a drag on the hire button";
    tapLevelButton(1);
    EXPECT_EQ(brannoc().level, 1);

    tapNode("tab1");
    advance(500);
    dragOn(findNode("skill1"));
    EXPECT_EQ(player.getSkillCooldown(1), 0) << "a drag on a skill";
    tapNode("skill1");
    EXPECT_GT(player.getSkillCooldown(1), 0);

    tapNode("tab2");
    advance(500);
    const auto useButton = [&] {
        const auto row = std::dynamic_pointer_cast<Sprite>(findNode("shopItem6"));
        return row ? row->find<Node>("actionButton") : nullptr;
    };
    ASSERT_TRUE(useButton());
    dragOn(useButton());
    EXPECT_FALSE(popups().hasPopups()) << "a drag on a shop row's USE";
    tap(useButton());
    stepFrames();
    EXPECT_TRUE(popups().hasPopups());
    popups().clear();
    advance(1000);

    // The lists of the classic layer, whose rows are clicked rather than tapped
    brannoc().level = 10;
    popups().showHeroInfo(1);
    advance(1000);
    const auto buyButton = [&] {
        return popups().getPopup("heroInfo")->display()->child<Sprite>("upgrade1")->child("buyButton");
    };
    dragOn(buyButton());
    EXPECT_FALSE(player.hasUpgrade(1)) << "a drag on an upgrade's buy button";
    tap(buyButton());
    stepFrames();
    EXPECT_TRUE(player.hasUpgrade(1));
    popups().clear();
    advance(1000);

    popups().showLanguageScreen();
    advance(1000);
    dragOn(findNode("flag_en-us"));
    EXPECT_TRUE(popups().getPopup("language")) << "a drag on a language's flag";
    tapNode("flag_en-us");
    advance(1000);
    EXPECT_FALSE(popups().getPopup("language"));
}

}  // namespace ostrevan
