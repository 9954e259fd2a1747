/*
 * Shows a gain over the battle as icons that fly to a counter and a number beside them. Nothing is
 * paid here: the caller changes the user record itself. Starting points are shares of the screen's
 * height and move with it, while the gold and soul counters sit at fixed points.
 */
#include "gamelib/rewards/RewardEffects.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/GpuEffectsManager.h"

namespace ostrevan {

namespace {

/// In the middle of the screen's width, at that share of its height.
Point centredAt(double share) {
    // At a height of 1136, a share of 0.5 gives y = 568 and 0.75 gives 852.
    return {SCREEN_WIDTH / 2.0, screenHeight() * share};
}

}  // namespace

void showRubyReward(const BattleManager& battle, double amount) {
    // Tied to the screen's height, unlike the other two targets: 1136 gives y = 1106.
    const Point shopTab{393, screenHeight() - 30.0};
    battle.view().showCurrencyGain({.icon = "rubyIcon", .count = amount, .from = centredAt(0.5), .to = shopTab});
    battle.view().showMessage({.position = centredAt(0.5),
                               .text = _n("+%s Voskite", "+%s Voskites", roundedCount(amount)),
                               .color = 0xFFFFFF,
                               .seconds = 3.1,
                               .whileCovered = true});
}

void showGoldReward(const BattleManager& battle, const BigNumber& amount) {
    // The icons take the amount as a double, while the rising number below gets the full
    // BigNumber.
    battle.view().showCurrencyGain(
        {.icon = "goldIcon", .count = amount.numberValue(), .from = centredAt(0.75), .to = {68, 38}});
    battle.gpuEffects().showGoldGain(centredAt(0.85), amount);
}

void showSoulReward(const BattleManager& battle, const BigNumber& amount) {
    battle.view().showCurrencyGain(
        {.icon = "soul", .count = amount.numberValue(), .from = centredAt(0.75), .to = {68, 75}});
    battle.view().showMessage({.position = centredAt(0.85),
                               .text = _n("+%s Tessarin", "+%s Tessarins", roundedCount(amount)),
                               .color = 0x00DDDD,
                               .whileCovered = true});
}

}  // namespace ostrevan
