/*
 * Tests the Transcendence tab and the question that performs the transcension. Ancient souls are
 * fed to outsiders on the tab; transcending then either keeps the outsiders' levels or, with the
 * respec box ticked, gives back three quarters of the souls spent. The tab opens through the main
 * panel and needs frames to settle before its buttons are tapped. Most tests start at zone 300,
 * where the tab unlocks.
 */
#include "app/SkarvinMain.h"
#include "core/numbers/BigNumber.h"
#include "framework/console/Console.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Outsider.h"
#include "models/ancients/Outsiders.h"
#include "platform/scene/input/Events.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {
namespace {

class Transcendence : public Play {
protected:
    void arrange(int highestZone, double ancientSouls) {
        launch();
        user().highestFinishedZonePersist = highestZone;
        user().ancientSouls = ancientSouls;
        // Equal to the souls in hand, so nothing counts as spent before a test feeds an outsider.
        user().ancientSoulsTotal = ancientSouls;
        stepFrames();
    }

    /// The tab bar never offers this tab; the test opens it as the bar would.
    void openTab() {
        ui().battleUI().mainPanel().selectTranscendenceTab();
        stepFrames(30);
    }

    Outsider& outsider(int id) { return *user().outsiders->outsiders.at(id); }
    NodePtr feedButtonOf(int id) {
        // The row exists only with the tab open and unlocked, so openTab() has to come first.
        return ui().gpuUI().display()->child<Sprite>("outsider" + std::to_string(id))->child("actionButton");
    }
};

TEST_F(Transcendence, TheTabStaysLockedBeforeZone300) {
    // One zone below the limit; the souls alone must not unlock the tab.
    arrange(299, 10);
    EXPECT_FALSE(user().didClickOnTranscendenceTab);
    openTab();
    // The click is recorded even though the tab is still locked.
    EXPECT_TRUE(user().didClickOnTranscendenceTab);
    EXPECT_NE(findText("Reach Zone 300 to unlock Transcendence!"), nullptr);
    EXPECT_FALSE(findNode("outsider1"));
    EXPECT_FALSE(findNode("transcendButton"));
    saveShot(std::string("transcendence_locked_") + (screenHeight() > 900 ? "tall" : "short"));
    // Closes the tab so that opening it again builds its contents for the new zone.
    ui().battleUI().mainPanel().selectNoTab();
    stepFrames(30);

    user().highestFinishedZonePersist = 300;
    openTab();
    EXPECT_FALSE(findText("Reach Zone 300 to unlock Transcendence!"));
    EXPECT_TRUE(findNode("outsider1"));
}

TEST_F(Transcendence, TheNotesOpenOnlyOnceTheConsoleAsksForThem) {
    arrange(300, 0);
    openTab();
    EXPECT_FALSE(ui().popupManager().hasPopups());
    ui().battleUI().mainPanel().selectNoTab();
    stepFrames(30);

    // Before this the variable was not set by the test and no notes came; an explicit false is
    // what asks for them.
    user().persistentVars->setVariable("didShowTranscendenceNews", false);
    openTab();
    EXPECT_TRUE(ui().popupManager().hasPopups());
    // Opening the tab turns the variable to true, which marks the notes as shown.
    EXPECT_EQ(user().persistentVars->getVariable("didShowTranscendenceNews"), true);
}

TEST_F(Transcendence, FeedingBuysWhatTheSoulsAllowAndTheHeaderFollows) {
    arrange(300, 0);
    // Exactly three levels of the first outsider, which costs one soul a level.
    user().ancientSouls = 3;
    openTab();
    saveShot(std::string("transcendence_open_") + (screenHeight() > 900 ? "tall" : "short"));
    // The first press gives x10 and the fourth x1000, far more than three souls can pay for.
    for (int press = 0; press < 4; ++press)
        tapNode("quantityButton");  // x1000
    tap(feedButtonOf(1));
    // A quantity beyond the means buys as many levels as the souls allow, here three, instead of
    // refusing.
    EXPECT_EQ(outsider(1).level, 3);
    EXPECT_EQ(user().ancientSouls, 0);
    EXPECT_NE(findText("0 Ancient Souls"), nullptr);
    stepFrames(120);  // the eyes fly and burst

    // A tap on the greyed button does nothing.
    tap(feedButtonOf(1));
    EXPECT_EQ(outsider(1).level, 3);
}

TEST_F(Transcendence, TranscendingWithARespecRefundsTheOutsidersFirst) {
    arrange(300, 40);
    openTab();
    tap(feedButtonOf(1));
    stepFrames();
    ASSERT_EQ(outsider(1).level, 1);
    // Taken from the difference rather than from a fixed price, so the check below follows what
    // the level really cost.
    const double spent = user().ancientSoulsTotal - user().ancientSouls;

    tapNode("transcendButton");
    stepFrames();
    ASSERT_TRUE(ui().popupManager().getPopup("transcend"));
    saveShot(std::string("transcension_question_") + (screenHeight() > 900 ? "tall" : "short"));
    // A tap on the label ticks the box; it has to be ticked before Yes is pressed.
    tapText("Respec on Transcension");
    tapText("Yes");
    stepFrames(70);
    EXPECT_FALSE(ui().popupManager().getPopup("transcend"));
    EXPECT_TRUE(user().transcendent);
    EXPECT_EQ(outsider(1).level, 0);
    // A lower limit, so souls gained by transcending may come on top. With one soul spent it is 39
    // + 0.75 = 39.75.
    EXPECT_GE(user().ancientSouls, 40 - spent + 0.75 * spent);
}

TEST_F(Transcendence, WithoutTheBoxTheOutsidersCarryOver) {
    arrange(300, 40);
    openTab();
    tap(feedButtonOf(1));
    tapNode("transcendButton");
    stepFrames();
    // No must leave the game untouched and let the question be opened a second time.
    tapText("No");
    EXPECT_FALSE(user().transcendent);
    tapNode("transcendButton");
    stepFrames();
    tapText("Yes");
    stepFrames(70);
    EXPECT_TRUE(user().transcendent);
    // Without the respec the level bought before the transcension is kept.
    EXPECT_EQ(outsider(1).level, 1);
}

TEST_F(Transcendence, TheRespecHelpNamesTheRefundUnrounded) {
    arrange(300, 7);
    openTab();
    tapNode("quantityButton");  // x10
    // Ten levels are asked for and seven souls buy seven.
    tap(feedButtonOf(1));
    ASSERT_EQ(outsider(1).level, 7);
    tapNode("transcendButton");
    stepFrames();
    ASSERT_TRUE(ui().popupManager().getPopup("transcend"));

    tapNode("respecHelpButton");
    TooltipManager& tooltip = TooltipManager::instance();
    ASSERT_TRUE(tooltip.visible());
    // Three quarters of the seven souls spent is 5.25, shown with its fraction.
    EXPECT_EQ(tooltip.display()->child<TextField>("body")->text(),
              "Destroy all your Outsiders, and get back the 5.25 Ancient Souls spent on them.");
}

TEST_F(Transcendence, TheQuestionSurvivesTheBackKeyAResetAndADoubleTap) {
    arrange(300, 40);
    openTab();
    tapNode("transcendButton");
    stepFrames();
    pressKey(Key::BACK);
    EXPECT_FALSE(ui().popupManager().getPopup("transcend"));

    // Opened directly this time, without the button on the tab.
    ui().popupManager().showTranscensionScreen();
    // The second tap on Yes may find the question already closed and must do no harm.
    resetThenDoubleTap("Yes");
    EXPECT_FALSE(ui().popupManager().getPopup("transcend"));
    EXPECT_TRUE(user().transcendent);
}

}  // namespace
}  // namespace ostrevan
