#pragma once

#include "platform/runtime/Signal.h"
#include "platform/scene/Geometry.h"

#include <memory>
#include <string>

namespace ostrevan {

class Node;
using NodePtr = std::shared_ptr<Node>;

/// An event that travels from its target up through the target's ancestors to the stage.
class InputEvent {
public:
    /// Keeps the event from the nodes further up, and a key or typed text from the stage as well.
    void stopPropagation() const { _isStopped = true; }
    bool isStopped() const { return _isStopped; }

    NodePtr target;         ///< the node that was hit or has the focus; null when the stage hears the pointer
    NodePtr currentTarget;  ///< the node whose listeners are being called; null on the stage

private:
    mutable bool _isStopped = false;
};

enum class TouchPhase { Hover, Began, Moved, Ended };

/// One press, from its beginning to its end.
struct Touch {
    bool isTaken = false;  ///< by a gesture
    bool isDrag = false;   ///< it has dragged a list, so its release clicks nothing
};

/// From `Began` to `Ended` a touch stays with the node that it began on, even when that is hidden or removed.
struct TouchEvent : InputEvent {
    explicit TouchEvent(TouchPhase phase = TouchPhase::Hover, Point position = {}, std::shared_ptr<Touch> touch = {})
        : phase(phase), position(position), touch(std::move(touch)) {}

    TouchPhase phase;
    Point position;                ///< on the stage
    std::shared_ptr<Touch> touch;  ///< null while hovering, and on the stage
};

struct MouseEvent : InputEvent {
    explicit MouseEvent(Point position = {}, int wheelDelta = 0) : position(position), wheelDelta(wheelDelta) {}

    Point position;  ///< on the stage
    int wheelDelta;  ///< notches; positive is away from the player
};

/// The codes of the keys that have a meaning. Digits and letters have the code of their (capital) character.
namespace Key {
constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18, SPACE = 32, PAGE_UP = 33,
              PAGE_DOWN = 34, END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, DELETE = 46,
              NUMPAD_0 = 96, BACKQUOTE = 192;
/// A phone's back key, and Escape on a keyboard.
constexpr int BACK = 27;
}  // namespace Key

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

struct KeyEvent : InputEvent {
    int keyCode = 0;
    KeyModifiers modifiers;
};

struct TextInputEvent : InputEvent {
    std::string text;  ///< UTF-8
};

/// The input that nodes and the stage can listen to. All of it bubbles, except `mouseOver` and `mouseOut`.
struct InputSignals {
    Signal<const TouchEvent&> touch;

    Signal<const MouseEvent&> mouseDown;
    Signal<const MouseEvent&> mouseUp;  ///< goes to the node under the pointer, wherever the press began
    Signal<const MouseEvent&> click;    ///< goes to the innermost node that holds both the press and the release
    Signal<const MouseEvent&> mouseMove;
    Signal<const MouseEvent&> mouseWheel;
    Signal<const MouseEvent&> mouseOver;  ///< the pointer entered the node, children included
    Signal<const MouseEvent&> mouseOut;   ///< and left it again

    Signal<const KeyEvent&> keyDown;
    Signal<const KeyEvent&> keyUp;
    Signal<const TextInputEvent&> textInput;
};

struct NodeSignals : InputSignals {
    Signal<> addedToStage;  ///< directly or through an ancestor
    Signal<> removedFromStage;
    Signal<> focusIn;
    Signal<> focusOut;
    Signal<> disposed;
};

}  // namespace ostrevan
