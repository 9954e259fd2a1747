#pragma once

#include "core/numbers/BigNumber.h"
#include "framework/gpu/GpuUIObject.h"
#include "platform/scene/text/TextField.h"

#include <string_view>

namespace ostrevan {

/// A currency's icon, 33 square with its top left corner at the origin, and an amount beside it. It takes no touches.
class CurrencyCount : public GpuUIObject {
public:
    void update(const BigNumber& amount);
    const TextFieldPtr& text() const { return _amount; }
    /// From the icon's left edge to the end of the text.
    double contentWidth() const { return _amount->x() + _amount->textWidth(); }

protected:
    CurrencyCount(std::string_view icon, double textWidth, const BigNumber& amount);

private:
    TextFieldPtr _amount;
};

class RubyCount : public CurrencyCount {
public:
    explicit RubyCount(double amount) : CurrencyCount("rubyIcon", 100, amount) {}
};

class SoulCount : public CurrencyCount {
public:
    explicit SoulCount(const BigNumber& amount) : CurrencyCount("soul", 150, amount) {}
};

}  // namespace ostrevan
