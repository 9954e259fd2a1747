/*
 * Turns the signals of the games service into log lines, stored state and callbacks for the
 * manager. `init` connects these listener groups before it starts a provider, and the connections
 * are kept in `_connections`. Sign-in, sign-out and quest outcomes are passed on through the
 * manager's own signals, and where a callback waits as well, it runs last. A loaded achievement
 * list opens the way for steps and unlocks.
 */
#include "core/utils/Debug.h"
#include "platform/runtime/Log.h"
#include "services/games/GameServicesManager.h"

namespace ostrevan {

namespace {

using Named = GamesService::Named;
using Request = GamesService::Request;
using SavedGame = GamesService::SavedGame;
using Screen = GamesService::Screen;

// The message is formatted first and then handed to the log as an argument, not as a format, so
// braces in a player's or board's name can't be taken for placeholders.
template <typename... Args>
void trace(fmt::format_string<Args...> format, const Args&... args) {
    logDebug("GameServicesManager: {}", fmt::vformat(format, fmt::make_format_args(args...)));
}

// Leaves the saved data out of the log and shows only the name and description.
void trace(const SavedGame& game) {
    trace("{} {}", game.uniqueName, game.description);
}

const char* errorPrefixOf(Request request) {
    // Without a `default`, compilers can warn when a new kind of request has no case here.
    switch (request) {
    case Request::TopScores: return "TOP SCORES ERROR: ";
    case Request::SubmitScore: return "SUBMIT SCORE ERROR: ";
    case Request::Leaderboards: return "LEADERBOARDS ERROR ";
    case Request::Achievements: return "ACHIEVEMENTS ERROR ";
    case Request::SavedGames: return "SAVED GAMES LOAD ERROR ";
    case Request::Quests: return "QUESTS LOAD ERROR: ";
    case Request::Events: return "EVENTS LOAD ERROR:";
    case Request::Accept: return "ACCEPT ERROR:";
    case Request::Claim: return "CLAIM ERROR:";
    }
    // Reached only for a value outside the cases above, whose message is then logged without a
    // prefix.
    return "";
}

const char* closingLineOf(Screen screen) {
    switch (screen) {
    case Screen::Leaderboards: return "Leaderboard UI Closed";
    case Screen::Achievements: return "ACHIEVEMENTS UI CLOSED";
    case Screen::SavedGames: return "SAVED GAMES UI CLOSED";
    case Screen::Quests: return "QUESTS UI CLOSED";
    }
    return "";
}

}  // namespace

void GameServicesManager::listenToAccount() {
    _connections += _service->initialised.connect([this] {
        trace("initialised");
        _onInitialised.run();
    });
    _connections += _service->signInSucceeded.connect([this] {
        trace("sign in succeeded");
        // A success without a player is only logged, and the steps below run all the same.
        if (const std::optional<GamesPlayer> current = player())
            trace("player: {} {}", current->displayName, current->alias);
        else
            trace("no player?");
        // In this order: achievements and quests are on their way before the caller loads the cloud copy.
        initAchievements(false);
        signInSucceeded.emit();
        _onSignedIn.run();
    });
    _connections += _service->signInFailed.connect([this] {
        trace("sign in failed");
        signInFailed.emit();
        _onSignInFailed.run();
    });
    _connections += _service->signOutSucceeded.connect([this] {
        trace("sign out succeeded");
        signOutSucceeded.emit();
        _onSignedOut.run();
    });
}

void GameServicesManager::listenToBoards() {
    // Each board leads to a request of its own: a list of 3 boards asks for top scores 3 times,
    // and the handler below logs what comes back.
    _connections += _service->leaderboardsLoaded.connect([this](const std::vector<Named>& boards) {
        for (const Named& board : boards) {
            trace("{} {}", board.id, board.name);
            _service->loadTopScores(board.id);
        }
    });
    _connections +=
        _service->topScoresLoaded.connect([](const Named& board, const std::vector<GamesService::Score>& scores) {
            trace("LEADERBOARD: {}", board.name);
            for (const GamesService::Score& score : scores)
                trace("{} :: {} :: {}", score.displayRank, score.displayScore, score.playerName);
        });
    // A failed submission doesn't come this way but as `requestFailed`, which
    // `listenToErrorsAndScreens` handles.
    _connections += _service->scoreSubmitted.connect([this] {
        trace("SUBMIT SCORE SUCCESS");
        _onScoreSubmitted.run();
    });
    _connections += _service->achievementsLoaded.connect([this](const std::vector<GamesService::Achievement>& list) {
        trace("ACHIEVEMENTS LOADED");
        // Achievements not yet revealed stay out of the log. They have no bearing on readiness,
        // and an empty list sets the flag too.
        for (const GamesService::Achievement& achievement : list)
            if (achievement.isRevealed) trace("{} {} {}", achievement.id, achievement.name, achievement.lockedIconUrl);
        _achievementsReady = true;
    });
}

/// The game never asks for a saved game: these serve only what the service reports by itself.
void GameServicesManager::listenToSavedGames() {
    _connections += _service->savedGamesLoaded.connect([this](const std::vector<SavedGame>& games) {
        trace("SAVED GAMES LOADED");
        for (const SavedGame& game : games)
            trace(game);
        // The test guards `front`, which is undefined on an empty vector. An empty load leaves the
        // earlier value as it was.
        if (!games.empty()) _savedGame = games.front();
    });
    _connections += _service->savedGamesSelected.connect([this](const std::vector<SavedGame>& games) {
        trace("SAVED GAMES UI SELECT");
        // An empty selection likewise changes nothing.
        if (games.empty()) return;
        _savedGame = games.front();
        trace(games.front());
    });
    _connections += _service->savedGameCreated.connect([this](const SavedGame& game) {
        trace("SAVED GAMES CREATE SUCCESS");
        // A new game is saved as soon as the service reports it, and a successful save is then
        // logged by the `savedGameSaved` handler.
        _service->saveGame(game);
    });
    _connections += _service->savedGamesOpened.connect([](const std::vector<SavedGame>& games) {
        trace("SAVED GAMES OPEN SUCCESS");
        // The data passes through `Debug::loggable` instead of going into the log as it is.
        for (const SavedGame& game : games)
            trace("{} {} {}", game.uniqueName, game.description, Debug::loggable(game.data));
    });
    _connections += _service->savedGameSaved.connect([](const SavedGame& game) {
        trace("SAVED GAMES SAVE SUCCESS");
        trace(game);
    });
}

// Inside these handlers a signal named without `_service->` is the manager's own. Each outcome is
// logged and then emitted there again, so that listeners need no access to the service itself.
void GameServicesManager::listenToQuests() {
    _connections += _service->questsLoaded.connect([this](const std::vector<ServiceQuest>& quests) {
        trace("QUESTS LOAD SUCCESS");
        for (const ServiceQuest& quest : quests)
            trace("{} {}", quest.id, quest.name);
        questsLoaded.emit(quests);
    });
    _connections += _service->questCompleted.connect([this](const ServiceQuest& quest) {
        trace("QUEST COMPLETED: {} {}", quest.id, quest.currentMilestone.id);
        questCompleted.emit(quest);
    });
    _connections += _service->eventsLoaded.connect([this](const std::vector<Named>& events) {
        trace("EVENTS LOAD SUCCESS");
        for (const Named& event : events)
            trace("{} {}", event.id, event.name);
        eventsLoaded.emit(events);
    });
    _connections += _service->questAccepted.connect([this] {
        trace("ACCEPT SUCCESS: ");
        questAccepted.emit();
    });
    _connections += _service->questClaimed.connect([this] {
        trace("CLAIM SUCCESS: ");
        questClaimed.emit();
    });
}

void GameServicesManager::listenToErrorsAndScreens() {
    _connections += _service->requestFailed.connect([this](Request request, const std::string& message) {
        trace("{}{}", errorPrefixOf(request), message);
        // Score submission is the only request here with a failure callback; the others end in the
        // log. The success callback of the failed submission stays in its slot until a later
        // submission replaces it or a score gets through.
        if (request == Request::SubmitScore) _onScoreFailed.run();
    });
    _connections += _service->screenClosed.connect([](Screen screen) { trace("{}", closingLineOf(screen)); });
}

}  // namespace ostrevan
