/*
 * Sends one design event for an ascension and one for a milestone zone, with values read from the
 * player's record at the moment of the call. `init` hands the keys to the native service and keeps
 * the record's address, so the record must stay alive as long as events are reported.
 */
#include "gamelib/analytics/GameAnalyticsManager.h"

#include "core/config/BuildFlags.h"
#include "core/config/Settings.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/UserData.h"
#include "platform/native/Analytics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"

namespace ostrevan {

namespace {

constexpr int FIRST_MILESTONE = 2;
constexpr int MILESTONE_STEP = 5;
constexpr int LAST_MILESTONE = 300;
constexpr double MS_PER_HOUR = 3'600'000;

}  // namespace

GameAnalyticsManager& GameAnalyticsManager::instance() {
    return singleton<GameAnalyticsManager>();
}

void GameAnalyticsManager::init(const UserData& userData) {
    _userData = &userData;
    const Settings::Analytics& keys = appSettings().analytics;
    native<DesignAnalytics>().init(
        {.secretKey = keys.secretKey, .gameKey = keys.gameKey, .build = APP_VERSION, .runInEditor = true});
    logDebug("GameAnalyticsManager: init done");
}

void GameAnalyticsManager::ascend() const {
    if (_userData)
        native<DesignAnalytics>().designEvent("ascend", _userData->numWorldResets, _userData->heroSouls.toString());
}

void GameAnalyticsManager::newHighestZone(int zone) const {
    // Zones 2, 5, 10, 15 and so on pass, up to 300. Zone 3 fails both tests, and 305 divides by
    // five but lies past the last milestone.
    const bool isMilestone = (zone == FIRST_MILESTONE || zone % MILESTONE_STEP == 0) && zone <= LAST_MILESTONE;
    if (!_userData || !isMilestone) return;
    // Measured from the creation of the record, so time away from the game counts too: a
    // difference of 7,200,000 ms gives 2 hours.
    const double hours = (serverTime() - _userData->creationTimestamp) / MS_PER_HOUR;
    native<DesignAnalytics>().designEvent("highestZoneReached_" + std::to_string(zone), hours,
                                          numberToText(_userData->numWorldResets));
}

}  // namespace ostrevan
