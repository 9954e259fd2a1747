#include "platform/sdl/MainLoop.h"

#include "platform/io/Http.h"
#include "platform/runtime/Runtime.h"
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <cmath>

namespace ostrevan {

namespace {

/// After a longer stall the missed steps are dropped: the game goes by the clock, not by counting frames.
constexpr double MAX_CATCH_UP_MS = 4 * Runtime::FRAME_MS;
constexpr double BACKGROUND_POLL_MS = 250;
constexpr double REQUEST_GRACE_MS = 1000;

/// Waits up to `maxMs` for input and handles all that there is. False when it is time to end.
bool handleInput(Runtime& runtime, Window& window, double maxMs) {
    SDL_Event event;
    const int timeout = static_cast<int>(std::ceil(std::max(maxMs, 0.0)));
    for (bool any = SDL_WaitEventTimeout(&event, timeout) != 0; any; any = SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) return false;  // SIGINT and SIGTERM arrive as this too
        runtime.dispatch([&] { window.handle(event); });
    }
    return true;
}

void finishRequests(Runtime& runtime) {
    constexpr int SLICE_MS = 20;
    const double deadline = runtime.preciseNow() + REQUEST_GRACE_MS;
    while (runtime.http().isBusy() && runtime.preciseNow() < deadline) {
        runtime.http().wait(SLICE_MS);
        runtime.poll();
    }
}

}  // namespace

void runMainLoop(Runtime& runtime, Window& window) {
    Stage& stage = Stage::instance();
    double nextStep = runtime.preciseNow();
    const auto timeToWait = [&] {
        if (stage.isActive()) return nextStep - runtime.preciseNow();
        return runtime.http().isBusy() ? Runtime::FRAME_MS : BACKGROUND_POLL_MS;
    };

    while (handleInput(runtime, window, timeToWait())) {
        const double now = runtime.preciseNow();
        if (!stage.isActive()) {
            runtime.poll();
        } else if (now >= nextStep) {
            if (now - nextStep > MAX_CATCH_UP_MS) nextStep = now;
            for (; nextStep <= now; nextStep += Runtime::FRAME_MS)
                runtime.step();
            runtime.dispatch([&] { window.draw(); });
        }
    }

    runtime.dispatch([&] { stage.setActive(false); });
    finishRequests(runtime);
}

}  // namespace ostrevan
