#pragma once

namespace ostrevan {

class UserData;

/// The notifications that call a player back. They live only while the app is in the background.
namespace SkarvinLocalNotifications {

inline constexpr int COME_BACK_ID_1 = 1;
inline constexpr int MERC_QUEST_ID = 2;
inline constexpr int MERC_DEATH_ID = 3;
// In seconds
inline constexpr int GOLD_DELAY = 7200;
inline constexpr int MINIMUM_SECONDS_TO_SHOW_PROGRESSION_NOTIFICATION = 120;

/// Schedules those that the player has left on: one about idle progress, and one each for the first mercenary to
/// finish and the first to die. For a veteran it makes the frontier zone current, so call it after the save.
void onAppDeactivated(UserData& userData);
void onAppActivated();

}  // namespace SkarvinLocalNotifications

}  // namespace ostrevan
