#pragma once

#include "platform/scene/Sprite.h"
#include "platform/scene/input/PointerTrack.h"

namespace ostrevan {

/// What the stage asks of the window that shows it.
class StageHost {
public:
    virtual ~StageHost() = default;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual void sendToBackground() = 0;
};

/// The screen, in design units: the GPU tree, and the classic tree drawn over it.
///
/// Pointer input goes to both trees, each with a hit test of its own, so a classic node never swallows a touch on the
/// GPU tree; `gpuRoot()->setTouchable(false)` does. Where a tree has nothing under the pointer its root is the target.
/// The classic tree hears an event first, then the stage, then the GPU tree. Keys go to the focused node, its
/// ancestors and then the stage.
class Stage {
public:
    static Stage& instance();

    /// Takes the size of the runtime's device.
    Stage();
    ~Stage();

    double width() const { return _size.x; }
    double height() const { return _size.y; }
    /// Raises `resized`. Resizing the window does not: it only scales the picture.
    void setSize(double width, double height);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb; }

    const SpritePtr& gpuRoot() const { return _gpuRoot; }
    const SpritePtr& classicRoot() const { return _classicRoot; }

    InputSignals& events() { return _events; }
    /// Where the pointer was last seen.
    Point pointerPosition() const { return _pointer; }
    bool showsHandCursor() const;

    /// The node that gets keys and typed text. It loses the focus to a press elsewhere and by leaving the stage.
    NodePtr focus() const { return _focus.lock(); }
    void setFocus(const NodePtr& node);

    std::string clipboardText() const;
    void setClipboardText(const std::string& text);

    /// False while the app is in the background.
    bool isActive() const { return _isActive; }
    void sendToBackground();

    /// These two come strictly in turn, `deactivated` first.
    Signal<> deactivated;
    Signal<> activated;
    /// Another window has taken the keyboard, while this one stays shown and the app runs on.
    Signal<> windowFocusLost;
    Signal<> resized;

    // The window's side. Each call is one event, which the caller runs inside `Runtime::dispatch`.

    /// Without a host the clipboard is the stage's own and going to the background is immediate.
    void setHost(StageHost* host) { _host = host; }
    void pointerDown(Point position);
    void pointerMove(Point position);
    void pointerUp(Point position);
    /// The pointer left the window.
    void pointerLeave();
    void wheel(int notches);
    void keyDown(int keyCode, KeyModifiers modifiers = {});
    void keyUp(int keyCode, KeyModifiers modifiers = {});
    void textInput(const std::string& text);
    void setActive(bool active);
    /// Raises `windowFocusLost`.
    void loseWindowFocus() { windowFocusLost.emit(); }

    /// Fills `list` with the picture of this moment.
    void render(DrawList& list, double pixelScale) const;

private:
    template <class Event>
    void sendToFocus(Signal<const Event&> InputSignals::*signal, Event event);

    Point _size;
    std::uint32_t _color = 0;
    bool _isActive = true;
    StageHost* _host = nullptr;
    std::string _clipboard;
    InputSignals _events;
    SpritePtr _gpuRoot = std::make_shared<Sprite>();
    SpritePtr _classicRoot = std::make_shared<Sprite>();
    PointerTrack _gpuTrack{_gpuRoot};
    PointerTrack _classicTrack{_classicRoot};
    Point _pointer;
    bool _isPointerDown = false;
    std::weak_ptr<Node> _focus;
};

}  // namespace ostrevan
