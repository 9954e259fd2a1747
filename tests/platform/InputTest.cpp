/*
 * Checks how presses, touches and keys find their way through the scene: which node is hit, how
 * the event climbs to its parents and the stage, and when a press becomes a click, tap or hold.
 * Listeners append a word to a shared story in the order they are called. A test acts with press,
 * moveTo, release or tap and then compares the story, so both the receivers and their order are
 * checked. There are two trees, under classicRoot() and gpuRoot().
 */
#include "platform/scene/Shape.h"
#include "platform/scene/input/Gestures.h"
#include "support/scene/TestScene.h"

namespace ostrevan {
namespace {

class Input : public SceneTest {
protected:
    static constexpr Point INSIDE{50, 50};
    static constexpr Point OUTSIDE{400, 400};

    /// A container with a picture of 100 by 100.
    static SpritePtr addButton(Sprite& parent) {
        auto button = parent.add<Sprite>();
        button->addChild(Shape::rectangle(100, 100));
        return button;
    }

    // Adds the word to the story each time the signal fires. The connection is kept in _listeners
    // for as long as the fixture lives.
    template <class Event>
    void note(const Signal<const Event&>& signal, std::string word) {
        _listeners += signal.connect([this, word](const Event&) { _story += word + " "; });
    }
    Gesture::Handler noting(std::string word) {
        return [this, word](Point) { _story += word + " "; };
    }
    // Returns the story and empties it, so each comparison covers only what happened since the
    // last one.
    std::string story() { return std::exchange(_story, {}); }

