#pragma once

#include "core/numbers/BigNumber.h"

namespace ostrevan {

/// One raid fight: the raid screen hands it to the battle, and gets it back when the fight has ended.
struct TitanFight {
    explicit TitanFight(int level) : curLevel(level), startLevel(level) {}

    int curLevel;  ///< goes up with every titan killed, the last one too
    int startLevel;
    double startLife = 0;  ///< what the titan of `curLevel` enters the fight with
    BigNumber damageDone;  ///< by all taps of the fight
};

}  // namespace ostrevan
