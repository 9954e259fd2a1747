/*
 * Runs a repeating call whose first period may be shortened by a pause, with `_delay` as the
 * current period and `_initialDelay` as the one to return to.
 */
#include "core/time/ExtendedTimer.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace ostrevan {
namespace {

constexpr double MIN_DELAY_MS = 1;

}  // namespace

void ExtendedTimer::start() {
    _startTime = Runtime::current().wallClock();
    _paused = false;
    if (!running()) schedule();
}

// With a period of 1000 ms, a pause after 300 leaves a `_delay` of 700 for the next `start`.
void ExtendedTimer::pause() {
    if (!running()) return;
    _paused = true;
    stop();
    _delay = std::max(remainingTime(), MIN_DELAY_MS);
}

void ExtendedTimer::reset() {
    stop();
    _currentCount = 0;
}

void ExtendedTimer::restart(double delayMs) {
    reset();
    _delay = delayMs;
    start();
}

double ExtendedTimer::remainingTime() const {
    return _delay - (Runtime::current().wallClock() - _startTime);
}

void ExtendedTimer::schedule() {
    _nextTick = Runtime::current().every(std::max(_delay, MIN_DELAY_MS), [this] { onTick(); });
}

void ExtendedTimer::onTick() {
    _startTime = Runtime::current().wallClock();
    // After a shortened or restarted period, the repeating call is replaced by one with the full
    // delay.
    if (const double fullDelay = std::max(_initialDelay, MIN_DELAY_MS); _delay != fullDelay) {
        _delay = fullDelay;
        schedule();
    }
    // Stopping comes before the signal, so a listener may start the timer again without having
    // that undone.
    if (_repeatCount > 0 && ++_currentCount >= _repeatCount) stop();
    tick.emit();
}

}  // namespace ostrevan
