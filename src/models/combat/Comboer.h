#pragma once

#include "core/numbers/BigNumber.h"

#include <limits>

namespace ostrevan {

class UserData;

/// Counts the tap combo, which raises all damage once the combo ancient is owned. After 280 seconds
/// without a tap the combo loses 5% of its peak a second. Times are milliseconds of the game clock.
class Comboer {
public:
    explicit Comboer(const UserData& user) : _user(user) {}

    void update(double now);
    void incrementClick(double now);
    int clickCombo() const { return _clickCombo; }
    /// Restores a combo, as if its last tap fell now.
    void setClickCombo(int combo);
    void reset();

    bool isClickComboing() const;
    /// Callers multiply damage by 1 + this.
    BigNumber getDpsBonus() const;
    double getGoldBonus() const { return 0; }

private:
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    const UserData& _user;
    int _clickCombo = 0;
    int _peak = 0;
    double _prevClickTime = NEVER;
};

}  // namespace ostrevan
