/*
 * Checks how a list scrolls under a finger or a mouse: dragging, gliding on after release,
 * stopping at its edges, and leaving taps to its rows. makeList() builds a list on either stage
 * and ties a scroller to it, with touches taken on the holder around the rows. Content 1000 high
 * in a bound of 400 can move from 0 to -600, and most expected positions follow from that. Calls
 * to advance() let a glide or a tween run out before the position is read.
 */
#include "framework/scroll/Scroller.h"
#include "platform/scene/Shape.h"
#include "platform/scene/input/Gestures.h"
#include "support/scene/TestScene.h"

namespace ostrevan {
namespace {

/// A list 1000 high in an area of 400.
class Scrolling : public SceneTest {
protected:
    void makeList(bool isClassic = false) {
        const auto holder = (isClassic ? classicRoot() : gpuRoot()).add<Sprite>();
        rows = holder->add<Sprite>();
        rows->addChild(Shape::rectangle(640, 1000));
        scroller.emplace();
        scroller->importProp({.boundWidth = 640, .boundHeight = 400, .orientation = Scroller::Orientation::Vertical});
        scroller->setContent(rows);
        isClassic ? scroller->setClassicTouch(holder) : scroller->setGpuTouch(holder);
    }

    SpritePtr rows;
    std::optional<Scroller> scroller;
};

TEST_F(Scrolling, FollowsTheFingerPastTheDeadZoneAndAtHalfSpeedPastAnEdge) {
    makeList();
    press({300, 700});
    // The press was at 700. Nine units stay in the dead zone; at twelve the list takes up the
    // whole distance, and then it follows even closer in. Past an edge half counts: 100 too far
    // down gives 50, and 700 up gives -600 less half of 100, so -650. The sideways 20 counts for
    // nothing.
    for (auto [fingerY, contentY] : {std::pair{691, 0}, {688, -12}, {695, -5}, {800, 50}, {0, -650}}) {
        moveTo({320, static_cast<double>(fingerY)});
        EXPECT_EQ(rows->position(), (Point{0, static_cast<double>(contentY)})) << fingerY;
    }
    // Now the edge holds: 699 up would be 99 too far, and the list stays at -600.
    scroller->setStickTouch(true);
    moveTo({320, 1});
    EXPECT_EQ(rows->y(), -600);
    EXPECT_EQ(scroller->yPerc(), 100);
}

TEST_F(Scrolling, AFlingGlidesOnUntilATouchOrAnEdgeStopsIt) {
    makeList();
    drag({300, 300}, {300, 200}, 100);
    advance(50);
    press({300, 300});
    const double caughtAt = rows->y();
    // The drag itself accounts for 100, so anything beyond -110 comes from the glide. The press
    // stops it, and a release without movement must not start another.
    EXPECT_LT(caughtAt, -110);
    advance(500);
    release();
    advance(500);
    EXPECT_EQ(rows->y(), caughtAt);

    drag({300, 380}, {300, 20}, 60);
    advance(11'000);
    EXPECT_EQ(rows->y(), -600);
}

TEST_F(Scrolling, NeverMovesBeforeADragWhileDisabledOrOnceDisposed) {
    makeList();
    rows->setY(-100);
    // No drag has given the list any speed yet, so this must leave it at -100.
    scroller->fling();
    scroller->disabled = true;
    drag({300, 300}, {300, 100});
    advance(500);
    EXPECT_EQ(rows->y(), -100);

    scroller->disabled = false;
    drag({300, 300}, {300, 200}, 100);
    // The drag has just taken the list from -100 to -200 and released it at speed; disposing has
    // to end the glide before it moves the list further.
    scroller->dispose();
    advance(500);
    EXPECT_EQ(rows->y(), -200);
}

TEST_F(Scrolling, APressThatDragsTheListIsNoTapOnARowInIt) {
    makeList();
    int taps = 0;
    const TapGesture tapOnRow(rows->children().front(), [&](Point) { ++taps; });
    // Within a tap's slop, but past the list's dead zone; and a drag while the list is disabled.
    drag({300, 300}, {300, 285}, 100);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(rows->y(), -15);

    // Three presses count as taps: a plain one, one that moves 5 and stays in the dead zone, and
    // one that moves 15 while the list is disabled.
    tap({300, 300});
    drag({300, 300}, {300, 305}, 100);  // inside the dead zone
    scroller->disabled = true;
    drag({300, 300}, {300, 285}, 100);
    EXPECT_EQ(taps, 3) << "the list moved for none of these";
}

TEST_F(Scrolling, APercentageMovesTheContentThere) {
    makeList();
    // Half of the way from 0 to -600 is -300, reached over time. The duration was never set, so it
    // is exported as unset.
    scroller->setYPerc(50);
    advance(600);
    EXPECT_EQ(rows->y(), -300);
    EXPECT_EQ(scroller->exportProp().yPerc, 50);
    EXPECT_EQ(scroller->exportProp().duration, std::nullopt);
}

TEST_F(Scrolling, MeasuresItsContentFromItsOriginSoThatTheRoomAboveTheRowsStays) {
    makeList();
    rows->removeChildren();
    // The foot is at 100 + 900 = 1000, so the end is 400 - 1000 = -600. Going by the rows' own
    // height of 900 would stop at -500 and hide the last 100.
    rows->addChild(Shape::rectangle(640, 900))->setY(100);
    drag({300, 380}, {300, 20}, 60);
    advance(11'000);
    EXPECT_EQ(rows->y(), -600) << "the foot rests at the bound";
}

TEST_F(Scrolling, AWindowAnswersPressesBetweenItsRowsAndNoneBesideIt) {
    // Under a title, rows of 80 a pitch of 100 apart; the mouse on the desktop too, whose pointer crosses the gaps.
    for (const bool isClassic : {false, true}) {
        if (isClassic) {
            // The device is changed before the restart, and the screen is built after it on the
            // new stage.
            setDevice(Device::Desktop);
            restartRuntime();
        }
        const auto screen = (isClassic ? classicRoot() : gpuRoot()).add<Sprite>();
        screen->addChild(Shape::rectangle(640, 100));
        const Rect window{0, 100, 640, 400};
        screen->setClipRect(window);
        rows = screen->add<Sprite>();
        for (int row = 0; row < 10; ++row)
            rows->addChild(Shape::rectangle(640, 80))->setY(100 + row * 100);
        scroller.emplace();
        // The rows are measured from the top of the screen, title included, so the bound is the
        // window's foot at 100 + 400 = 500, not its height.
        scroller->importProp({.boundWidth = 640, .boundHeight = 500, .orientation = Scroller::Orientation::Vertical});
        scroller->setContent(rows);
        isClassic ? scroller->setClassicTouch(screen, window) : scroller->setGpuTouch(screen, window);

        // The first row ends at 180 and the next begins at 200, so this press at 190 falls in the
        // gap.
        drag({300, 190}, {300, 90}, 100);
        advance(11'000);
        const double dragged = rows->y();
        EXPECT_LT(dragged, -100) << isClassic;
        // Without the clip the title can be pressed too, so it is the window given to the scroller
        // that has to refuse the press at 50.
        screen->setClipRect(std::nullopt);
        drag({300, 50}, {300, 0}, 100);
        advance(11'000);
        EXPECT_EQ(rows->y(), dragged) << "a press on the title: " << isClassic;
        scroller.reset();
        screen->dispose();
    }
}

TEST_F(Scrolling, AMousePressMeasuresTheContentAgain) {
    setDevice(Device::Desktop);
    restartRuntime();
    makeList(true);
    // Added after the scroller measured 1000. The press has to measure 2000, which moves the end
    // from -600 to 400 - 2000 = -1600.
    rows->addChild(Shape::rectangle(640, 2000));

    drag({300, 840}, {300, 10}, 60);
    advance(11'000);
    EXPECT_EQ(rows->y(), -1600);
}

}  // namespace
}  // namespace ostrevan
