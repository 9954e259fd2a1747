#pragma once

#include "framework/ui/UIObject.h"

namespace ostrevan {

/// A UI object that fills the screen; the UI manager shows one at a time.
class UIScreen : public UIObject {
public:
    /// A subclass with a `setup` of its own calls that from its own constructor.
    explicit UIScreen(ClipPtr display) { _display = std::move(display); }

    void hide(bool instant = false) override;
    static void removeChild(Node& object) { object.removeFromParent(); }

    /// Asks the UI manager to hide this screen.
    Signal<> closeRequested;
    Signal<> closed;

protected:
    void configureCloseButton(const ClipPtr& clip);
    virtual void onCloseClick() { closeRequested.emit(); }
    virtual void onClose() {}
    virtual void setContent(const ClipPtr&) {}
};

}  // namespace ostrevan
