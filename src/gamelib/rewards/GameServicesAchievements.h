#pragma once

#include <string>

namespace ostrevan {

class UserData;

/// Carries the player's progress to the achievements of the phone's games service. Every report sends all values.
class GameServicesAchievements {
public:
    explicit GameServicesAchievements(const UserData& userData) : _userData(userData) {}

    /// Nothing while signed out.
    void checkAndSubmit() const;
    /// As a percentage of the target, at most 100.
    static void submitIosAchievement(const std::string& achievement, double value, double target);

private:
    /// How many of the game's own achievements of that family the player has earned.
    int getAchievementsOfTypeCompleted(const std::string& family) const;

    const UserData& _userData;
};

}  // namespace ostrevan
