/*
 * Turns pointer positions into touch, mouse and crossing events along paths taken by hit test.
 * Touch events of a press follow the path stored by `down`, while mouse events follow the path
 * under the pointer now. `hover` compares the last path with the new one to find what was entered
 * and left.
 */
#include "platform/scene/input/PointerTrack.h"

#include <utility>

namespace ostrevan {

namespace {

void sendMouse(const EventPath& path, Signal<const MouseEvent&> InputSignals::*signal, Point position,
               int wheelDelta = 0) {
    MouseEvent event(position, wheelDelta);
    path.bubble(signal, event);
}

void sendTouch(const EventPath& path, TouchPhase phase, Point position, std::shared_ptr<Touch> touch) {
    TouchEvent event(phase, position, std::move(touch));
    path.bubble(&InputSignals::touch, event);
}

/// Tells the nodes of `path` that `other` does not run through.
void sendCrossing(const EventPath& path, const EventPath& other, Signal<const MouseEvent&> InputSignals::*signal,
                  Point position) {
    for (const NodePtr& node : path.nodes()) {
        if (other.contains(node)) continue;
        // A new event for each node, so stopping one does not silence the rest.
        MouseEvent event(position);
        event.target = event.currentTarget = node;
        EventPath::raise(*node, signal, event);
    }
}

}  // namespace

EventPath PointerTrack::pathAt(Point position) const {
    // The empty path makes the events that follow reach no node in this tree.
    if (!_root->touchable() || !_root->visible()) return {};
    const NodePtr hit = _root->hitTest(_root->globalToLocal(position));
    return EventPath(hit ? hit : _root);
}

bool PointerTrack::showsHandCursor() const {
    return std::ranges::any_of(_hovered.nodes(), &Node::useHandCursor);
}

void PointerTrack::down(Point position) {
    const EventPath path = pathAt(position);
    _pressed = path;
    _touch = std::make_shared<Touch>();
    hover(path, position);
    sendTouch(path, TouchPhase::Began, position, _touch);
    sendMouse(path, &InputSignals::mouseDown, position);
}

void PointerTrack::move(Point position) {
    const EventPath path = pathAt(position);
    hover(path, position);
    if (_touch)
        sendTouch(_pressed, TouchPhase::Moved, position, _touch);
    else
        sendTouch(path, TouchPhase::Hover, position, nullptr);
    sendMouse(path, &InputSignals::mouseMove, position);
}

void PointerTrack::up(Point position) {
    const EventPath path = pathAt(position);
    const EventPath pressed = std::exchange(_pressed, {});
    // Gestures hold the touch weakly, so this local keeps it alive while `Ended` is delivered. The
    // members are cleared first, so listeners already find the track released.
    const std::shared_ptr<Touch> touch = std::exchange(_touch, nullptr);
    sendTouch(pressed, TouchPhase::Ended, position, touch);
    sendMouse(path, &InputSignals::mouseUp, position);
    // Pressing a button's icon and releasing on its label shares the button and its ancestors, so
    // the click starts at the button. A press that dragged a list gives none.
    if (!touch || !touch->isDrag) sendMouse(path.sharedWith(pressed), &InputSignals::click, position);
    // The click may have changed what lies under the pointer.
    hover(pathAt(position), position);
}

void PointerTrack::wheel(Point position, int notches) {
    sendMouse(pathAt(position), &InputSignals::mouseWheel, position, notches);
}

// Going from one child of a panel to another sends `mouseOut` to the first and `mouseOver` to the
// second; the panel is on both paths and hears neither. `_hovered` changes before the listeners
// run.
void PointerTrack::hover(const EventPath& path, Point position) {
    const EventPath before = std::exchange(_hovered, path);
    sendCrossing(before, path, &InputSignals::mouseOut, position);
    sendCrossing(path, before, &InputSignals::mouseOver, position);
}

}  // namespace ostrevan
