#pragma once

#include "platform/runtime/Handles.h"
#include "platform/scene/motion/Animatable.h"

#include <functional>

namespace ostrevan {

/// A clock that moves only when its owner advances it, with the animations and delayed calls that run on it.
///
/// They run in the order in which they were added, and may do anything meanwhile, even destroy the juggler. What is
/// added during an advance first gets time in the next; what is removed gets none any more.
class Juggler {
public:
    /// The repeat count of a call without end.
    static constexpr int FOREVER = 0;

    Juggler() = default;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;
    ~Juggler();

    /// Gives time to a shared object (a clip, a particle system) until it is removed or freed; it is not kept alive.
    /// Adding it again changes nothing.
    void add(const std::shared_ptr<Animatable>& object);
    /// Gives time to any other object while the handle lives.
    ScheduledCall attach(Animatable& object);
    void remove(const Animatable& object);
    bool contains(const Animatable& object) const;

    /// Calls after `seconds`, `repeatCount` times at that interval. A long advance makes up ten calls at most.
    ScheduledCall delayCall(std::function<void()> callback, double seconds, int repeatCount = 1);
    ScheduledCall repeatCall(std::function<void()> callback, double seconds) {
        return delayCall(std::move(callback), seconds, FOREVER);
    }

    void advanceTime(double seconds);
    /// The sum of all advances.
    double elapsedTime() const { return _elapsedTime; }

private:
    class Entry;
    class Animation;
    class DelayedCall;

    std::vector<std::shared_ptr<Entry>> _entries;
    double _elapsedTime = 0;
};

}  // namespace ostrevan
