/*
 * Reads the system's clocks as milliseconds, and lets a manual clock's wall time follow its
 * elapsed time.
 */
#include "platform/runtime/Clock.h"

#include <cmath>
#include <ctime>

namespace ostrevan {
namespace {

double millisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

SystemClock::SystemClock() : _start(millisecondsOf(CLOCK_BOOTTIME)) {}

double SystemClock::elapsed() const {
    return millisecondsOf(CLOCK_BOOTTIME) - _start;
}

double SystemClock::wallClock() const {
    return std::floor(millisecondsOf(CLOCK_REALTIME));
}

double ManualClock::wallClock() const {
    return _wallClockAtStart + std::floor(elapsed());
}

// Stores the wall time at zero elapsed: with 2500.7 ms elapsed, setting 10000 stores 7500, and
// `wallClock` then gives 7500 + 2500 = 10000.
void ManualClock::setWallClock(double ms) {
    _wallClockAtStart = ms - std::floor(elapsed());
}

}  // namespace ostrevan
