#pragma once

#include "framework/ui/UIObject.h"

#include <functional>
#include <memory>
#include <string_view>

namespace ostrevan {

/// The base of the dialogs on the classic layer, which `PopupManager` opens and closes.
///
/// A subclass stores its arguments, calls `setDisplay(Layout::create(...))` last in its constructor, and fills the
/// layout in `setup`. Its buttons and `_connections` end with it, so few need a `dispose` of their own. It may be
/// disposed without ever having been shown, and it never sets its own `uid`.
class Popup : public UIObject {
public:
    using Callback = std::function<void()>;

    /// Underlay alphas.
    static constexpr double CLEAR = 0;
    static constexpr double DIMMED = 0.5;

    /// Acts as the close button does.
    virtual void handleBackButton() { onCloseClick(); }

    /// The host answers by disposing the popup at once; the object itself lasts until the event is over.
    Signal<> closeRequested;

protected:
    /// What the close button does. An override ends with, or begins with, this one.
    virtual void onCloseClick() { closeRequested.emit(); }

    /// The usual end of `setup`: registers the layout's `closeButton`, centres on its `bg` and adds the underlay.
    void finishDialog(double underlayAlpha = CLEAR);

    /// Makes the clip call `onCloseClick`, and labels it "OKAY" if it has a `textField`.
    void registerCloseButton(const ClipPtr& button);
    void unRegisterCloseButton(const ClipPtr& button);
    /// A black sheet under the content that catches every tap beside it.
    void createUnderlay(double alpha = CLEAR);

    /// Makes a part of the layout a button; a label goes into its `textField`.
    void provideButton(std::string_view path, Callback onClick);
    void provideButton(std::string_view path, std::string label, Callback onClick);
    /// Writes translated text with markup into a part of the layout.
    void setText(std::string_view path, std::string_view text);
    /// Makes room for a field's text, before centring: the field and `bg` grow as far as the screen allows, what lies
    /// below the field moves down, and a text that is still too long shrinks.
    void growToFit(std::string_view path);
};

using PopupPtr = std::shared_ptr<Popup>;

}  // namespace ostrevan
