#pragma once

#include "core/numbers/BigNumber.h"
#include "platform/scene/AtlasClip.h"

#include <functional>

namespace ostrevan {

/// One coin. It pops out of its layer's origin, rests where it lands, and leaves the layer when it is destroyed.
class ItemDrop {
public:
    /// Both kinds look and pay alike: the ten-fold gold is in the amount already.
    enum class Kind { Gold = 1, GoldTriple = 3 };

    static constexpr double PICKUP_RANGE = 85;

    /// `duration` is the seconds until it collects itself.
    ItemDrop(Kind kind, const BigNumber& amount, double duration);
    ItemDrop(const ItemDrop&) = delete;
    ItemDrop& operator=(const ItemDrop&) = delete;
    ~ItemDrop();

    Kind itemId() const { return _kind; }
    const BigNumber& amount() const { return _amount; }
    double duration() const { return _duration; }
    const AtlasClipPtr& display() const { return _display; }

    /// It has not been collected yet.
    bool isValid() const { return _isValid; }
    bool isResting() const { return _isResting; }
    bool canPickUp() const { return _isValid && _isResting; }

    void update(double seconds) { _duration -= seconds; }
    void pickup() { _isValid = false; }
    /// Swings over to a point of its layer. `onArrival` may destroy the coin.
    void flyTo(Point target, std::function<void()> onArrival);

private:
    void pop();
    void rest();

    Kind _kind;
    BigNumber _amount;
    double _duration;
    bool _isValid = true;
    bool _isResting = false;
    AtlasClipPtr _display;
    ScheduledCall _movement;
};

}  // namespace ostrevan
