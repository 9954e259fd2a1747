/*
 * Closes a screen by hiding it first, then calling `onClose`, and emitting `closed` last, when the
 * subclass has finished.
 */
#include "framework/ui/UIScreen.h"

#include "framework/ui/UIFunctionalityProvider.h"

namespace ostrevan {

void UIScreen::hide(bool instant) {
    UIObject::hide(instant);
    onClose();
    closed.emit();
}

void UIScreen::configureCloseButton(const ClipPtr& clip) {
    UIFunctionalityProvider::provideBasicButton(clip, [this] { onCloseClick(); });
}

}  // namespace ostrevan
