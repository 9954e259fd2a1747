/*
 * Gives dialogs their shared steps: wiring buttons, writing texts, and sizing, centring and
 * backing a layout. They work on `_display`, so a subclass has to set it first. `growToFit`
 * changes the height of `bg`, on which `finishDialog` then centres, so it has to come before that
 * call.
 */
#include "ui/popups/Popup.h"

#include "core/text/Translate.h"
#include "framework/ui/CreationUtils.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "framework/ui/UIFunctionalityProvider.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {

namespace {

/// In the popup's own coordinates: it covers the screen wherever on it the popup stands.
constexpr Rect UNDERLAY{-150, -1000, 900, 2136};
/// Kept free above and below a dialog together, for its title plate and close button.
constexpr double SCREEN_MARGINS = 100;

}  // namespace

void Popup::finishDialog(double underlayAlpha) {
    registerCloseButton(clip("closeButton"));
    centerToScreen(SCREEN_WIDTH, screenHeight(), _display->child("bg"));
    createUnderlay(underlayAlpha);
}

void Popup::registerCloseButton(const ClipPtr& button) {
    UIFunctionalityProvider::provideBasicButton(button, [this] { onCloseClick(); }, {.label = _("OKAY")});
}

void Popup::unRegisterCloseButton(const ClipPtr& button) {
    UIFunctionalityProvider::disableBasicButton(button);
}

void Popup::createUnderlay(double alpha) {
    // The sheet spans x from -150 to 750 and y from -1000 to 1136.
    const SpritePtr underlay = CreationUtils::createSquare(UNDERLAY.width, UNDERLAY.height);
    underlay->setName("underlay");
    underlay->setPosition(UNDERLAY.x, UNDERLAY.y);
    underlay->setAlpha(alpha);
    // Index 0 puts it behind children added earlier, so this step can come last.
    _display->addChildAt(underlay, 0);
}

void Popup::provideButton(std::string_view path, Callback onClick) {
    UIFunctionalityProvider::provideBasicButton(clip(path), std::move(onClick));
}

void Popup::provideButton(std::string_view path, std::string label, Callback onClick) {
    UIFunctionalityProvider::provideBasicButton(clip(path), std::move(onClick), {.label = std::move(label)});
}

void Popup::setText(std::string_view path, std::string_view text) {
    TextManager::setText(textField(path), text);
}

void Popup::growToFit(std::string_view path) {
    const TextFieldPtr field = textField(path);
    const NodePtr background = _display->child("bg");
    // Kept from going negative, since `std::clamp` needs an upper bound that is not below the
    // lower one.
    const double room = std::max(0.0, screenHeight() - SCREEN_MARGINS - background->height());
    // A text 130.4 high in a box of 100 asks for 31. With a screen height of 960 and a `bg` of 850
    // the room is 10, so the growth stops at 10.
    const double growth = std::clamp(std::ceil(field->textHeight() - field->boxHeight()), 0.0, room);
    // Copied before the loop, which changes the field's own height while later parts are still
    // compared with the old box.
    const Rect box = field->bounds();

    for (const NodePtr& part : _display->children()) {
        const Rect bounds = part->bounds();
        if (bounds.y >= box.bottom())
            part->setY(part->y() + growth);
        else if (bounds.y <= box.y && bounds.bottom() >= box.bottom())  // the field, and the grounds behind it
            part->setHeight(bounds.height + growth);
    }
    field->shrinkToFit();
}

}  // namespace ostrevan
