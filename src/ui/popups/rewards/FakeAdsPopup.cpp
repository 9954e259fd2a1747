/*
 * Ticks down once a second, then swaps the number for the claim clip. Claiming closes the popup
 * and runs the reward callback, if there is one.
 */
#include "ui/popups/rewards/FakeAdsPopup.h"

#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/layout/Layout.h"

namespace ostrevan {

FakeAdsPopup::FakeAdsPopup(int reward, Callback rewardFunction)
    : _reward(reward), _rewardFunction(std::move(rewardFunction)) {
    setDisplay(Layout::create("FakeAdsDisplay"));
}

void FakeAdsPopup::setup() {
    setText("timeLeft", std::to_string(_timeLeft));
    setText("rewardAmount", std::to_string(_reward));
    provideButton("collectButton", _("Claim"), [this] {
        onCloseClick();
        if (_rewardFunction) _rewardFunction();
    });
    centerToScreen(SCREEN_WIDTH, screenHeight(), _display->child("bg"));
    createUnderlay();
    // The first tick comes a full second after opening: the label reads 5, then 4, 3, 2 and 1, and
    // is hidden at 0.
    _connections += Runtime::current().every(1000, [this] { onSecond(); });
}

void FakeAdsPopup::onSecond() {
    setText("timeLeft", std::to_string(--_timeLeft));
    if (_timeLeft > 0) return;
    textField("timeLeft")->setVisible(false);
    clip("claim")->setVisible(true);
    // Ends the ticks, so the count stops at zero.
    _connections.clear();
}

}  // namespace ostrevan
