#pragma once

#include "gamelib/rewards/SkarvinAdsManager.h"
#include "ui/popups/Popup.h"

namespace ostrevan {

class SkarvinUIManager;

/// Asks whether to watch a video, fetches one, and hands over to the offer's show step; or says that there is none.
/// A video that arrives after it has closed stays held, and the next prompt plays it at once.
class AdsPrompt : public Popup {
public:
    static constexpr double TIMEOUT_SECONDS = 5;

    AdsPrompt(SkarvinUIManager& uiManager, AdOffer offer);

private:
    void setup() override;
    void onYesClick();
    void onReady();
    void onFailure();
    void onTimeout();

    SkarvinUIManager& _uiManager;
    AdOffer _offer;
    /// Whether the held placement's request came to a video. It may outlive the popup, whose connection does not.
    std::shared_ptr<Signal<bool>> _answered = std::make_shared<Signal<bool>>();
};

}  // namespace ostrevan
