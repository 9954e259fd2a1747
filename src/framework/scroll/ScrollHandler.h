#pragma once

#include "platform/scene/Node.h"

#include <optional>

namespace ostrevan {

class Scroller;

/// Turns the input on one node into a scroller's drags and releases, for as long as it lives. With a window, a
/// rectangle of the node's coordinates, only the presses that begin on it drive the scroller.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;

protected:
    ScrollHandler(const NodePtr& target, Scroller& scroller, std::optional<Rect> window)
        : _target(target), _window(window), _scroller(scroller) {}

    void press(Point position);
    void move(Point position);
    void release();
    void onTouch(const TouchEvent& event);
    /// Marks a touch that has dragged the list as no tap.
    void markDrag(const TouchEvent& event) const;

    Connections _listeners;

private:
    bool isOnWindow(Point position) const;

    std::weak_ptr<Node> _target;
    std::optional<Rect> _window;
    Scroller& _scroller;
    bool _isPressed = false;
};

/// Follows a touch wherever it goes.
class GpuScrollHandler : public ScrollHandler {
public:
    GpuScrollHandler(const NodePtr& target, Scroller& scroller, std::optional<Rect> window = {});
};

/// Follows touches on a phone and the mouse elsewhere, and lets go when the pointer leaves the target.
class ClassicScrollHandler : public ScrollHandler {
public:
    ClassicScrollHandler(const NodePtr& target, Scroller& scroller, std::optional<Rect> window = {});
};

}  // namespace ostrevan
