#pragma once

namespace ostrevan {

/// Seconds by which a sum of frame times may miss a deadline and still meet it: thirty sixtieths are half a second.
constexpr double TIME_SLACK = 1e-9;

/// Something that moves on when a Juggler gives it time.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void advanceTime(double seconds) = 0;
};

}  // namespace ostrevan
