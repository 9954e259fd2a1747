/*
 * Steps through a list of quantities, one per tap, then shows the choice and signals it.
 */
#include "ui/widgets/ToggleQuantityButton.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {

ToggleQuantityButton::ToggleQuantityButton(int limit) {
    // A limit of 999 leaves the list at four entries.
    if (limit >= ONE_THOUSAND) _quantities.push_back(ONE_THOUSAND);

    _display->setName("quantityButton");
    _display->addChild(atlasImage("quantity_button"));
    alignPivot();
    _buttonText = addLabel(*_display, {10, 8, 68, 30}, 22);
    _buttonText->setText("x1");
    GpuUIFunctionalityProvider::provideBasicButton(
        _display, [this] { onTap(); }, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
}

void ToggleQuantityButton::setupAncientQuantities() {
    // Five entries are no fewer than before, so `_index` stays in range.
    _quantities = {ONE, TEN, ONE_HUNDRED, ONE_THOUSAND, MAX};
}

void ToggleQuantityButton::onTap() {
    _index = (_index + 1) % _quantities.size();
    _buttonText->setText(getQuantity() == MAX ? _("MAX") : "x" + std::to_string(getQuantity()));
    // Emitted last, so that listeners already read the new quantity.
    toggleSignal.emit();
}

}  // namespace ostrevan
