/*
 * Reports progress to the games service of the platform it runs on, and only while the player is
 * signed in there. Android gets the number of earned achievements in each family as steps, while
 * iOS gets percentages of fixed targets, taken straight from the user's records.
 */
#include "gamelib/rewards/GameServicesAchievements.h"

#include "core/config/Settings.h"
#include "core/utils/CapabilitiesChecker.h"
#include "models/Achievement.h"
#include "models/UserData.h"
#include "platform/runtime/Log.h"
#include "services/games/GameCenterManager.h"
#include "services/games/GameServicesManager.h"

#include <algorithm>

namespace ostrevan {

namespace {

// Each string serves twice: it is matched against `checkFunction()` to count what is earned, and
// it is the key to the issued id.
constexpr const char* ANDROID_FAMILIES[] = {"highestFinishedZone", "totalClicks", "totalGold", "gold", "totalKills"};

/// The id that the service has issued; without one the family goes by its own name.
std::string achievementIdOf(const std::string& family) {
    const auto& issued = appSettings().gamesServices.achievements;
    const auto id = issued.find(family);
    // An entry that is present but empty counts as not issued.
    return id == issued.end() || id->second.empty() ? family : id->second;
}

}  // namespace

void GameServicesAchievements::checkAndSubmit() const {
    GameServicesManager& android = GameServicesManager::instance();
    if (CapabilitiesChecker::isAndroid() && android.isSignedIn())
        for (const char* family : ANDROID_FAMILIES)
            android.setAchievementSteps(achievementIdOf(family), getAchievementsOfTypeCompleted(family));

    if (CapabilitiesChecker::isIOS() && GameCenterManager::instance().isSignedIn()) {
        submitIosAchievement("reach_zone", _userData.highestFinishedZonePersist, 100);
        submitIosAchievement("tap_rate", _userData.mostClicksPerSecond, 25);
        submitIosAchievement("gold_held", _userData.highestGold.numberValue(), 1e15);
        submitIosAchievement("first_ascension", _userData.numWorldResets, 1);
    }
}

void GameServicesAchievements::submitIosAchievement(const std::string& achievement, double value, double target) {
    // With a target of 25, a value of 10 gives 40 percent, and 30 gives 120, cut to 100. Whole
    // counters arrive as doubles, so the division keeps its fraction. The target must not be zero.
    GameCenterManager::instance().submitAchievement(achievement, std::min(value / target * 100, 100.0));
}

int GameServicesAchievements::getAchievementsOfTypeCompleted(const std::string& family) const {
    const auto earned = std::ranges::count_if(_userData.getStaticAchievements(), [&](const auto& achievement) {
        return achievement->checkFunction() == family && _userData.hasAchievement(achievement->id);
    });
    logDebug("GameServicesAchievements: getAchievementsOfTypeCompleted {} {}", family, earned);
    return static_cast<int>(earned);
}

}  // namespace ostrevan
