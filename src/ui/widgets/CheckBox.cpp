/*
 * Flips a value on a tap, shows it through the tick and then tells the listener; without a
 * listener a tap changes nothing.
 */
#include "ui/widgets/CheckBox.h"

#include "core/text/Translate.h"
#include "framework/ui/TextManager.h"
#include "framework/ui/UIFunctionalityProvider.h"

namespace ostrevan {

void CheckBox::setup() {
    _display->child("check")->setTouchable(false);
    const ClipPtr button = _display->find<Clip>("button");
    UIFunctionalityProvider::provideBasicButton(button ? button : _display, [this] { onClick(); });
}

void CheckBox::initValues(bool value, std::string_view label) {
    setValue(value);
    setLabel(label);
}

void CheckBox::setValue(bool value) {
    _value = value;
    _display->child("check")->setVisible(value);
}

void CheckBox::setLabel(std::string_view label) {
    TextManager::setText(textField("label"), _(label));
}

void CheckBox::onClick() {
    if (!_onValueChanged) return;
    setValue(!_value);
    // A copy, so the function being run stays alive even if the listener destroys this box.
    const Callback tell = _onValueChanged;
    tell(*this);
}

}  // namespace ostrevan
