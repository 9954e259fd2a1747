/*
 * Follows a touch from `Began` to `Ended` and calls the handler at most once for it. Subclasses
 * decide when to try `recognize`, which marks the shared `Touch` as taken so that other gestures
 * on it fail.
 */
#include "platform/scene/input/Gestures.h"

#include "platform/scene/Sprite.h"

namespace ostrevan {

namespace {

/// A dialog may have opened over the node, or its screen may have closed, while the finger was down.
bool takesInput(const Node* node) {
    if (!node || !node->stage()) return false;
    for (; node; node = node->parent())
        if (!node->touchable()) return false;
    return true;
}

}  // namespace

Gesture::Gesture(const NodePtr& target, Handler handler)
    : _target(target), _handler(std::move(handler)),
      _touches(target->events().touch.connect([this](const TouchEvent& event) { onTouch(event); })) {}

void Gesture::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Hover) return;
    _location = event.position;
    if (event.phase == TouchPhase::Began) {
        _start = event.position;
        _touch = event.touch;
        return onBegan();
    }
    // Straying is final for this press: a finger that moves 25 units away and comes back finds
    // `_touch` empty.
    if ((event.position - _start).length() > SLOP) _touch.reset();
    if (event.phase == TouchPhase::Ended) onEnded();
}

void Gesture::recognize() {
    const std::shared_ptr<Touch> touch = _touch.lock();
    if (!touch || touch->isTaken || !takesInput(target().get())) return;
    touch->isTaken = true;
    // The handler may destroy this gesture and `_handler` with it, so a local copy is what runs.
    const Handler handler = _handler;
    if (handler) handler(_location);
}

void TapGesture::onBegan() {
    _pressedAt = Runtime::current().preciseNow();
}

void TapGesture::onEnded() {
    if (Runtime::current().preciseNow() - _pressedAt <= MAX_PRESS_MS) recognize();
}

void LongPressGesture::onBegan() {
    _held = Runtime::current().after(_minPressMs, [this] { recognize(); });
}

}  // namespace ostrevan
