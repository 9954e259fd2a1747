#pragma once

#include "framework/ui/UIObject.h"

#include <functional>
#include <string_view>

namespace ostrevan {

/// A tick box on the classic layer. Its display is a `<Toggle/>` of a layout, or any clip with the children `check`,
/// `label` and `button`.
class CheckBox : public UIObject {
public:
    /// Called when the player has changed the value.
    using Callback = std::function<void(CheckBox&)>;

    explicit CheckBox(Callback onValueChanged) : _onValueChanged(std::move(onValueChanged)) {}

    void initValues(bool value, std::string_view label);
    bool value() const { return _value; }
    void setValue(bool value);
    /// Translates the label, so mark it with `N_`.
    void setLabel(std::string_view label);

private:
    void setup() override;
    void onClick();

    bool _value = false;
    Callback _onValueChanged;
};

}  // namespace ostrevan
