/*
 * Passes events of the battle and the player's record on to analytics, attribution and
 * leaderboards. `initServices` first makes the helpers for achievements, ads and rating, then
 * connects the free functions above it to the signals. It dereferences the record, so `init` must
 * have run before.
 */
#include "core/config/Settings.h"
#include "core/utils/CapabilitiesChecker.h"
#include "gamelib/analytics/GameAnalyticsManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/GameServicesAchievements.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "gamelib/rewards/SkarvinRater.h"
#include "models/UserData.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/FlurryManager.h"
#include "services/games/GameCenterManager.h"
#include "services/games/GameServicesManager.h"
#include "services/portal/KongAPIWrapper.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

void reportAttribution(AttributionEvent event) {
    const Settings::Analytics& tokens = appSettings().analytics;
    // Any event other than the first boss kill is sent with the first hero's token.
    const PerPlatform& token = event == AttributionEvent::FirstBossKill ? tokens.firstBossToken : tokens.firstHeroToken;
    const Device device = Runtime::current().device();
    // Desktop has no token of its own here, so a fixed name is tracked instead.
    AdjustManager::instance().trackEvent(device == Device::Desktop ? "unrecognizedPlatform" : token.on(device));
}

void reportZoneFinished(int zone) {
    KongAPIWrapper::instance().submitStat("Highest Zone", zone);
    GameAnalyticsManager::instance().newHighestZone(zone);
}

void postHighestZone(int zone) {
    FlurryManager::instance().logEvent("highest_zone", {{"zone", zone}});
    // On a platform that is neither iOS nor Android, only the analytics event goes out.
    if (CapabilitiesChecker::isIOS()) GameCenterManager::instance().submitScore("highest_zone", zone);
    if (CapabilitiesChecker::isAndroid())
        GameServicesManager::instance().submitScore(zone, GameServicesManager::highestZoneBoard());
}

}  // namespace

void BattleManager::initServices(Game& game) {
    _gameServicesAchievements = std::make_unique<GameServicesAchievements>(*_userData);
    _adsManager = std::make_unique<SkarvinAdsManager>(*_userData, game);
    SkarvinRater::instance().init(game);

    _connections += _userData->eventTracked.connect(
        [](const std::string& name, const Json& params) { FlurryManager::instance().logEvent(name, params); });
    _connections += _userData->adjustEventTracked.connect(reportAttribution);
    // This signal comes straight from the record, while `highestZoneDue` below has passed the
    // five-second limit in `submitHighestZone`.
    _connections += _userData->newHighestZone.connect(reportZoneFinished);
    _connections += highestZoneDue.connect(postHighestZone);
}

}  // namespace ostrevan
