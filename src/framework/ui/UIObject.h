#pragma once

#include "platform/scene/Clip.h"
#include "platform/scene/text/TextField.h"

#include <string>

namespace ostrevan {

/// The base of everything on the classic layer: it owns one display, as a rule made from a layout.
class UIObject {
public:
    UIObject() = default;
    UIObject(const UIObject&) = delete;
    UIObject& operator=(const UIObject&) = delete;
    virtual ~UIObject();

    /// The key under which a host keeps the object.
    std::string uid;
    /// The name under which the UI manager knows it.
    std::string name;
    /// Higher is drawn above.
    int priority = 0;

    const ClipPtr& display() const { return _display; }
    /// Takes the display and runs `setup`, so a constructor calls this last. Throws for null.
    void setDisplay(ClipPtr display);

    /// Cancels `_connections` and disposes the display with every button in it. It may be called twice; the display
    /// can still be read afterwards.
    virtual void dispose();

    virtual void show(bool instant = false);
    virtual void hide(bool instant = false);
    bool visible() const { return _display->visible(); }

    void enableMouse() { setMouse(true); }
    void disableMouse() { setMouse(false); }
    virtual void onKeyboardDown(const KeyEvent&) {}
    virtual void onKeyboardUp(const KeyEvent&) {}

    /// Puts the object's middle on the display's.
    void centerAlign(Node& object) const;

protected:
    virtual void setup() {}
    virtual void onShow() {}
    virtual void onHide() {}

    /// Parts of the layout, by name or dotted path. Both throw when there is no such part.
    ClipPtr clip(std::string_view path) const { return _display->child<Clip>(path); }
    TextFieldPtr textField(std::string_view path) const { return _display->child<TextField>(path); }

    /// Moves the display so that `reference`, or else the display itself, is centred in an area of that size.
    void centerToScreen(double width, double height, const NodePtr& reference = nullptr);
    static void clearChildren(Sprite& container) { container.removeChildren(); }

    ClipPtr _display;
    Connections _connections;

private:
    void setMouse(bool enabled);
};

}  // namespace ostrevan
