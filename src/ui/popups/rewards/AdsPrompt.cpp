/*
 * Leads from the question to a video or an apology. Yes turns the popup into a waiting view, then
 * plays a video already held or requests a new one into a slot that outlives the popup. The
 * request's callbacks hold only the shared signal, and the popup listens to that through its own
 * connection, so a late answer never touches a closed popup. Success closes the popup after the
 * show step; failure leaves it open with an okay button.
 */
#include "ui/popups/rewards/AdsPrompt.h"

#include "core/text/Translate.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/motion/Juggler.h"
#include "platform/scene/motion/Tween.h"
#include "services/ads/TapJoyAd.h"
#include "ui/SkarvinUIManager.h"

#include <numbers>

namespace ostrevan {

AdsPrompt::AdsPrompt(SkarvinUIManager& uiManager, AdOffer offer) : _uiManager(uiManager), _offer(std::move(offer)) {
    setDisplay(Layout::create("AdsPromptDisplay", {{"plain", _offer.message.empty() ? "0" : "1"}}));
}

void AdsPrompt::setup() {
    setText("message", _offer.message.empty() ? _("Would you like to watch an Ad to earn rewards?") : _offer.message);
    setText("rewardLabel", _("You will receive:"));
    setText("rewardAmount", std::to_string(_offer.reward));
    clip("reward")->setVisible(_offer.message.empty());
    provideButton("yesButton", _("Yes"), [this] { onYesClick(); });
    provideButton("noButton", _("No"), [this] { onCloseClick(); });
    finishDialog();
}

void AdsPrompt::onYesClick() {
    setText("message", _("Requesting Ad..."));
    for (const char* part : {"yesButton", "noButton", "reward"})
        clip(part)->setVisible(false);
    const NodePtr loadIcon = _display->child("loadIcon");
    loadIcon->setVisible(true);
    tween(loadIcon, 1, {.rotation = 2 * std::numbers::pi, .ease = Ease::Linear, .repeat = TweenSpec::FOREVER});

    // A reference to the shared slot, so the assignment below stores the new placement there for
    // later prompts. One that is held but not ready is replaced.
    std::shared_ptr<TapJoyAd>& held = SkarvinAdsManager::tjAd();
    if (held && held->isContentReady()) return onReady();

    // The timeout and the listener are in place before the request goes out, so even an immediate
    // answer is heard.
    _connections += _uiManager.juggler().delayCall([this] { onTimeout(); }, TIMEOUT_SECONDS);
    _connections += _answered->connect([this](bool isReady) { isReady ? onReady() : onFailure(); });
    held = std::make_shared<TapJoyAd>(TapJoyAd::VIDEO_REWARD);
    held->requestContent([answered = _answered] { answered->emit(true); },
                         [answered = _answered] { answered->emit(false); });
}

void AdsPrompt::onReady() {
    // Drops the timeout along with the listener, so it cannot report a failure once the video has
    // begun.
    _connections.clear();
    _offer.show();
    onCloseClick();
}

void AdsPrompt::onFailure() {
    _connections.clear();
    // Emptying the slot makes the next prompt request afresh. The placement is destroyed later
    // because this may be running inside its own failure callback.
    Runtime::current().deferDestruction(std::exchange(SkarvinAdsManager::tjAd(), nullptr));
    setText("message", _("There is no ad available, please try again later."));
    _display->child("loadIcon")->setVisible(false);
    clip("okayButton")->setVisible(true);
    registerCloseButton(clip("okayButton"));
}

void AdsPrompt::onTimeout() {
    // When a video exists but is still loading, only the message changes: the listener stays
    // connected and the answer decides.
    const std::shared_ptr<TapJoyAd>& held = SkarvinAdsManager::tjAd();
    if (held && held->isContentAvailable())
        setText("message", _("Ads available, loading..."));
    else
        onFailure();
}

}  // namespace ostrevan
