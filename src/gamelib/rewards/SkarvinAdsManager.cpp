/*
 * Runs a rewarded video from offer to payout. A placement selects one row of terms, and that row
 * drives the prompt, the zone lookup, the preload and the payment, so the six places share one
 * path. Control goes from `prompt` through `showAds` and `onAdDismissed` to `collect`. `_playing`
 * carries the placement across the video, and the slot behind `tjAd` must be filled before
 * `showAds` runs. Payment times sit in the player's record and are compared with server time.
 */
#include "gamelib/rewards/SkarvinAdsManager.h"

#include "core/config/Settings.h"
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/Dialogs.h"
#include "gamelib/Game.h"
#include "gamelib/rewards/RewardEffects.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "platform/runtime/Log.h"
#include "services/ads/FuseSDKManager.h"
#include "services/ads/TapJoyAd.h"

namespace ostrevan {

struct SkarvinAdsManager::Terms {
    int reward;
    /// Takes the time of each payment. The gold bonus has none here: the record keeps its start.
    double PersistentVars::*stamp;
    // Names the settings field and not its value, so `zoneOf` reads the settings afresh at each
    // call.
    PerPlatform Settings::Ads::*zone;
};

const SkarvinAdsManager::Terms& SkarvinAdsManager::termsOf(Placement placement) {
    using Ads = Settings::Ads;
    using Vars = PersistentVars;
    // Options, RubyScreen and ShopPanel share one stamp, so a payment at one of them restarts the
    // wait for all three. A new placement needs a row here, because `at` throws for a missing key.
    static const std::map<Placement, Terms> terms{
        {Placement::Event, {EVENT_ADS_REWARD, &Vars::previousEventAdsTimestamp, &Ads::eventZone}},
        {Placement::Options, {PERMA_ADS_REWARD, &Vars::previousPermaAdsTimestamp, &Ads::optionsZone}},
        {Placement::MainScreen, {PERMA_ADS_REWARD, &Vars::previousMainScreenAdsTimestamp, &Ads::mainScreenZone}},
        {Placement::GoldBonus, {0, nullptr, &Ads::goldBonusZone}},
        {Placement::RubyScreen, {RUBY_SCREEN_ADS_REWARD, &Vars::previousPermaAdsTimestamp, &Ads::rubyScreenZone}},
        {Placement::ShopPanel, {RUBY_SCREEN_ADS_REWARD, &Vars::previousPermaAdsTimestamp, &Ads::shopPanelZone}}};
    return terms.at(placement);
}

std::string SkarvinAdsManager::zoneOf(Placement placement) {
    return (appSettings().ads.*termsOf(placement).zone).on(Runtime::current().device());
}

// Hands out the slot itself, not a copy, so a caller can fill it or empty it through the
// reference.
std::shared_ptr<TapJoyAd>& SkarvinAdsManager::tjAd() {
    struct Held {
        std::shared_ptr<TapJoyAd> ad;
    };
    return singleton<Held>().ad;
}

SkarvinAdsManager::SkarvinAdsManager(UserData& userData, Game& game) : _userData(userData), _game(game) {
    const FuseSDKManager& fuse = FuseSDKManager::instance();
    _connections += fuse.adAvailable.connect([this] { adAvailable.emit(); });
    _connections += fuse.adNotAvailable.connect([this] { adNotAvailable.emit(); });
    _connections += fuse.adAvailabilityError.connect([this] { adAvailabilityError.emit(); });
}

// Nothing in this class clears the flag, so after the first lost boss fight only the time and the
// currency check decide.
bool SkarvinAdsManager::isEventAdsReady() const {
    return _eventAdsAvailable && isOffered(_userData.persistentVars->previousEventAdsTimestamp, EVENT_ADS_COOLDOWN);
}

bool SkarvinAdsManager::isMainScreenAdsReady() const {
    return isOffered(_userData.persistentVars->previousMainScreenAdsTimestamp, MAIN_SCREEN_ADS_COOLDOWN);
}

// A payment at 1,000,000 with a cooldown of 1,740,000 ms is offered again from server time
// 2,740,000 on, that instant included. A player without rubies who never clicked on the shop tab
// gets no offer.
bool SkarvinAdsManager::isOffered(double lastPaid, double cooldown) const {
    const bool knowsPremiumCurrency = _userData.rubies > 0 || _userData.didClickOnShopTab;
    return knowsPremiumCurrency && lastPaid + cooldown - serverTime() <= 0;
}

double SkarvinAdsManager::getPermaAdsCooldown() const {
    return _userData.persistentVars->previousPermaAdsTimestamp + PERMA_ADS_COOLDOWN - serverTime();
}

void SkarvinAdsManager::prompt(Placement placement) {
    AdOffer offer{.reward = termsOf(placement).reward,
                  .show = [this, placement] { showAds(placement); },
                  .zoneId = zoneOf(placement)};
    // The gold bonus has a reward of 0, so it needs its own question. A duration of 7,200,000 ms
    // would read as 2 hours.
    if (placement == Placement::GoldBonus) {
        const auto hours = UserData::AD_BONUS_DURATION / 3'600'000;
        offer.message =
            _n("Would you like to watch an ad to gain +100% drell bonus for the next %s hour?",
               "Would you like to watch an ad to gain +100% drell bonus for the next %s hours?", roundedCount(hours));
    }
    _game.dialogs().showAdsPrompt(std::move(offer));
}

// The combo is saved before the pause, and `_playing` is set before the video starts, because the
// dismissal callback reads both. The local `ad` keeps the video alive through the call even if
// that callback empties the slot.
void SkarvinAdsManager::showAds(Placement placement) {
    const std::shared_ptr<TapJoyAd> ad = tjAd();
    if (!ad) return;  // nothing would ever end the pause
    _prevClickCombo = _userData.comboer().clickCombo();
    _game.dialogs().clear();
    _game.pauseGame();
    SkarvinSoundManager::instance().stopMusic();
    _playing = placement;
    ad->showContent([this] { onAdDismissed(); });
}

void SkarvinAdsManager::onAdDismissed() {
    _userData.comboer().setClickCombo(std::exchange(_prevClickCombo, 0));
    // This runs inside the ad's own callback, so destroying the ad here could pull the object from
    // under the code that is still running in it.
    Runtime::current().deferDestruction(std::exchange(tjAd(), nullptr));
    // The exchange empties `_playing`, so a second dismissal of the same video pays nothing.
    if (const std::optional<Placement> placement = std::exchange(_playing, std::nullopt)) collect(*placement);
}

void SkarvinAdsManager::collect(Placement placement) {
    const Terms& terms = termsOf(placement);
    // A null stamp marks the gold bonus, which pays in time and not in rubies.
    if (terms.stamp)
        (*_userData.persistentVars).*terms.stamp = serverTime();
    else
        _userData.startAdBonus();

    _game.unPauseGame();
    SkarvinSoundManager::instance().playBackgroundMusic();
    if (terms.reward <= 0) return;
    // The rubies are booked before the message opens. Its callback only plays the effect, so the
    // payment does not depend on it.
    _userData.addRubies(terms.reward, "ads_reward");
    _game.dialogs().showMessage(_n("You received %s Voskite!", "You received %s Voskites!", roundedCount(terms.reward)),
                                [this, amount = terms.reward] { showRubyReward(_game.battleManager(), amount); });
}

void SkarvinAdsManager::preloadMainScreenAds() {
    if (!std::exchange(_preloadedMainScreenAds, true)) preload(Placement::MainScreen);
}

void SkarvinAdsManager::preload(Placement placement) {
    const FuseSDKManager& fuse = FuseSDKManager::instance();
    // The zone lookup stands inside the block too, so a standard exception from it is logged like
    // one from the service.
    try {
        // Every boss asks for the event ad, so that one is fetched only when it is missing.
        if (placement != Placement::Event || !fuse.isAdAvailableForZoneID(zoneOf(placement)))
            fuse.preloadAdForZoneID(zoneOf(placement));
    } catch (const std::exception& error) {
        logDebug("SkarvinAdsManager: {}", error.what());
    }
}

}  // namespace ostrevan
