/*
 * Opens the ad, purchase, redeem and notification popups through `open`. The ad and purchase
 * popups keep the open tab panel, while the other two take the default and hide it.
 */
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/rewards/AdsPrompt.h"
#include "ui/popups/rewards/BuyRubiesScreen.h"
#include "ui/popups/rewards/FakeAdsPopup.h"
#include "ui/popups/rewards/NotificationTogglePopup.h"
#include "ui/popups/rewards/RedeemScreen.h"

namespace ostrevan {

void PopupManager::showAdsPrompt(AdOffer offer) {
    open("adsPrompt", std::make_shared<AdsPrompt>(_uiManager, std::move(offer)), Panel::Kept);
}

void PopupManager::showFakeAds(int reward, Callback onClaim) {
    // `showAdvancedHelp` uses the same uid, so an ad asked for while that help is open is turned
    // away, together with its `onClaim`.
    open("adsHolder", std::make_shared<FakeAdsPopup>(reward, std::move(onClaim)), Panel::Kept);
}

void PopupManager::showBuyRubies() {
    open("buyRubies", std::make_shared<BuyRubiesScreen>(_uiManager), Panel::Kept);
}

void PopupManager::showRedeemScreen() {
    open("redeemScreen", std::make_shared<RedeemScreen>(_uiManager));
}

void PopupManager::showNotificationTogglePopup() {
    open("notifications", std::make_shared<NotificationTogglePopup>(userData()));
}

}  // namespace ostrevan