    std::string _story;
    Connections _listeners;
};

TEST_F(Input, APressReachesBothTreesAndTheStageUnlessTheGpuRootIsUntouchable) {
    note(addButton(classicRoot())->events().mouseDown, "classic");
    note(addButton(gpuRoot())->events().mouseDown, "gpu");
    note(stage().events().mouseDown, "stage");

    tap(INSIDE);
    // The classic tree is served first, up to the stage, and then the GPU tree.
    EXPECT_EQ(story(), "classic stage gpu ");
    gpuRoot().setTouchable(false);
    tap(INSIDE);
    tap(OUTSIDE);
    // The first tap still gives "classic stage", and the one outside reaches the stage alone.
    EXPECT_EQ(story(), "classic stage stage ");
}

TEST_F(Input, WhatLetsAClickThroughToTheNodeBelow) {
    note(addButton(classicRoot())->events().click, "below");
    // Each case prepares a button that covers the one below; the flag says whether a click gets
    // through to the lower one.
    const std::tuple<const char*, void (*)(Sprite&), bool> cases[] = {
        {"alpha 0", [](Sprite& s) { s.setAlpha(0); }, false},
        {"no mouse children", [](Sprite& s) { s.setMouseChildren(false); }, false},
        {"mouse off, button inside", [](Sprite& s) { s.setMouseEnabled(false), addButton(s); }, false},
        {"mouse off", [](Sprite& s) { s.setMouseEnabled(false); }, true},
        {"invisible", [](Sprite& s) { s.setVisible(false); }, true},
        {"untouchable", [](Sprite& s) { s.setTouchable(false); }, true},
        {"scale 0", [](Sprite& s) { s.setScale(0); }, true},
        {"clipped",
         [](Sprite& s) {
             // The tap at y = 50 falls below the 40 that stay visible; the mask further down does
             // the same.
             s.setClipRect(Rect{0, 0, 100, 40});
         },
         true},
        {"masked", [](Sprite& s) { s.setMask(Shape::rectangle(100, 40)); }, true}};
    for (const auto& [name, prepare, passes] : cases) {
        const SpritePtr cover = addButton(classicRoot());
        prepare(*cover);
        tap(INSIDE);
        EXPECT_EQ(story(), passes ? "below " : "") << name;
        // Clears the way, or this cover would take the clicks of the next case.
        cover->dispose();
    }
}

TEST_F(Input, ASpritesHitAreaTakesWhatItsChildrenLeaveButDrawsAndMeasuresNothing) {
    note(addButton(classicRoot())->events().mouseDown, "below");
    const SpritePtr window = classicRoot().add<Sprite>();
    note(window->events().mouseDown, "window");
    window->setHitArea(Rect{0, 0, 300, 300});
    const SpritePtr row = addButton(*window);
    // Puts the row at y 200 to 300, the lowest third of the hit area.
    row->setY(200);
    note(row->events().mouseDown, "row");

    tap(INSIDE);
    tap({50, 250});
    tap(OUTSIDE);
    // The first tap meets only the hit area, the second the row and then its parent, and the
    // third, at 400, lies beyond the area.
    EXPECT_EQ(story(), "window row window ");
    // Just the row counts: the 300 by 300 hit area does not enlarge the bounds.
    EXPECT_EQ(window->bounds(), (Rect{0, 200, 100, 100}));

    // Cuts the hit area as well. The tap at y = 50 now falls through to the button below, while y
    // = 150 still belongs to the window.
    window->setClipRect(Rect{0, 100, 300, 200});
    tap(INSIDE);
    tap({50, 150});
    EXPECT_EQ(story(), "below window ");
}

TEST_F(Input, AClickNeedsPressAndReleaseOnTheNodeWhateverItsPictureDoes) {
    const SpritePtr button = addButton(classicRoot());
    button->setUseHandCursor(true);
    note(button->events().mouseOver, "over");
    note(button->events().mouseOut, "out");
    note(button->events().click, "click");

    press(INSIDE);
    EXPECT_TRUE(stage().showsHandCursor());
    // Swaps the picture in the middle of the press. The click belongs to the container, so it
    // still comes, and without an extra out or over.
    button->removeChildren();
    button->addChild(Shape::rectangle(100, 100));
    release();
    EXPECT_EQ(story(), "over click ");

    drag(INSIDE, OUTSIDE);
    EXPECT_FALSE(stage().showsHandCursor());
    drag(OUTSIDE, INSIDE);
    // Neither drag makes a click, as one ends and the other begins away from the button.
    EXPECT_EQ(story(), "out over ");
}

TEST_F(Input, ATouchStaysWithItsPathAfterTheNodeIsHiddenOrFreed) {
    SpritePtr slot = addButton(gpuRoot());
    note(slot->events().touch, "slot");
    note(gpuRoot().events().touch, "root");

    press(INSIDE);
    slot->setVisible(false);
    moveTo(OUTSIDE);
    // Gives up the test's own reference as well, so the node really goes while the finger is down.
    runtime().dispatch([&] { std::exchange(slot, nullptr)->dispose(); });
    release();

    // The press and the move each reach slot and root, although the slot is hidden by the time of
    // the move. The release finds only the root.
    EXPECT_EQ(story(), "slot root slot root root ");
}

TEST_F(Input, ADragALongPressAnInnerTapOrADialogCancelsATap) {
    const SpritePtr row = addButton(gpuRoot());
    const SpritePtr slot = addButton(*row);
    const TapGesture rowTap(row, noting("row"));
    const TapGesture slotTap(slot, noting("tap"));
    const LongPressGesture hold(slot, 200, noting("hold"));

    // A shift of 5 by 5 is still a tap, and the inner gesture takes it from the row. The wait
    // after it shows that no hold is left pending.
    drag(INSIDE, INSIDE + Point{5, 5}, 100);
    advance(500);
    EXPECT_EQ(story(), "tap ");

    press(INSIDE);
    // Reaches the 200 ms of the hold, after which the release no longer counts as a tap.
    advance(200);
    release();
    EXPECT_EQ(story(), "hold ");

    press(INSIDE);
    // Moving 30 away cancels tap and hold for good, even though the finger comes back and rests
    // for 300 ms.
    moveTo(INSIDE + Point{0, 30});
    moveTo(INSIDE);
    advance(300);
    release();
    press(INSIDE);
    // What happens when a dialog blocks the tree during a press: the release must not count as a
    // tap.
    gpuRoot().setTouchable(false);
    release();
    EXPECT_EQ(story(), "");
}

TEST_F(Input, KeysGoToTheFocusFirstWhichAPressElsewhereOrRemovalTakesAway) {
    const SpritePtr field = addButton(classicRoot());
    note(field->events().keyDown, "field");
    note(stage().events().keyDown, "stage");
    _listeners += field->events().keyDown.connect([](const KeyEvent& event) {
        if (event.keyCode == Key::BACK) event.stopPropagation();
    });

    stage().setFocus(field);
    tap(INSIDE);
    pressKey('A');
    pressKey(Key::BACK);
    tap(OUTSIDE);
    pressKey(Key::BACK);
    // The letter goes to the field and the stage, the first back key stops at the field, and the
    // tap outside drops the focus, so the second back key reaches the stage alone.
    EXPECT_EQ(story(), "field stage field stage ");

    stage().setFocus(field);
    field->removeFromParent();
    EXPECT_EQ(stage().focus(), nullptr);
}

}  // namespace
}  // namespace ostrevan
