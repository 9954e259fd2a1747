#pragma once

#include "platform/runtime/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ostrevan {

class Game;
class TapJoyAd;
class UserData;

/// What the ad prompt puts to the player.
struct AdOffer {
    /// In premium currency.
    int reward = 0;
    /// Plays the held video, once that is ready.
    std::function<void()> show;
    std::string zoneId;
    /// If not empty, it stands in place of the standard question and its reward line.
    std::string message = {};
};

/// The rewarded videos: when each of the six places in the game offers one, and what it pays.
///
/// A `prompt` operation opens the ad prompt, which fetches a video and calls the `show` step. That pauses the game
/// until the video is dismissed, whether or not it ran to its end, and then runs the `collect` step.
class SkarvinAdsManager {
public:
    static constexpr bool ADS_ENABLED = true;
    // In milliseconds
    static constexpr double PERMA_ADS_COOLDOWN = 1;
    static constexpr double EVENT_ADS_COOLDOWN = 60'000 * 29;
    static constexpr double MAIN_SCREEN_ADS_COOLDOWN = 60'000 * 59;
    // In premium currency
    static constexpr int PERMA_ADS_REWARD = 1;
    static constexpr int RUBY_SCREEN_ADS_REWARD = 1;
    static constexpr int EVENT_ADS_REWARD = 2;

    /// The one video placement that is held, or null. The prompt makes it; it is dropped when it has played.
    static std::shared_ptr<TapJoyAd>& tjAd();

    SkarvinAdsManager(UserData& userData, Game& game);

    /// A boss fight was lost: from now on the event ad may be offered.
    void signalEventAds() { _eventAdsAvailable = ADS_ENABLED; }
    bool isEventAdsReady() const;
    bool isMainScreenAdsReady() const;
    /// The milliseconds left; 0 or less when ready.
    double getPermaAdsCooldown() const;

    void promptEventAds() { prompt(Placement::Event); }
    void promptPermaAds() { prompt(Placement::Options); }
    void promptMainScreenAds() { prompt(Placement::MainScreen); }
    void promptGoldBonusAds() { prompt(Placement::GoldBonus); }
    void promptRubyScreenAds() { prompt(Placement::RubyScreen); }
    void promptShopPanelAds() { prompt(Placement::ShopPanel); }

    void showPermaAds() { showAds(Placement::Options); }
    void showMainScreenAds() { showAds(Placement::MainScreen); }
    void showRubyScreenAds() { showAds(Placement::RubyScreen); }
    void showShopPanelAds() { showAds(Placement::ShopPanel); }

    void collectEventAdsReward() { collect(Placement::Event); }
    void collectPermaAdsReward() { collect(Placement::Options); }
    void collectMainScreenAds() { collect(Placement::MainScreen); }
    void collectGoldBonusAdsReward() { collect(Placement::GoldBonus); }
    void collectRubyScreenAdsReward() { collect(Placement::RubyScreen); }
    void collectShopPanelAdsReward() { collect(Placement::ShopPanel); }

    // Hints to the monetisation service that an ad may soon be wanted. Its errors are only logged.

    void preloadEventAds() const { preload(Placement::Event); }
    void preloadPermaAds() const { preload(Placement::Options); }
    /// Only the first call of a run asks.
    void preloadMainScreenAds();
    void preloadGoldBonusAds() const { preload(Placement::GoldBonus); }
    void preloadRubyScreenAds() const { preload(Placement::RubyScreen); }
    void preloadShopPanelAds() const { preload(Placement::ShopPanel); }

    /// The monetisation service's answers to a preload.
    Signal<> adAvailable;
    Signal<> adNotAvailable;
    Signal<> adAvailabilityError;

private:
    enum class Placement { Event, Options, MainScreen, GoldBonus, RubyScreen, ShopPanel };
    struct Terms;

    static const Terms& termsOf(Placement placement);
    static std::string zoneOf(Placement placement);
    static void preload(Placement placement);

    bool isOffered(double lastPaid, double cooldown) const;
    void prompt(Placement placement);
    void showAds(Placement placement);
    void onAdDismissed();
    void collect(Placement placement);

    UserData& _userData;
    Game& _game;
    bool _eventAdsAvailable = false;
    bool _preloadedMainScreenAds = false;
    std::optional<Placement> _playing;
    int _prevClickCombo = 0;
    Connections _connections;
};

}  // namespace ostrevan
