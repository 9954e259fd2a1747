#pragma once

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Signal.h"

namespace ostrevan {

/// A repeating timer that can pause and go on with the rest of its period.
class ExtendedTimer {
public:
    /// A repeat count of 0 means for ever.
    explicit ExtendedTimer(double delayMs, int repeatCount = 0)
        : _initialDelay(delayMs), _delay(delayMs), _repeatCount(repeatCount) {}

    Signal<> tick;

    void start();
    /// Stops, and makes what is left of the period the delay before the next tick.
    void pause();
    void stop() { _nextTick.cancel(); }
    /// Stops, and counts the repeats from 0 again.
    void reset();
    /// Starts over with another delay, for one tick.
    void restart(double delayMs);

    bool running() const { return _nextTick.isPending(); }
    bool paused() const { return _paused; }
    double initialDelay() const { return _initialDelay; }
    double delay() const { return _delay; }
    /// Negative when the tick is late; NaN before the first start.
    double remainingTime() const;

private:
    void schedule();
    void onTick();

    double _initialDelay;
    double _delay;
    double _startTime = NOT_A_NUMBER;
    int _repeatCount;
    int _currentCount = 0;
    bool _paused = false;
    ScheduledCall _nextTick;
};

}  // namespace ostrevan
