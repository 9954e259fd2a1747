/*
 * Plans the notifications for the time the app is away and clears them when it returns.
 * `onAppDeactivated` first wipes what was planned before, then adds one about idle progress and up
 * to two about mercenaries, each behind its own switch in the player's record. The helpers work
 * out delays in seconds, and `send` passes them on.
 */
#include "gamelib/rewards/SkarvinLocalNotifications.h"

#include "core/text/Translate.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/mercenaries/Mercenaries.h"
#include "platform/runtime/NumberText.h"
#include "services/notifications/LocalNotificationsManager.h"

#include <algorithm>

namespace ostrevan {

namespace {

using namespace SkarvinLocalNotifications;

void send(int id, const std::string& title, const std::string& body, int delay) {
    LocalNotificationsManager::instance().sendNotification(
        {.id = id, .tickerText = title, .title = title, .body = body, .delay = delay});
}

/// A veteran's heroes push on by themselves, so the news is where they get stuck. A newcomer's only farm.
void scheduleIdleProgress(UserData& user) {
    constexpr double SECONDS_WORTH_TELLING = 5;
    const PersistentVars& switches = *user.persistentVars;
    // With one ascension in this transcendence, a transcendent player is a veteran and another is
    // still a newcomer, who needs two.
    const bool isVeteran = user.numAscensionsThisTranscension >= (user.transcendent ? 1 : 2);
    if (!isVeteran && switches.goldNotificationsEnabled)
        send(COME_BACK_ID_1, _("Get Your Drell!"), _("Your adventurers have farmed a lot for you, come and get it!"),
             GOLD_DELAY);
    if (!isVeteran || !switches.cooldownNotificationsEnabled) return;

    const OfflineProgressionInfo progress = user.getOfflineProgressionInfo();
    // Progress of 5 seconds or less is not announced. Progress of 40 seconds is announced after
    // 120, and progress of 300 after 300. The id can be the same as above, since only one of the
    // two branches runs.
    if (progress.secondsOfProgression.gtN(SECONDS_WORTH_TELLING))
        send(COME_BACK_ID_1, _("Come Help Your Adventurers!"),
             _("They're stuck at the boss at level %s.", progress.zoneReached),
             std::max(clampToInt32(progress.secondsOfProgression.numberValue()),
                      MINIMUM_SECONDS_TO_SHOW_PROGRESSION_NOTIFICATION));
}

// Delays of 40, 90 and 0 leave 40: the first positive one is taken as it is, and those of 0 or
// less are dropped.
void keepSoonest(std::optional<int>& soonest, double seconds) {
    const int delay = clampToInt32(seconds);
    if (delay > 0) soonest = std::min(delay, soonest.value_or(delay));
}

void scheduleMercenaries(const UserData& user) {
    std::optional<int> firstReturn;
    std::optional<int> firstDeath;
    for (const auto& [slot, mercenary] : user.mercenaries->mercenaries) {
        const double remaining = mercenary->getRemainingTime();
        if (!(remaining > 0) || mercenary->isDead()) continue;
        // `timeToDie` counts from the quest's start.
        const double diesBeforeEnd = mercenary->lastQuestDuration - mercenary->timeToDie;
        // For a quest of 600 seconds with death at 200 and 500 remaining, `diesBeforeEnd` is 400,
        // so the death is 100 seconds away. A death already past gives 0 or less, and
        // `keepSoonest` ignores it.
        if (diesBeforeEnd >= 0)
            keepSoonest(firstDeath, remaining - diesBeforeEnd);
        else
            keepSoonest(firstReturn, remaining);
    }
    if (firstReturn) send(MERC_QUEST_ID, _("Quest Completed!"), _("A mercenary completed their quest!"), *firstReturn);
    if (firstDeath) send(MERC_DEATH_ID, _("Mercenary Died!"), _("A mercenary died on their quest!"), *firstDeath);
}

}  // namespace

void SkarvinLocalNotifications::onAppDeactivated(UserData& userData) {
    // Has to come first, as it would also wipe what the next lines schedule.
    LocalNotificationsManager::instance().cancelAll();
    scheduleIdleProgress(userData);
    if (userData.persistentVars->mercenaryNotificationsEnabled) scheduleMercenaries(userData);
}

void SkarvinLocalNotifications::onAppActivated() {
    LocalNotificationsManager::instance().cancelAll();
}

}  // namespace ostrevan
