#pragma once

#include "platform/runtime/Signal.h"

namespace ostrevan {

enum class ZoneStatus {
    Fail,      ///< the boss or titan timer ran out
    Complete,  ///< the current zone was finished; the record has not counted it yet
    NewAdded,  ///< the zones open to the player may have changed
    Selected,  ///< another zone became current
};

using ZoneStatusSignal = Signal<ZoneStatus>;

}  // namespace ostrevan
