/*
 * Picks a provider of the games service, signs the player in and out, and forwards leaderboard,
 * achievement and quest requests. `init` stores the service, connects the outcome handlers and
 * only then starts a provider. Most later requests are guarded by `isSignedIn`, which is false
 * while the service pointer is null. Results come back as signals, whose handlers run the one-shot
 * callbacks stored here and set the flag that lets achievement steps and unlocks through.
 */
#include "services/games/GameServicesManager.h"

#include "core/config/Settings.h"
#include "platform/native/local/LocalGamesService.h"
#include "platform/runtime/Log.h"

namespace ostrevan {

namespace {

using Feature = GamesService::Feature;

constexpr std::pair<Feature, const char*> FEATURE_NAMES[] = {{Feature::Leaderboards, "Leaderboards"},
                                                             {Feature::Achievements, "Achievements"},
                                                             {Feature::SavedGames, "Saved games"},
                                                             {Feature::TurnBasedMultiplayer, "Turn-based multiplayer"},
                                                             {Feature::Quests, "Quests"}};

/// The local service has no quests of its own: it offers those of the settings file.
void offerQuestsOfSettings(GamesService& service) {
    // For another kind of service the cast gives null, and its quests are left alone.
    auto* const local = dynamic_cast<LocalGamesService*>(&service);
    if (!local) return;
    // Emptied first, so that a repeated `init` doesn't add the same quests a second time.
    local->quests.clear();
    for (const Settings::GamesServices::Quest& quest : appSettings().gamesServices.quests)
        local->quests.push_back({quest.id, quest.name, quest.description, quest.reward, quest.event});
}

// Puts the callback in the slot of its outcome. A caller who passes none still empties the slot,
// and so cancels a callback that an earlier caller left there.
void await(OneShot& slot, const char* outcome, GameServicesManager::Callback callback) {
    logDebug("GameServicesManager: registerCallBack {}", outcome);
    slot = std::move(callback);
}

}  // namespace

GameServicesManager& GameServicesManager::instance() {
    return singleton<GameServicesManager>();
}

void GameServicesManager::init(const std::string& googleServiceKey, Callback onSuccess) {
    try {
        auto& service = native<GamesService>();
        logDebug("GameServicesManager: GameServices Supported: {}", service.isSupported());
        logDebug("GameServicesManager: GameServices Version:   {}", service.version());
        if (!service.isSupported()) return logDebug("GameServicesManager: Game Services are not supported");

        // Must come before the listeners, which connect to the service through this pointer.
        _service = &service;
        offerQuestsOfSettings(service);
        _connections.clear();
        listenToAccount();
        listenToBoards();
        listenToSavedGames();
        listenToQuests();
        listenToErrorsAndScreens();
        // The callback has to be in its slot before a provider starts, or an `initialised` signal
        // raised during the start would find nothing to run.
        await(_onInitialised, "initialised", std::move(onSuccess));
        chooseProvider(googleServiceKey);
        for (const auto& [feature, name] : FEATURE_NAMES)
            logDebug("GameServicesManager: {} supported: {}", name, service.supports(feature));
    } catch (const std::exception& error) {
        logWarning("GameServicesManager: ERROR::{}", error.what());
    }
}

// Takes the first provider that the service offers, iOS before Android, and hands the key to
// Android only. With neither, no provider is started.
void GameServicesManager::chooseProvider(const std::string& googleServiceKey) {
    using Provider = GamesService::Provider;
    if (_service->offers(Provider::IOS)) {
        logDebug("GameServicesManager: Initialising iOS Game Center");
        _service->initialise(Provider::IOS, "");
    } else if (_service->offers(Provider::Android)) {
        logDebug("GameServicesManager: Initialising Google Play Game Services");
        _service->initialise(Provider::Android, googleServiceKey);
    } else {
        logDebug("GameServicesManager: No service supported");
    }
}

bool GameServicesManager::isSignedIn() const {
    // The null test is part of the answer, so a method that has seen true here can use `_service`
    // without another check.
    return _service && _service->isSignedIn();
}

void GameServicesManager::signIn(Callback onSuccess, Callback onFailure) {
    if (isSignedIn()) return logDebug("GameServicesManager: Already signed in");
    logDebug("GameServicesManager: Starting sign in process");
    // Each outcome empties only its own slot. After a success the failure callback goes on waiting
    // for a failed sign-in, unless another `signIn` replaces it.
    await(_onSignedIn, "sign-in success", std::move(onSuccess));
    await(_onSignInFailed, "sign-in failed", std::move(onFailure));
    if (_service) _service->signIn();
}

void GameServicesManager::signOut(Callback onSuccess) {
    // This also proves that `_service` isn't null for the call below.
    if (!isSignedIn()) return logDebug("GameServicesManager: Not signed in");
    logDebug("GameServicesManager: Starting sign out process");
    await(_onSignedOut, "sign-out success", std::move(onSuccess));
    _service->signOut();
}

std::optional<GamesPlayer> GameServicesManager::player() const {
    return _service ? _service->player() : std::nullopt;
}

std::string GameServicesManager::highestZoneBoard() {
    const std::string& issued = appSettings().gamesServices.highestZoneLeaderboard;
    // The fallback keeps callers from getting an empty id, which `displayLeaderboard` would take
    // as a wish to see all boards.
    return issued.empty() ? "highest_zone" : issued;
}

void GameServicesManager::submitScore(double score, const std::string& boardId, Callback onSuccess,
                                      Callback onFailure) {
    logDebug("GameServicesManager: submitScore {} {}", score, boardId);
    try {
        // Signed out, the score is dropped, and neither callback is stored or run.
        if (!isSignedIn()) return;
        // One pair of slots serves all boards, so a second submission before the first is answered
        // replaces the first caller's callbacks.
        await(_onScoreSubmitted, "submit success", std::move(onSuccess));
        await(_onScoreFailed, "submit error", std::move(onFailure));
        _service->submitScore(boardId, score);
    } catch (const std::exception& error) {
        logWarning("GameServicesManager: {}", error.what());
    }
}

void GameServicesManager::displayLeaderboard(const std::string& boardId) {
    logDebug("GameServicesManager: displayLeaderboard {}", boardId);
    if (isSignedIn()) _service->displayLeaderboard(boardId);
}

void GameServicesManager::loadLeaderboards() {
    logDebug("GameServicesManager: loadLeaderboards()");
    if (isSignedIn()) _service->loadLeaderboards(true);
}

void GameServicesManager::initAchievements(bool fresh) {
    // This only asks for the list, and the ready flag turns true when the list arrives. A service
    // without achievements isn't asked at all.
    if (isSignedIn() && _service->supports(Feature::Achievements)) _service->loadAchievements(fresh);
}

void GameServicesManager::setAchievementSteps(const std::string& achievementId, int steps) {
    logDebug("GameServicesManager: trying to setAchievementSteps {} {}", achievementId, steps);
    // No null check is needed: the flag is set only by a handler that was connected through
    // `_service`.
    if (_achievementsReady) _service->setAchievementSteps(achievementId, steps);
}

void GameServicesManager::unlockAchievement(const std::string& achievementId) {
    logDebug("GameServicesManager: trying to unlockAchievement {}", achievementId);
    if (_achievementsReady) _service->unlockAchievement(achievementId);
}

void GameServicesManager::displayAchievements() {
    logDebug("GameServicesManager: displayAchievements");
    if (isSignedIn()) _service->displayAchievements();
}

bool GameServicesManager::hasQuests() const {
    // The order matters, as `supports` may be called only once `isSignedIn` has ruled out a null
    // service. The quest and event methods below rely on this as their sole guard.
    return isSignedIn() && _service->supports(Feature::Quests);
}

void GameServicesManager::displayQuestsUI() {
    if (hasQuests())
        _service->displayQuests();
    else if (isSignedIn())
        logDebug("GameServicesManager: Quests not supported");
}

// Loading, accepting and claiming take no callback: their success is announced by the public
// signals.
void GameServicesManager::loadQuests() {
    if (hasQuests()) _service->loadQuests(true);
}

void GameServicesManager::loadEvents() {
    if (hasQuests()) _service->loadEvents(true);
}

void GameServicesManager::incrementEvent(const std::string& eventId) {
    if (hasQuests()) _service->incrementEvent(eventId);
}

void GameServicesManager::listenForQuestCompletion() {
    if (hasQuests()) _service->listenForQuestCompletion();
}

void GameServicesManager::accept(const std::string& questId) {
    if (hasQuests()) _service->accept(questId);
}

void GameServicesManager::claim(const std::string& questId, const std::string& milestoneId) {
    if (hasQuests()) _service->claim(questId, milestoneId);
}

}  // namespace ostrevan
