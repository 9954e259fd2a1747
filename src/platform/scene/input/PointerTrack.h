#pragma once

#include "platform/scene/input/EventPath.h"

namespace ostrevan {

/// Follows the pointer through one tree and turns what it does into touch and mouse events.
class PointerTrack {
public:
    explicit PointerTrack(NodePtr root) : _root(std::move(root)) {}

    /// What lies under a point of the stage: at least the root, unless that takes no input.
    EventPath pathAt(Point position) const;
    bool showsHandCursor() const;

    void down(Point position);
    void move(Point position);
    void up(Point position);
    void wheel(Point position, int notches);
    void leave(Point position) { hover({}, position); }

private:
    void hover(const EventPath& path, Point position);

    NodePtr _root;
    EventPath _hovered;
    EventPath _pressed;
    std::shared_ptr<Touch> _touch;  // while the pointer is down
};

}  // namespace ostrevan
