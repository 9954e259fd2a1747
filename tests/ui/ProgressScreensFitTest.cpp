/*
 * Runs the progress screens once for each device and checks that they fit. A late game with huge
 * numbers makes the texts long, and one test repeats the check early in the game. Fixed texts are
 * measured by walking the display tree, while scrolled lists are dragged to their end and judged
 * by their last row. Each screen is also saved as a shot whose name carries the height.
 */
#include "app/SkarvinMain.h"
#include "core/numbers/BigNumber.h"
#include "framework/console/Console.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/popups/GildEntry.h"
#include "ui/popups/GildScreen.h"
#include "ui/popups/PopupManager.h"

#include <functional>

namespace ostrevan {
namespace {

/// Each screen of heroes, gilds and resets at a phone's height and at the desktop's, with late-game numbers.
class ProgressScreens : public testing::TestWithParam<Device>, public PlayedGame {
protected:
    // GetParam is static and already set when gtest builds the fixture, so the device can go
    // straight to PlayedGame.
    ProgressScreens() : PlayedGame(GetParam()) {}

    std::string shotName(std::string_view screen) const {
        // The suffix is the screen height of the device, so the shots of the two runs do not
        // overwrite each other.
        return std::string(screen) + (GetParam() == Device::Desktop ? "_853" : "_1136");
    }

    void arrangeLateGame() {
        launch();
        game().console().processInput("goto 120");
        // Gives every hero a long level and gild count, so whichever hero a screen shows has wide
        // numbers.
        for (const auto& [uid, hero] : user().heroCollection->heroes) {
            hero->level = 975;
            hero->epicLevel = 12345;
        }
        user().gold = BigNumber("1e120");
        user().highestGold = BigNumber("1e120");
        user().heroSouls = BigNumber("1.5e45");
        user().ancientSouls = 1234;
        user().ancientSoulsTotal = 1234;
        user().heroSoulsSacrificed = BigNumber("4.5e300");
        user().highestFinishedZonePersist = 4500;
        user().transcendent = true;
        user().purchasedGilds = 240;
        user().extraGildsAwarded = 36;
        // Must follow the changes above, since the attributes are computed from the state of the
        // user.
        user().attributes().recalculate();
        user().persistentVars->nextRatePromptTime = 1e15;  // the rate question would stand over the screens
        stepFrames();
    }

    /// No visible text of the tree reaches past the screen's sides, top or bottom. Scrolled lists are left to
    /// `expectScrollsToItsLastRow`.
    void expectTextsOnScreen(const NodePtr& root, std::string_view screen) {
        const double height = screenHeight();
        // A std::function rather than a plain lambda, because the walk calls itself by name for
        // the children.
        std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
            // Returning here skips the whole subtree, so a text inside a hidden parent is not
            // measured even if it is itself marked visible.
            if (!node->visible() || node->name() == "entryHolder" || node->name() == "list") return;
            if (const auto text = std::dynamic_pointer_cast<TextField>(node); text && !text->text().empty()) {
                // Global bounds include the position and scale of the parents, so they compare
                // directly with the screen's edges.
                const Rect box = text->globalBounds();
                // One unit of slack on each side absorbs fractions in the text bounds.
                EXPECT_GE(box.x, -1) << screen << ": " << text->text();
                EXPECT_LE(box.right(), SCREEN_WIDTH + 1) << screen << ": " << text->text();
                EXPECT_GE(box.y, -1) << screen << ": " << text->text();
                EXPECT_LE(box.bottom(), height + 1) << screen << ": " << text->text();
            }
            // Only sprites have children to descend into; for other nodes the walk ends here.
            if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node))
                for (const NodePtr& child : sprite->children())
                    walk(child);
        };
        walk(root);
    }

    /// Drags the list up until its last row has come fully into the window.
    void expectScrollsToItsLastRow(const NodePtr& lastRow, double windowBottom, std::string_view screen) {
        // Starts 100 above the window's bottom edge, so the drag begins inside the list. With a
        // bottom of 853 it runs from 753 up to 503.
        const double middle = windowBottom - 100;
        // Forty drags of 250 ask for 10000 units, meant to exceed the length of the list. There is
        // no early stop, so the list itself has to halt at its end.
        for (int drag = 0; drag < 40; ++drag) {
            this->drag({200, middle}, {200, middle - 250}, 200);  // on the texts, beside the buttons
            stepFrames(10);
        }
        EXPECT_LE(lastRow->globalBounds().bottom(), windowBottom + 1) << screen;
        // Together with the check above this puts the row inside the window; a list that ran on
        // past its end would leave the row above the top.
        EXPECT_GE(lastRow->globalBounds().y, 0) << screen;
    }

    // Null when no such popup is open; the tests dereference it right after opening one.
    Popup* popup(std::string_view uid) { return ui().popupManager().getPopup(uid); }
};

