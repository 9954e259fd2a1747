#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/Image.h"

#include <memory>
#include <string>

namespace ostrevan {

/// The base of the popups in the GPU scene, which the HUD opens and closes.
///
/// A subclass fills `_display` in its constructor. Its buttons and `_connections` end with it, so few need a
/// `dispose` of their own. It never sets its own `uid`.
class GpuPopup : public GpuUIObject {
public:
    /// The key under which the host keeps the popup.
    std::string uid;

    void dispose() override;
    virtual void handleBackButton() { onCloseClick(); }

    /// The host answers by disposing the popup at once; the object itself lasts until the event is over.
    Signal<> closeRequested;
    /// Comes before `closeRequested` when it was the close button that closed the popup.
    Signal<> closeClicked;

protected:
    /// Adds the standard close button at the top right, and keeps it in `_closeButton`.
    const ImagePtr& createDefaultCloseButton();
    void registerCloseButton(const NodePtr& button);
    /// How a popup closes itself.
    void onCloseClick() { closeRequested.emit(); }

    ImagePtr _closeButton;
    Connections _connections;
};

using GpuPopupPtr = std::shared_ptr<GpuPopup>;

}  // namespace ostrevan
