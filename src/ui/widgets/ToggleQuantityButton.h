#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/text/TextField.h"

#include <vector>

namespace ostrevan {

/// Chooses how many levels one tap buys; each tap moves on to the next quantity. It is placed by its middle.
class ToggleQuantityButton : public GpuUIObject {
public:
    static constexpr int ONE = 1;
    static constexpr int TEN = 10;
    static constexpr int TWENTY_FIVE = 25;
    static constexpr int ONE_HUNDRED = 100;
    static constexpr int ONE_THOUSAND = 1000;
    /// A marker, whose meaning the rows give.
    static constexpr int MAX = 10000;

    /// Cycles through 1, 10, 25, 100 and, if `limit` allows it, 1000.
    explicit ToggleQuantityButton(int limit = MAX);

    /// Cycles through 1, 10, 100, 1000 and `MAX` instead.
    void setupAncientQuantities();
    int getQuantity() const { return _quantities[_index]; }

    Signal<> toggleSignal;

private:
    void onTap();

    std::vector<int> _quantities{ONE, TEN, TWENTY_FIVE, ONE_HUNDRED};
    std::size_t _index = 0;
    TextFieldPtr _buttonText;
};

}  // namespace ostrevan
