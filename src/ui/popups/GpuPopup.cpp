/*
 * Gives GPU popups their close button and their teardown: a tap emits `closeClicked`, then asks
 * the host to close through `onCloseClick`.
 */
#include "ui/popups/GpuPopup.h"

#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"

namespace ostrevan {

namespace {

constexpr Point CLOSE_BUTTON_CENTRE{594, 59};

}  // namespace

void GpuPopup::dispose() {
    _connections.clear();
    GpuUIObject::dispose();
}

const ImagePtr& GpuPopup::createDefaultCloseButton() {
    _closeButton = _display->addChild(centredImage("close_button", CLOSE_BUTTON_CENTRE));
    _closeButton->setName("closeButton");
    registerCloseButton(_closeButton);
    return _closeButton;
}

void GpuPopup::registerCloseButton(const NodePtr& button) {
    const auto onTap = [this] {
        // The order matters: the host disposes the popup during `onCloseClick`, so a listener told
        // afterwards would hear too late.
        closeClicked.emit();
        onCloseClick();
    };
    GpuUIFunctionalityProvider::provideBasicButton(button, onTap, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
}

}  // namespace ostrevan
