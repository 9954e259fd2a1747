#pragma once

namespace ostrevan {

/// Something that moves on when a Juggler gives it time.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void advanceTime(double seconds) = 0;
};

}  // namespace ostrevan
