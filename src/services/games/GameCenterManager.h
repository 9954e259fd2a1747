#pragma once

#include "platform/native/GamesService.h"
#include "services/games/OneShot.h"

namespace ostrevan {

/// The game's way to the games service on iOS. Before `init`, and where the device has none, it does nothing.
///
/// A callback is kept until its outcome comes, however much later, so it must capture nothing that could be gone by
/// then, such as a popup.
class GameCenterManager {
public:
    using Callback = std::function<void()>;

    static GameCenterManager& instance();

    void init();
    /// Replaces both kept callbacks. Runs neither when the player is signed in already.
    void signIn(Callback onSuccess = {}, Callback onFailure = {});
    bool isSignedIn() const { return _gcController && _gcController->isAuthenticated(); }
    std::optional<GamesPlayer> player() const;

    /// Scores are 32-bit numbers: a greater one is sent as the greatest.
    void submitScore(const std::string& category, double score);
    void submitAchievement(const std::string& achievement, double percent);
    void showLeaderboard(const std::string& category = {});
    void showAchievementsView();

private:
    void onAuthenticated();

    PlayerCenter* _gcController = nullptr;
    OneShot _signInCallback;
    OneShot _authFailedCallback;
    Connections _connections;
};

}  // namespace ostrevan
