#pragma once

#include "platform/scene/Node.h"

namespace ostrevan {

class Scroller;

/// Turns the input on one node into a scroller's drags and releases, for as long as it lives.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;

protected:
    explicit ScrollHandler(Scroller& scroller) : _scroller(scroller) {}

    void press(Point position);
    void move(Point position);
    void release();
    void onTouch(const TouchEvent& event);
    /// Marks a touch that has dragged the list as no tap.
    void markDrag(const TouchEvent& event) const;

    Connections _listeners;

private:
    Scroller& _scroller;
    bool _isPressed = false;
};

/// Follows a touch wherever it goes.
class GpuScrollHandler : public ScrollHandler {
public:
    GpuScrollHandler(Node& target, Scroller& scroller);
};

/// Follows touches on a phone and the mouse elsewhere, and lets go when the pointer leaves the target.
class ClassicScrollHandler : public ScrollHandler {
public:
    ClassicScrollHandler(Node& target, Scroller& scroller);
};

}  // namespace ostrevan
