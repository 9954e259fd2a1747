#pragma once

#include "core/numbers/BigNumber.h"

namespace ostrevan {

class BattleManager;

// A reward that comes from outside the battle flies to its counter, and its amount floats over the scene.

void showRubyReward(const BattleManager& battle, double amount);
void showGoldReward(const BattleManager& battle, const BigNumber& amount);
void showSoulReward(const BattleManager& battle, const BigNumber& amount);

}  // namespace ostrevan
