/*
 * Plays the battle screen and the windows over it through taps and keys, then checks what is
 * shown. The tests launch a game on the Play fixture, look up nodes and texts, and compare them
 * with the state of the user, the battle and the UI managers. They cover how the tooltip finds its
 * place, how popups hide and give back the HUD and the battle, and what a kill changes on the
 * screen.
 */
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/battle/BattleView.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "models/zones/ZoneManager.h"
#include "platform/scene/Shape.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/GpuPopup.h"
#include "ui/popups/PopupManager.h"

#include <gmock/gmock.h>

namespace ostrevan {

namespace {

/// A plain GPU screen with the standard close button, which counts how it was closed.
class PlainScreen : public GpuPopup {
public:
    explicit PlainScreen(std::string name) {
        _display->setName(std::move(name));
        createDefaultCloseButton();
        // The count rises only when closeClicked fires, not when the screen is closed in some
        // other way.
        _connections += closeClicked.connect([this] { ++taps; });
    }
    int taps = 0;
};

}  // namespace

TEST_F(Play, TheTooltipStaysInsideTheScreenInDesignUnits) {
    launch();
    TooltipManager& tooltip = TooltipManager::instance();
    const ShapePtr anchor = ui().display()->addChild(Shape::rectangle(40, 40));

    struct Case {
        Point anchorAt;
        double expectedX;
        const char* what;
    };
    // On the right the box starts 5 beyond the anchor, which is 40 wide: 100 + 45 = 145 and 370 +
    // 45 = 415. At 500 it would start at 545, too far over the edge, so it changes sides.
    for (const auto& [place, expectedX, what] : std::initializer_list<Case>{
             {{100, 1100}, 145, "right of the anchor, pushed up from the bottom"},
             {{370, 300}, 415, "still on the right while it passes the edge by 100 at most"},
             {{500, 300}, 180, "flush on the left once it would pass the edge by more"},
         }) {
        anchor->setPosition(place.x, place.y);
        tooltip.showTooltip("Header", "A body long enough to need a second line of text in the box.", anchor);
        const Rect shown = tooltip.display()->globalBounds();
        EXPECT_EQ(shown.x, expectedX) << what;
        EXPECT_LE(shown.bottom(), screenHeight() + 0.5) << what;
        EXPECT_TRUE(tooltip.visible()) << what;
    }
    EXPECT_NEAR(tooltip.display()->y(), 300, 0.5) << "a box that fits keeps the anchor's top";

    // The last argument asks for a tooltip that the next touch closes; this one has no anchor
    // either.
    tooltip.showTooltip("", "Gone at the next touch.", nullptr, true);
    tap(MONSTER);
    EXPECT_FALSE(tooltip.visible());
}

TEST_F(Play, ATooltipThatFitsNowhereGrowsWiderBeforeItsLettersShrink) {
    launch();
    TooltipManager& tooltip = TooltipManager::instance();
    const ClipPtr box = tooltip.display();
    const TextFieldPtr body = box->find<TextField>("body");
    // Width and letter size are taken before this test shows anything, as the measures that each
    // later showing is held against.
    const double layoutWidth = box->width();
    const double fullSize = body->format().size;
    std::string longBody;
    for (int sentence = 0; sentence < 8; ++sentence)
        longBody += "A line of the body that wraps in a narrow box and needs its room. ";

    struct Case {
        double gap;  // between two bands across the screen
        bool widens, shrinks;
        const char* what;
    };
    for (const auto& [gap, widens, shrinks, what] : std::initializer_list<Case>{
             {600, false, false, "a box that fits stays as its layout draws it"},
             {260, true, false, "wider, and whole at full size, where only a wider box fits"},
             {90, true, true, "its letters shrink only where even the widest box fits nowhere"},
         }) {
        // Both bands cover the full width, so the only clear space is a strip of height `gap`
        // below y 100; with 260 it ends at 360.
        const Rect above{0, 0, SCREEN_WIDTH, 100};
        const Rect below{0, 100 + gap, SCREEN_WIDTH, screenHeight()};
        tooltip.showCentred("Name\n", longBody, 120);
        tooltip.keepClearOf({above, below}, 0);
        const Rect shown = box->globalBounds();
        // Compares two yes-or-no answers, so a box that widens without need fails as well.
        EXPECT_EQ(shown.width > layoutWidth + 1, widens) << what << ": " << shown.width;
        EXPECT_LE(shown.width, SCREEN_WIDTH - 10 + 0.5) << what << ": it keeps the screen's margins";
        // The margin is 5 on each side, checked with half a unit to spare.
        EXPECT_GE(shown.x, 4.5) << what;
        EXPECT_LE(shown.right(), SCREEN_WIDTH - 4.5) << what;
        EXPECT_EQ(body->shownFontSize() < fullSize, shrinks) << what << ": " << body->shownFontSize();
        EXPECT_GE(body->shownFontSize(), 11) << what;
        // Once the letters shrink, the box has no room between the bands and may overlap them, so
        // only the other cases check this.
        if (!shrinks) {
            EXPECT_GE(shown.y, above.bottom() - 0.5) << what;
            EXPECT_LE(shown.bottom(), below.y + 0.5) << what;
        }
        EXPECT_EQ(box->find<TextField>("header")->numLines(), 1) << what << ": a line break ending the name is dropped";

        // The next showing starts again from the layout's width and its letters.
        tooltip.showCentred("Name", longBody);
        EXPECT_NEAR(box->globalBounds().width, layoutWidth, 0.5) << what;
        EXPECT_EQ(body->shownFontSize(), fullSize) << what;
    }
}

TEST_F(Play, GpuPopupsReplaceByUidAndGiveTheBattleBackWhenTheLastCloses) {
    launch();
    GpuUI& hud = ui().gpuUI();
    // The test holds a pointer of its own, so taps can still be read after the HUD has let go of
    // the screen.
    const auto first = std::make_shared<PlainScreen>("first");
    hud.open("equipment", first, GpuUI::Hud::Kept);
    stepFrames();
    EXPECT_TRUE(findNode("topBar")) << "a screen that keeps the HUD leaves the top bar";
    EXPECT_FALSE(findNode("tab0"));
    EXPECT_FALSE(battle().worldRoot()->visible());

    const auto covering = std::make_shared<PlainScreen>("covering");
    // Opened without Hud::Kept, this screen hides the top bar too, even though the one beneath
    // keeps it.
    hud.open("achievements", covering);
    stepFrames();
    EXPECT_FALSE(findNode("topBar"));
    const auto replacement = std::make_shared<PlainScreen>("replacement");
    hud.open("achievements", replacement);
    EXPECT_FALSE(findNode("covering")) << "the uid's old popup is closed first";
    EXPECT_TRUE(findNode("replacement"));

    tapNode("closeButton");  // the top one's
    EXPECT_EQ(replacement->taps, 1);
    EXPECT_FALSE(hud.getPopup("achievements"));
    EXPECT_FALSE(findNode("topBar")) << "the HUD stays hidden until the last popup closes";
    EXPECT_FALSE(findNode("tab0"));

    hud.open("symbols", std::make_shared<PlainScreen>("third"), GpuUI::Hud::Kept);
    pressKey(Key::BACK);  // closes both, without counting as taps
    EXPECT_EQ(first->taps, 0);
    EXPECT_FALSE(hud.getPopup("equipment"));
    EXPECT_FALSE(hud.getPopup("symbols"));
    EXPECT_TRUE(findNode("topBar"));
    EXPECT_TRUE(findNode("tab0"));
    EXPECT_TRUE(battle().worldRoot()->visible());
    EXPECT_FALSE(ui().popupManager().hasPopups()) << "a closed GPU popup is no reason to ask about leaving";
}

TEST_F(Play, AClassicDialogLocksTheHudUntilItCloses) {
    launch();
    user().rubies = 5;
    advance(1000);
    ui().popupManager().showMessage("Hold on.");
    stepFrames();
    EXPECT_FALSE(ui().gpuUI().display()->touchable());
    // The lock has to reach the lookup by position as well, so a button that is still in the scene
    // must not answer.
    EXPECT_FALSE(ui().gpuUI().hasButtonAt(centerOf(findNode("mainScreenAdButton"))));
    tapText("Okay");
    EXPECT_TRUE(ui().gpuUI().display()->touchable());
}

TEST_F(Play, TheProgressionToggleComesAtZoneTenAndExplainsItself) {
    launch();
    EXPECT_FALSE(findNode("progressionButton"));
    // Sets the record directly instead of playing ten zones; the button comes with the next frame.
    user().highestFinishedZonePersist = 10;
    stepFrames();
    ASSERT_TRUE(findNode("progressionButton"));

    tapNode("progressionButton");
    EXPECT_TRUE(user().progressMode);
    EXPECT_TRUE(findText("Progression Mode"));
    tapMonster();
    EXPECT_FALSE(TooltipManager::instance().visible()) << "the next touch anywhere closes the explanation";

    tapNode("progressionButton");
    EXPECT_FALSE(user().progressMode);
    EXPECT_TRUE(findText("Farm Mode"));
}

/// The messages keep clear of parts of the battle screen that they find by name. The HUD's set-up finds them all,
/// and a part that goes missing later is no reason for a kill to go unrecorded.
TEST_F(Play, AKillShowsOnTheBattlesTextsInTheEventThatMakesIt) {
    launch();
    advance(1000);
    const auto life = std::dynamic_pointer_cast<TextField>(findNode("monsterLife"));
    // The cast gives null both for a missing node and for one that is no text field, and the lines
    // below read through it.
    ASSERT_TRUE(life);
    // With one point of life left, a single tap kills.
    battle().curMonster()->setCurLife(1);
    // Lets the text show that last point first, so the change after the tap comes from the kill
    // and not from setCurLife.
    advance(100);
    const std::string alive = life->text();
    // No frame comes between the tap and the look: what a message placed at the kill keeps clear of is already new.
    tapMonster();
    EXPECT_NE(life->text(), alive);
}

TEST_F(Play, APartThatTheMessagesKeepClearOfIsCheckedAtTheSetUpAndAKillGoesOnWithoutIt) {
    launch();
    // A cast to a reference throws if the view is of another kind, so no null check is needed.
    const auto& screen = dynamic_cast<const BattleScreen&>(ui().battleView());
    EXPECT_NO_THROW(screen.checkMessageParts());
    // Renaming the node makes the search by name miss it, as if the part were gone.
    ui().gpuUI().hudHolder()->find("timeLeft")->setName("bossTimer");
    EXPECT_THAT([&] { screen.checkMessageParts(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("timeLeft")));

    Zone& zone = *user().zoneManager().curZone();
    // Stops one short of the goal: with a goal of 10, progress ends at 9 and the next kill
    // finishes the zone.
    while (zone.progress() + 1 < zone.progressGoal())
        zone.incrProgress();
    const double kills = user().totalKills;
    battle().curMonster()->setCurLife(1);
    tapMonster();
    advance(400);
    EXPECT_EQ(user().totalKills, kills + 1);
    EXPECT_EQ(user().highestFinishedZone, 1);
    EXPECT_TRUE(findText("Zone Complete!"));
}

}  // namespace ostrevan
