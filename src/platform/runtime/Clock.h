#pragma once

#include <atomic>

namespace ostrevan {

/// The device's two clocks.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since start. Never goes back, and counts on while the device sleeps.
    virtual double elapsed() const = 0;
    /// Whole milliseconds since 1970 as the device believes them; its owner can set this to anything.
    virtual double wallClock() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double elapsed() const override;
    double wallClock() const override;

private:
    double _start;
};

/// A clock that moves only when it is told to, for tests and simulations. Other threads may read it.
class ManualClock final : public Clock {
public:
    /// Noon UTC on 10 June 2025.
    static constexpr double DEFAULT_WALL_CLOCK = 1'749'556'800'000;

    explicit ManualClock(double wallClock = DEFAULT_WALL_CLOCK) : _wallClockAtStart(wallClock) {}

    double elapsed() const override { return _elapsed; }
    double wallClock() const override;

    void advance(double ms) { _elapsed += ms; }
    void setWallClock(double ms);

private:
    std::atomic<double> _wallClockAtStart;
    std::atomic<double> _elapsed = 0;
};

}  // namespace ostrevan
