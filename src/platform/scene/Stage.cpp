/*
 * Passes input, focus and frames to the two roots of the scene. Presses, moves and releases go to
 * `_classicTrack`, then to the stage's own signals, then to `_gpuTrack`; drawing runs the other
 * way, `_gpuRoot` first, so that `_classicRoot` lies on top. Keys and text start at the focused
 * node instead. The last pointer position is shared state, which `wheel` and `pointerLeave` reuse
 * because they are given none.
 */
#include "platform/scene/Stage.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/render/DrawList.h"

#include <utility>

namespace ostrevan {

namespace {

KeyEvent keyEvent(int keyCode, KeyModifiers modifiers) {
    KeyEvent event;
    event.keyCode = keyCode;
    event.modifiers = modifiers;
    return event;
}

}  // namespace

Stage& Stage::instance() {
    return singleton<Stage>();
}

Stage::Stage() : _size{STAGE_WIDTH, static_cast<double>(stageHeightOf(Runtime::current().device()))} {
    // Nodes added later inherit the stage from these roots through `addChildAt`.
    _gpuRoot->setStage(this);
    _classicRoot->setStage(this);
}

Stage::~Stage() {
    _gpuRoot->forgetStage();
    _classicRoot->forgetStage();
}

void Stage::setSize(double width, double height) {
    _size = {width, height};
    resized.emit();
}

bool Stage::showsHandCursor() const {
    return _classicTrack.showsHandCursor() || _gpuTrack.showsHandCursor();
}

void Stage::setFocus(const NodePtr& node) {
    const NodePtr before = focus();
    if (before == node) return;
    // The new focus is stored before the signals, so listeners already see it. If a `focusOut`
    // listener moves the focus on, the check below keeps `focusIn` from a node that no longer has
    // it.
    _focus = node;
    if (before) before->events().focusOut.emit();
    if (node && focus() == node) node->events().focusIn.emit();
}

std::string Stage::clipboardText() const {
    return _host ? _host->clipboardText() : _clipboard;
}

void Stage::setClipboardText(const std::string& text) {
    if (_host)
        _host->setClipboardText(text);
    else
        _clipboard = text;
}

void Stage::sendToBackground() {
    if (_host)
        _host->sendToBackground();
    else
        setActive(false);
}

void Stage::pointerDown(Point position) {
    _pointer = position;
    _isPointerDown = true;
    // A press outside the focused node, as both tracks see it, takes the focus away before the
    // press itself is sent out.
    if (const NodePtr focused = focus();
        focused && !_classicTrack.pathAt(position).contains(focused) && !_gpuTrack.pathAt(position).contains(focused))
        setFocus(nullptr);
    _classicTrack.down(position);
    _events.touch.emit(TouchEvent(TouchPhase::Began, position));
    _events.mouseDown.emit(MouseEvent(position));
    _gpuTrack.down(position);
}

void Stage::pointerMove(Point position) {
    _pointer = position;
    _classicTrack.move(position);
    _events.touch.emit(TouchEvent(_isPointerDown ? TouchPhase::Moved : TouchPhase::Hover, position));
    _events.mouseMove.emit(MouseEvent(position));
    _gpuTrack.move(position);
}

void Stage::pointerUp(Point position) {
    // A release without a press is dropped. The flag falls before the signals, so a second release
    // from within a handler is dropped as well.
    if (!std::exchange(_isPointerDown, false)) return;
    _pointer = position;
    _classicTrack.up(position);
    _events.touch.emit(TouchEvent(TouchPhase::Ended, position));
    _events.mouseUp.emit(MouseEvent(position));
    _events.click.emit(MouseEvent(position));
    _gpuTrack.up(position);
}

void Stage::pointerLeave() {
    _classicTrack.leave(_pointer);
    _gpuTrack.leave(_pointer);
}

void Stage::wheel(int notches) {
    _classicTrack.wheel(_pointer, notches);
    _events.mouseWheel.emit(MouseEvent(_pointer, notches));
    _gpuTrack.wheel(_pointer, notches);
}

template <class Event>
void Stage::sendToFocus(Signal<const Event&> InputSignals::*signal, Event event) {
    // One event object serves both the bubbling and the stage, so a stop along the path also holds
    // it back from the stage's signal.
    EventPath(focus()).bubble(signal, event);
    if (!event.isStopped()) (_events.*signal).emit(event);
}

void Stage::keyDown(int keyCode, KeyModifiers modifiers) {
    sendToFocus(&InputSignals::keyDown, keyEvent(keyCode, modifiers));
}

void Stage::keyUp(int keyCode, KeyModifiers modifiers) {
    sendToFocus(&InputSignals::keyUp, keyEvent(keyCode, modifiers));
}

void Stage::textInput(const std::string& text) {
    TextInputEvent event;
    event.text = text;
    sendToFocus(&InputSignals::textInput, std::move(event));
}

void Stage::setActive(bool active) {
    // Repeating the present state emits nothing, and listeners to a change already find the new
    // state set.
    if (std::exchange(_isActive, active) != active) (active ? activated : deactivated).emit();
}

void Stage::render(DrawList& list, double pixelScale) const {
    const DrawState state = list.begin({0, 0, _size.x, _size.y}, pixelScale);
    _gpuRoot->render(list, state);
    _classicRoot->render(list, state);
}

}  // namespace ostrevan
