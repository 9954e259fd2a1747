/*
 * Runs a real SDL window and its main loop against the test stage. Events are queued first, the
 * loop then works through them until it quits, and listeners write each change of state into
 * _story, which the tests compare as one string. The last test instead hands mouse events straight
 * to the window to check how positions are mapped.
 */
#include "platform/sdl/Window.h"

#include "platform/sdl/MainLoop.h"
#include "support/scene/TestScene.h"

#include <SDL.h>
#include <fmt/format.h>

#include <csignal>

namespace ostrevan {
namespace {

class RealWindow : public SceneTest {
protected:
    RealWindow() {
        _listeners += stage().deactivated.connect([this] { _story += "away "; });
        _listeners += stage().activated.connect([this] { _story += "back "; });
        _listeners += stage().windowFocusLost.connect([this] { _story += "elsewhere "; });
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushChange(SDL_WindowEventID change) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = change;
        push(event);
    }
    void runUntilQuit() {
        // The quit goes in last, so whatever was queued before it is handled first.
        push({SDL_QUIT});
        runMainLoop(runtime(), _window);
    }

    Window _window{stage(), "Trial", ""};
    std::string _story;
    Connections _listeners;
};

TEST_F(RealWindow, GoesToTheBackgroundStrictlyInTurnAndOnceMoreOnClosing) {
    // Being restored while in front and being minimized twice add nothing; the final "away" comes
    // from the quit.
    for (const auto change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                              SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED})
        pushChange(change);
    runUntilQuit();
    EXPECT_EQ(_story, "elsewhere away back away ") << "focus given to another window keeps the game in front";
}

TEST_F(RealWindow, ClosingInTheBackgroundDoesNotDeactivateAgain) {
    pushChange(SDL_WINDOWEVENT_MINIMIZED);
    runUntilQuit();
    EXPECT_EQ(_story, "away ");
}

TEST_F(RealWindow, AnInterruptOrATerminationEndsTheLoopAsClosingDoes) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The previous round ended in the background; the story is cleared afterwards so that it
        // holds only this round.
        comeBack();
        _story.clear();
        const ScheduledCall sender = runtime().post([signal] { std::raise(signal); });
        runMainLoop(runtime(), _window);
        EXPECT_EQ(_story, "away ") << signal;
    }
}

TEST_F(RealWindow, DeliversTheReplyToARequestSentOnClosing) {
    http().responder = [](const HttpRequest&) { return HttpReply{.ok = true, .body = "saved", .error = ""}; };
    ScheduledCall request;
    // The fixture's listener was connected earlier and writes "away" first. The call is stored
    // outside the lambda so that the request outlives it.
    _listeners += stage().deactivated.connect(
        [&] { request = http().send({}, [this](const HttpReply& reply) { _story += reply.body; }); });
    runUntilQuit();
    EXPECT_EQ(_story, "away saved");
}

TEST_F(RealWindow, MapsPressesThroughTheLetterboxAndIgnoresItsBars) {
    SDL_Window* window = nullptr;
    // The creation of the window left events in the queue, and their id leads to the SDL window.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (event.type == SDL_WINDOWEVENT) window = SDL_GetWindowFromID(event.window.windowID);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 720, 568);  // half size, with bars of 200 at the sides
    _window.draw();
    _listeners += stage().events().mouseDown.connect(
        [this](const MouseEvent& event) { _story += fmt::format("{},{} ", event.position.x, event.position.y); });

    for (const int x : {100, 210}) {
        SDL_Event event{SDL_MOUSEBUTTONDOWN};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = 50;
        _window.handle(event);
    }
    // x 100 lies in the left bar and is ignored. 210 less the bar of 200 is 10, doubled to 20; y
    // 50 becomes 100.
    EXPECT_EQ(_story, "20,100 ");
}

}  // namespace
}  // namespace ostrevan
