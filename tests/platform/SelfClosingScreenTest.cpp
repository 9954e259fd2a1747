/*
 * Checks that a screen can destroy itself from inside its own tap, reply or timer handler. Screen
 * leaves tweens, timers, a request and a click listener pending, and those that report back raise
 * one shared counter. Each test closes the screen midway, lets time pass and expects the counter
 * still at 0 and the button's node freed.
 */
#include "platform/scene/Shape.h"
#include "platform/scene/input/Gestures.h"
#include "platform/scene/motion/Tween.h"
#include "support/scene/TestScene.h"

namespace ostrevan {
namespace {

/// A screen whose button has it destroyed, with all manner of work pending that would call it back.
class Screen {
public:
    Screen(Sprite& host, int& lateCalls, std::function<void()> requestClose)
        : _display(host.add<Sprite>()), _button(_display->addChild(Shape::rectangle(100, 100))), _lateCalls(lateCalls),
          _tap(_button, [button = _button.get(), requestClose](Point) {
              requestClose();
              button->setAlpha(0.5);  // handlers go on using their nodes after closing
          }) {
        Runtime& runtime = Runtime::current();
        _pending += tween(_button, 0.5, {.x = 10}, [this] { ++_lateCalls; });
        _pending += runtime.after(500, [this] { ++_lateCalls; });
        _pending += runtime.http().send({}, [this](const HttpReply&) { ++_lateCalls; });
        _pending += _button->events().click.connect([this](const MouseEvent&) { ++_lateCalls; });
        // Kept by the node and not by _pending, with no this captured, so only the end of the
        // button stops it.
        _button->keep(runtime.every(100, [&lateCalls] { ++lateCalls; }));
        tween(_display, 1, {.alpha = 0});
    }
    ~Screen() { _display->dispose(); }

    const NodePtr& button() const { return _button; }

private:
    SpritePtr _display;
    NodePtr _button;
    int& _lateCalls;
    TapGesture _tap;
    Connections _pending;
};

using SelfClosingScreen = SceneTest;

TEST_F(SelfClosingScreen, IsNeverCalledAgainAndIsFreedWhenTheEventEnds) {
    int lateCalls = 0;
    std::unique_ptr<Screen> screen;
    // The pointer is declared first so that the closing lambda can refer to it and reset it.
    screen = std::make_unique<Screen>(gpuRoot(), lateCalls, [&] { screen.reset(); });
    const std::weak_ptr<Node> button = screen->button();
    stepFrames(2);

    tap({50, 50});
    EXPECT_TRUE(button.expired());

    // Request 0 is the one the constructor sent; 2000 then outlasts its timer of 500.
    http().reply(0, "late");
    advance(2000);
    tap({50, 50});
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(gpuRoot().numChildren(), 0);
}

TEST_F(SelfClosingScreen, AReplyOrATimerThatClosesItMayGoOnWithItsNodes) {
    for (const bool byTimer : {false, true}) {
        int lateCalls = 0;
        std::unique_ptr<Screen> screen = std::make_unique<Screen>(gpuRoot(), lateCalls, [] {});
        const std::weak_ptr<Node> button = screen->button();
        // The lock is temporary, so label is a bare pointer that owns nothing.
        const auto close = [&, label = button.lock().get()] {
            screen.reset();
            label->setAlpha(0.5);  // no touch holds it: only the end of the event may free it
            EXPECT_FALSE(button.expired());
        };
        const ScheduledCall closer =
            byTimer ? runtime().after(50, close) : http().send({}, [close](const HttpReply&) { close(); });
        // The newest request is the closing one, since the constructor has already sent its own.
        if (!byTimer) http().reply(http().requests.size() - 1, "closing");
        advance(200);
        EXPECT_TRUE(button.expired()) << byTimer;
        EXPECT_EQ(lateCalls, 0) << byTimer;
    }
}

}  // namespace
}  // namespace ostrevan
