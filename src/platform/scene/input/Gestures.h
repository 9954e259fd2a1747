#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/scene/input/Events.h"

#include <functional>

namespace ostrevan {

/// Watches the touches on a node, children included, for as long as it lives. Its handler may destroy it.
/// Gestures rule each other out: once one is recognised, the same touch gives no other.
class Gesture {
public:
    /// Called with the place of the touch on the stage.
    using Handler = std::function<void(Point)>;

    /// How far a finger may stray before it counts as dragging, in stage units.
    static constexpr double SLOP = 20;

    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    virtual ~Gesture() = default;

    /// Where the touch was last seen, on the stage.
    Point location() const { return _location; }
    /// Null once the node is gone.
    NodePtr target() const { return _target.lock(); }

protected:
    Gesture(const NodePtr& target, Handler handler);

    virtual void onBegan() = 0;
    virtual void onEnded() {}
    /// Calls the handler, unless the touch has strayed, has ended or is taken. `this` may be gone afterwards.
    void recognize();

private:
    void onTouch(const TouchEvent& event);

    std::weak_ptr<Node> _target;
    Handler _handler;
    Point _start;
    Point _location;
    std::weak_ptr<Touch> _touch;  // gone once the press has ended or strayed
    Connection _touches;
};

/// A short press and release in one place. Of nested nodes that wait for a tap, the innermost gets it.
class TapGesture : public Gesture {
public:
    static constexpr double MAX_PRESS_MS = 1500;

    TapGesture(const NodePtr& target, Handler onTap) : Gesture(target, std::move(onTap)) {}

private:
    void onBegan() override;
    void onEnded() override;

    double _pressedAt = 0;
};

/// A press held in one place; recognised while the finger is still down.
class LongPressGesture : public Gesture {
public:
    LongPressGesture(const NodePtr& target, double minPressMs, Handler onLongPress)
        : Gesture(target, std::move(onLongPress)), _minPressMs(minPressMs) {}

private:
    void onBegan() override;

    double _minPressMs;
    ScheduledCall _held;
};

}  // namespace ostrevan
