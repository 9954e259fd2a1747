#pragma once

#include "platform/native/GamesService.h"
#include "services/games/OneShot.h"

namespace ostrevan {

/// The game's only way to the games service on Android. Signed out, most operations do nothing.
///
/// A callback waits for its outcome in place of any earlier one, and runs once. It may wait for long, so it must
/// capture nothing that could be gone by then, such as a popup.
class GameServicesManager {
public:
    using Callback = std::function<void()>;

    static GameServicesManager& instance();

    /// `onSuccess` never runs on a device without a service. Errors are logged.
    void init(const std::string& googleServiceKey, Callback onSuccess = {});

    bool isSignedIn() const;
    /// Runs neither callback when the player is signed in already.
    void signIn(Callback onSuccess = {}, Callback onFailure = {});
    void signOut(Callback onSuccess = {});
    std::optional<GamesPlayer> player() const;
    /// Empty while there is no player. Never log it.
    std::string getCurrentPlayerId() const { return player().value_or(GamesPlayer{}).id; }
    std::string getCurrentPlayerName() const { return player().value_or(GamesPlayer{}).alias; }

    // Leaderboards

    /// The id that the settings give the board of highest zones.
    static std::string highestZoneBoard();
    void submitScore(double score, const std::string& boardId, Callback onSuccess = {}, Callback onFailure = {});
    /// All boards for an empty id.
    void displayLeaderboard(const std::string& boardId = {});
    void loadLeaderboards();

    // Achievements. Steps and unlocks are dropped until the list has loaded, which follows each sign-in.

    void initAchievements(bool fresh = false);
    bool achievementsReady() const { return _achievementsReady; }
    void setAchievementSteps(const std::string& achievementId, int steps);
    void unlockAchievement(const std::string& achievementId);
    void displayAchievements();

    // Quests and events

    void displayQuestsUI();
    void loadQuests();
    void loadEvents();
    void incrementEvent(const std::string& eventId);
    void listenForQuestCompletion();
    void accept(const std::string& questId);
    void claim(const std::string& questId, const std::string& milestoneId);

    /// Listeners hear of an outcome before the callback that waits for it.
    Signal<> signInSucceeded;
    Signal<> signInFailed;
    Signal<> signOutSucceeded;
    Signal<const std::vector<ServiceQuest>&> questsLoaded;
    Signal<const ServiceQuest&> questCompleted;
    Signal<const std::vector<GamesService::Named>&> eventsLoaded;
    Signal<> questAccepted;
    Signal<> questClaimed;

private:
    void chooseProvider(const std::string& googleServiceKey);
    bool hasQuests() const;

    // GameServicesOutcomes.cpp
    void listenToAccount();
    void listenToBoards();
    void listenToSavedGames();
    void listenToQuests();
    void listenToErrorsAndScreens();

    GamesService* _service = nullptr;  // null before `init`, and where the device has none
    bool _achievementsReady = false;
    std::optional<GamesService::SavedGame> _savedGame;
    OneShot _onInitialised;
    OneShot _onSignedIn;
    OneShot _onSignInFailed;
    OneShot _onSignedOut;
    OneShot _onScoreSubmitted;
    OneShot _onScoreFailed;
    Connections _connections;
};

}  // namespace ostrevan