TEST_P(ProgressScreens, TheHeroPageFitsAndScrollsToItsLastUpgrade) {
    arrangeLateGame();
    ui().popupManager().showHeroInfo(20);
    stepFrames();
    saveShot(shotName("hero_info_late"));
    expectTextsOnScreen(popup("heroInfo")->display(), "hero info");
    // The walk above skips this holder by name, so its rows are checked by scrolling instead. The
    // last child is taken as the lowest row.
    const auto rows = popup("heroInfo")->display()->child<Sprite>("entryHolder");
    expectScrollsToItsLastRow(rows->children().back(), screenHeight(), "hero info");
    saveShot(shotName("hero_info_scrolled"));
}

TEST_P(ProgressScreens, TheResetQuestionsFit) {
    arrangeLateGame();
    ui().popupManager().showAscensionScreen();
    stepFrames();
    saveShot(shotName("ascension_late"));
    expectTextsOnScreen(popup("ascend")->display(), "ascension");
    // Clears the first question, so the second one stands alone in its shot.
    ui().popupManager().clear();

    ui().popupManager().showTranscensionScreen();
    stepFrames();
    saveShot(shotName("transcension_late"));
    expectTextsOnScreen(popup("transcend")->display(), "transcension");
}

TEST_P(ProgressScreens, TheGildScreenFitsAndScrollsToItsLastHero) {
    arrangeLateGame();
    ui().gpuUI().showGildScreen();
    stepFrames(10);
    saveShot(shotName("gild_screen_late"));
    const auto* screen = static_cast<GildScreen*>(ui().gpuUI().getPopup("gildScreen"));
    // The cast keeps a null pointer null, so this check still catches a screen that did not open.
    ASSERT_TRUE(screen);
    expectTextsOnScreen(ui().gpuUI().display(), "gild screen");
    // The window of this list ends 15 above the bottom of the screen.
    expectScrollsToItsLastRow(screen->entries().back()->display(), screenHeight() - 15, "gild screen");
    saveShot(shotName("gild_screen_scrolled"));
}

TEST_P(ProgressScreens, TheGildChestsAndListFit) {
    arrangeLateGame();
    ui().popupManager().showUnpackZoneExalted(true, 12, {2, 3, 4}, "");
    stepFrames();
    // Opens all three chests, so that the hero names, which are hidden until the reveal, are
    // measured as well.
    for (const char* chest : {"chest0", "chest1", "chest2"})
        tap(popup("unpackHeroes")->display()->child(chest));
    // Long enough for the reveals to finish before the shot and the measuring.
    stepFrames(70);
    saveShot(shotName("gild_chests_late"));
    expectTextsOnScreen(popup("unpackHeroes")->display(), "gild chests");
    ui().popupManager().clear();

    ui().popupManager().showExaltedInfo();
    stepFrames();
    saveShot(shotName("gild_list_late"));
    expectTextsOnScreen(popup("exalted")->display(), "gild list");
}

TEST_P(ProgressScreens, TheTranscendenceTabFitsAndScrollsToItsLastOutsider) {
    arrangeLateGame();
    ui().battleUI().mainPanel().selectTranscendenceTab();
    stepFrames(30);
    saveShot(shotName("transcendence_late"));
    const NodePtr lastRow = ui().gpuUI().display()->child("outsider5");
    expectScrollsToItsLastRow(lastRow, screenHeight() - 45, "transcendence");  // above the tab bar
    saveShot(shotName("transcendence_scrolled"));
}

// Short numbers and sparse lists can lay out differently from the late ones, so the screens are
// measured again in a fresh game.
TEST_P(ProgressScreens, EachScreenFitsEarlyInTheGame) {
    launch();
    user().persistentVars->nextRatePromptTime = 1e15;
    // One gild for hero 3, the hero that the chest below reveals.
    user().heroCollection->getById(3).epicLevel = 1;
    ui().popupManager().showHeroInfo(1);
    stepFrames();
    saveShot(shotName("hero_info_early"));
    expectTextsOnScreen(popup("heroInfo")->display(), "hero info");
    ui().popupManager().clear();

    ui().popupManager().showUnpackExalted({3});
    stepFrames();
    saveShot(shotName("gild_chest_early"));
    expectTextsOnScreen(popup("unpackHeroes")->display(), "gild chest");
    ui().popupManager().clear();

    ui().gpuUI().showGildScreen();
    stepFrames(10);
    saveShot(shotName("gild_screen_early"));
    expectTextsOnScreen(ui().gpuUI().display(), "gild screen");
    // The gild screen is held by gpuUI, so popupManager().clear() is not the call that closes it.
    ui().gpuUI().clearPopups();

    ui().battleUI().mainPanel().selectTranscendenceTab();
    stepFrames(30);
    saveShot(shotName("transcendence_early"));
    expectTextsOnScreen(ui().gpuUI().display(), "transcendence");
}

// The function names the runs Phone and Desktop in the test report instead of numbering them.
INSTANTIATE_TEST_SUITE_P(BothHeights, ProgressScreens, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return info.param == Device::Desktop ? "Desktop" : "Phone"; });

}  // namespace
}  // namespace ostrevan
