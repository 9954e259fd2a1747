/*
 * Calls update from a frame signal or a timer while the game is not paused, and throws GameError
 * from the server hooks that a subclass has to define.
 */
#include "framework/game/GameBase.h"

#include "core/GameError.h"
#include "platform/runtime/Runtime.h"

namespace ostrevan {
namespace {

[[noreturn]] void failUndefined() {
    throw GameError("Need to define this function in subclass");
}

}  // namespace

void GameBase::addDisplayManagerAt(const DisplayManager& manager, int index) {
    _display->addChildAt(manager.display(), index);
}

bool GameBase::webServerExists() {
    failUndefined();
}

void GameBase::forceNewVersionReload() {
    failUndefined();
}

void GameBase::checkVersion() {
    failUndefined();
}

void GameBase::reportError(const std::exception&, std::string_view, std::string_view) {
    failUndefined();
}

// The rate matters only for the timer: 30 ticks give an interval of 1000 / 30, about 33.3.
void GameBase::setFrameBased(bool isFrameBased, double ticksPerSecond) {
    Runtime& runtime = Runtime::current();
    _loop.clear();
    if (isFrameBased)
        _loop += runtime.enterFrame.connect([this] { gameLoop(); });
    else
        _loop += runtime.every(1000 / ticksPerSecond, [this] { gameLoop(); });
}

void GameBase::gameLoop() {
    // Pausing leaves the loop connected, so updates resume with the next tick after unpausing.
    if (!_isPaused) update();
}

}  // namespace ostrevan
