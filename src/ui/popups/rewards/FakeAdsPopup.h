#pragma once

#include "ui/popups/Popup.h"

namespace ostrevan {

/// A countdown that pays like a video without one. It cannot be closed but by claiming. No flow opens it.
class FakeAdsPopup : public Popup {
public:
    FakeAdsPopup(int reward, Callback rewardFunction);

    void handleBackButton() override {}

private:
    void setup() override;
    void onSecond();

    int _reward;
    Callback _rewardFunction;
    int _timeLeft = 5;
};

}  // namespace ostrevan
