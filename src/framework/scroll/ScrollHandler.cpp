#include "framework/scroll/ScrollHandler.h"

#include "core/utils/CapabilitiesChecker.h"
#include "framework/scroll/Scroller.h"

namespace ostrevan {

bool ScrollHandler::isOnWindow(Point position) const {
    if (!_window) return true;
    const NodePtr target = _target.lock();
    return target && _window->contains(target->globalToLocal(position));
}

void ScrollHandler::press(Point position) {
    release();  // a release that went to another node must not join two drags
    if (!isOnWindow(position)) return;
    _isPressed = true;
    _scroller.updateContentDimensions();
    _scroller.startScroll(position);
}

void ScrollHandler::move(Point position) {
    if (_isPressed) _scroller.startScroll(position);
}

void ScrollHandler::release() {
    if (std::exchange(_isPressed, false)) _scroller.fling();
}

void ScrollHandler::markDrag(const TouchEvent& event) const {
    // A press that has begun to drag the list is no tap or click on what lies in it, on any list and for good.
    if (event.phase != TouchPhase::Moved || !event.touch || !_scroller.isDragging() || !_scroller.isHoldAreaDone())
        return;
    event.touch->isTaken = true;
    event.touch->isDrag = true;
}

void ScrollHandler::onTouch(const TouchEvent& event) {
    switch (event.phase) {
    case TouchPhase::Began: return press(event.position);
    case TouchPhase::Moved: move(event.position); return markDrag(event);
    case TouchPhase::Ended: return release();
    case TouchPhase::Hover: return;
    }
}

GpuScrollHandler::GpuScrollHandler(const NodePtr& target, Scroller& scroller, std::optional<Rect> window)
    : ScrollHandler(target, scroller, window) {
    _listeners += target->events().touch.connect([this](const TouchEvent& event) { onTouch(event); });
}

ClassicScrollHandler::ClassicScrollHandler(const NodePtr& target, Scroller& scroller, std::optional<Rect> window)
    : ScrollHandler(target, scroller, window) {
    NodeSignals& events = target->events();
    if (CapabilitiesChecker::isMobile()) {
        _listeners += events.touch.connect([this](const TouchEvent& event) { onTouch(event); });
    } else {
        _listeners += events.mouseDown.connect([this](const MouseEvent& event) { press(event.position); });
        _listeners += events.mouseMove.connect([this](const MouseEvent& event) { move(event.position); });
        _listeners += events.mouseUp.connect([this](const MouseEvent&) { release(); });
        // The mouse's press is a touch too, which carries the drag to its release.
        _listeners += events.touch.connect([this](const TouchEvent& event) { markDrag(event); });
    }
    _listeners += events.mouseOut.connect([this](const MouseEvent&) { release(); });
}

}  // namespace ostrevan
