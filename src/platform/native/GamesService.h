/*
 * Declares two abstract services for scores and achievements, one for each phone platform, and the
 * plain data they exchange. Callers get an implementation through `native`, connect to its signals
 * and then make requests, whose methods return nothing. State that can be answered at once, such
 * as whether a player is signed in, comes from the const queries instead.
 */
#pragma once

#include "platform/native/Native.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrevan {

// Shared by both services: `GamesService::player` and `PlayerCenter::localPlayer` return it in an
// optional, which callers must test before reading.
struct GamesPlayer {
    /// All that the cloud save asks for: never log it.
    std::string id;
    std::string displayName;
    std::string alias;
    bool isFriend = false;
};

/// A goal that the service sets its players, with the reward that it promises.
struct ServiceQuest {
    enum class State { Open, Accepted, Completed };
    struct Milestone {
        // Inside `Milestone` this hides the quest's own `State`. The two are separate types, so a
        // completed quest and a claimed milestone are tested through different fields.
        enum class State { NotCompleted, CompletedNotClaimed, Claimed };

        std::string id;
        State state = State::NotCompleted;
        // Optional, so that a milestone without reward data differs from one whose data is an
        // empty text.
        std::optional<std::string> rewardData;
    };

    std::string id;
    std::string name;
    std::string description;
    State state = State::Open;
    // A quest carries just one milestone. Claiming needs both ids, as in `claim(quest.id,
    // quest.currentMilestone.id)`.
    Milestone currentMilestone;
};

/// Android's games service: sign-in, leaderboards, achievements in steps, quests and events.
class GamesService {
public:
    enum class Provider { Android, IOS };
    enum class Feature { Leaderboards, Achievements, SavedGames, TurnBasedMultiplayer, Quests };
    enum class Screen { Leaderboards, Achievements, SavedGames, Quests };
    // Tells a listener of `requestFailed` which kind of request went wrong. Sign-in is not among
    // them, because it has `signInFailed` to itself.
    enum class Request {
        TopScores,
        SubmitScore,
        Leaderboards,
        Achievements,
        SavedGames,
        Quests,
        Events,
        Accept,
        Claim
    };

    /// A leaderboard or an event.
    struct Named {
        std::string id;
        std::string name;
    };
    struct Score {
        // Rank and score are texts for display, so they must not be compared to sort a board: as
        // text, "9" comes after "10".
        std::string displayRank;
        std::string displayScore;
        std::string playerName;
    };
    struct Achievement {
        std::string id;
        std::string name;
        std::string lockedIconUrl;
        bool isRevealed = true;
    };
    // Serves both directions: `saveGame` takes one, and the saved-game signals hand them back.
    struct SavedGame {
        std::string uniqueName;
        std::string description;
        std::string data;
    };

    static GamesService& standIn();
    virtual ~GamesService() = default;

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual bool offers(Provider provider) const = 0;
    virtual bool supports(Feature feature) const = 0;
    virtual void initialise(Provider provider, const std::string& clientId) = 0;

    virtual bool isSignedIn() const = 0;
    virtual std::optional<GamesPlayer> player() const = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;

    virtual void submitScore(const std::string& boardId, double score) = 0;
    virtual void loadLeaderboards(bool fresh) = 0;
    virtual void loadTopScores(const std::string& boardId) = 0;
    /// All boards for an empty id.
    virtual void displayLeaderboard(const std::string& boardId) = 0;

    virtual void loadAchievements(bool fresh) = 0;
    virtual void setAchievementSteps(const std::string& id, int steps) = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void displayAchievements() = 0;

    virtual void saveGame(const SavedGame& game) = 0;

    virtual void loadQuests(bool fresh) = 0;
    virtual void loadEvents(bool fresh) = 0;
    virtual void incrementEvent(const std::string& eventId) = 0;
    virtual void listenForQuestCompletion() = 0;
    virtual void accept(const std::string& questId) = 0;
    virtual void claim(const std::string& questId, const std::string& milestoneId) = 0;
    virtual void displayQuests() = 0;

    Signal<> initialised;
    Signal<> signInSucceeded;
    Signal<> signInFailed;
    Signal<> signOutSucceeded;
    Signal<> scoreSubmitted;
    // The lists arrive by const reference, so a listener that needs one after it returns should
    // keep a copy.
    Signal<const std::vector<Named>&> leaderboardsLoaded;
    // The board comes along because a `Score` does not say which board it belongs to.
    Signal<const Named&, const std::vector<Score>&> topScoresLoaded;
    Signal<const std::vector<Achievement>&> achievementsLoaded;
    Signal<const std::vector<SavedGame>&> savedGamesLoaded;
    Signal<const std::vector<SavedGame>&> savedGamesSelected;
    Signal<const std::vector<SavedGame>&> savedGamesOpened;
    Signal<const SavedGame&> savedGameCreated;
    Signal<const SavedGame&> savedGameSaved;
    Signal<const std::vector<ServiceQuest>&> questsLoaded;
    Signal<const ServiceQuest&> questCompleted;
    Signal<const std::vector<Named>&> eventsLoaded;
    // Neither this nor `questClaimed` says which quest it concerns, so a caller with several
    // requests under way has to keep track itself.
    Signal<> questAccepted;
    Signal<> questClaimed;
    /// With the service's message.
    Signal<Request, const std::string&> requestFailed;
    Signal<Screen> screenClosed;
};

/// The games service of iOS: authentication, leaderboards and achievements in percent.
class PlayerCenter {
public:
    // `submitted` carries this and a success flag but no id, so two scores sent together cannot be
    // told apart by their outcomes.
    enum class Submission { Score, Achievement };

    static PlayerCenter& standIn();
    virtual ~PlayerCenter() = default;

    virtual bool isSupported() const = 0;
    virtual bool isAuthenticated() const = 0;
    virtual std::optional<GamesPlayer> localPlayer() const = 0;
    virtual void authenticate() = 0;

    // Takes an `int` where `GamesService::submitScore` takes a `double`. A fraction is cut off on
    // conversion, 12.7 becoming 12, and a value outside the range of `int` must be limited
    // beforehand.
    virtual void submitScore(const std::string& category, int score) = 0;
    // Progress is a percentage here but a count of steps in `GamesService`, so shared code must
    // convert: 3 of 4 steps is 75.
    virtual void submitAchievement(const std::string& achievement, double percent) = 0;
    /// All boards for an empty category.
    virtual void showLeaderboard(const std::string& category) = 0;
    virtual void showAchievements() = 0;

    Signal<> authenticated;
    Signal<> notAuthenticated;
    Signal<> authenticationChanged;
    /// With whether it succeeded.
    Signal<Submission, bool> submitted;
};

}  // namespace ostrevan
