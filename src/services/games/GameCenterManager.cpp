/*
 * Signs the player in to the platform's player centre and passes scores, achievements and screens
 * on to it. `init` stores the controller only on a supported device, and the operations test that
 * pointer before they use it. `signIn` stores two one-shot callbacks, and the signals connected in
 * `init` run the one that fits the outcome.
 */
#include "services/games/GameCenterManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"

namespace ostrevan {

GameCenterManager& GameCenterManager::instance() {
    return singleton<GameCenterManager>();
}

void GameCenterManager::init() {
    auto& center = native<PlayerCenter>();
    if (!center.isSupported()) return logDebug("GameCenterManager: gamecenter is not supported");
    // Stored before the log line below, because `isSignedIn` and `player` both answer through this
    // pointer.
    _gcController = &center;
    logDebug("GameCenterManager: authenticated: {}, local player: {}", isSignedIn(),
             player() ? player()->alias : "none");

    // Cleared before connecting again, so that a repeated `init` doesn't pile up handlers.
    _connections.clear();
    _connections += center.authenticated.connect([this] { onAuthenticated(); });
    _connections += center.notAuthenticated.connect([this] {
        logDebug("GameCenterManager: not authenticated");
        _authFailedCallback.run();
    });
    _connections += center.authenticationChanged.connect([] { logDebug("GameCenterManager: authentication changed"); });
    _connections += center.submitted.connect([](PlayerCenter::Submission what, bool succeeded) {
        logDebug("GameCenterManager: {} {}", what == PlayerCenter::Submission::Score ? "score" : "achievement",
                 succeeded ? "submitted" : "submission failed");
    });
}

void GameCenterManager::onAuthenticated() {
    const std::optional<GamesPlayer> current = player();
    // Without a player the success callback isn't run and stays stored.
    if (!current) return logDebug("GameCenterManager: null player");
    _signInCallback.run();
    logDebug("GameCenterManager: Localplayer:{} playerIsFriend {}", current->alias, current->isFriend);
}

void GameCenterManager::signIn(Callback onSuccess, Callback onFailure) {
    if (!_gcController) return;
    logDebug("GameCenterManager: starting sign in process");
    if (isSignedIn()) return;
    // Both are stored before `authenticate`, so an outcome signalled during that call finds them.
    // An outcome clears only its own callback.
    _signInCallback = std::move(onSuccess);
    _authFailedCallback = std::move(onFailure);
    _gcController->authenticate();
}

std::optional<GamesPlayer> GameCenterManager::player() const {
    return _gcController ? _gcController->localPlayer() : std::nullopt;
}

void GameCenterManager::submitScore(const std::string& category, double score) {
    if (!_gcController) return;
    logDebug("GameCenterManager: submitScore {} {}", category, score);
    // A score of 3,000,000,000 goes out as 2,147,483,647, though the log above shows it unclamped.
    _gcController->submitScore(category, clampToInt32(score));
}

void GameCenterManager::submitAchievement(const std::string& achievement, double percent) {
    if (!_gcController) return;
    logDebug("GameCenterManager: submitAchievement {} {}", achievement, percent);
    _gcController->submitAchievement(achievement, percent);
}

void GameCenterManager::showLeaderboard(const std::string& category) {
    if (_gcController) _gcController->showLeaderboard(category);
}

void GameCenterManager::showAchievementsView() {
    if (_gcController) _gcController->showAchievements();
}

}  // namespace ostrevan
