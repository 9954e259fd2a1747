/*
 * Plays Android's games service from the tables of `LocalPlayer` and a list of quests. Calls that
 * change something write to the account first and then raise their signal through the outbox;
 * calls that load something gather the entries and raise them the same way. Quest states are
 * stored nowhere: they are worked out from the event counts and the claimed milestones each time
 * they are needed. Screens are plain lists that report `screenClosed` when they go.
 */
#include "platform/native/local/LocalGamesService.h"

#include "platform/native/local/LocalPlayer.h"
#include "platform/native/local/SystemScreen.h"
#include "platform/runtime/NumberText.h"

namespace ostrevan {

namespace {

using Table = LocalPlayer::Table;
using Milestone = ServiceQuest::Milestone;

// The account knows only keys, so the id serves as the name too. A board, achievement or event is
// listed only once it has an entry, in the order of the keys.
std::vector<GamesService::Named> namesIn(Table table) {
    std::vector<GamesService::Named> names;
    for (const auto& [id, value] : LocalPlayer::instance().entries(table))
        names.push_back({id, id});
    return names;
}

// For a quest on the event "kills": at 0 it is `Accepted` with its milestone `NotCompleted`, at 1
// it is `Completed` with `CompletedNotClaimed`, and after `claim` the milestone is `Claimed`.
ServiceQuest stateOf(const LocalGamesService::Quest& quest) {
    const LocalPlayer& account = LocalPlayer::instance();
    const bool isComplete = quest.event.empty() || account.valueOf(Table::Events, quest.event) > 0;
    // The one milestone bears the quest's own id, so this is the key that `claim` has written.
    const bool isClaimed = account.valueOf(Table::ClaimedMilestones, quest.id) > 0;
    return {.id = quest.id,
            .name = quest.name,
            .description = quest.description,
            .state = isComplete ? ServiceQuest::State::Completed : ServiceQuest::State::Accepted,
            .currentMilestone = {.id = quest.id,
                                 .state = isClaimed    ? Milestone::State::Claimed
                                          : isComplete ? Milestone::State::CompletedNotClaimed
                                                       : Milestone::State::NotCompleted,
                                 .rewardData = quest.reward.empty() ? std::nullopt : std::optional(quest.reward)}};
}

}  // namespace

GamesService& GamesService::standIn() {
    return singleton<LocalGamesService>();
}

bool LocalGamesService::supports(Feature feature) const {
    return feature != Feature::SavedGames && feature != Feature::TurnBasedMultiplayer;
}

// `LocalPlayer` keeps its identity after a sign-out here, so the flag has to be asked first.
std::optional<GamesPlayer> LocalGamesService::player() const {
    return _isSignedIn ? LocalPlayer::instance().identity() : std::nullopt;
}

void LocalGamesService::signIn() {
    _outbox.post([this] {
        // The flag is set before the signal goes out, so that a listener who asks `isSignedIn` or
        // `player` gets the new state.
        _isSignedIn = LocalPlayer::instance().signIn();
        (_isSignedIn ? signInSucceeded : signInFailed).emit();
    });
}

void LocalGamesService::signOut() {
    _outbox.post([this] {
        // Only this service's flag falls; the account and its tables stay loaded for the next
        // sign-in.
        _isSignedIn = false;
        signOutSucceeded.emit();
    });
}

void LocalGamesService::submitScore(const std::string& boardId, double score) {
    // A score below the best one leaves the table as it is, but `scoreSubmitted` is raised all the
    // same.
    LocalPlayer::instance().raiseTo(Table::Scores, boardId, score);
    _outbox.raise(scoreSubmitted);
}

void LocalGamesService::loadLeaderboards(bool /*fresh*/) {
    _outbox.raise(leaderboardsLoaded, namesIn(Table::Scores));
}

// The table has a single row, the player's own, and so rank 1. A board without a score shows 0,
// and the alias is empty while signed out.
void LocalGamesService::loadTopScores(const std::string& boardId) {
    const Score own{.displayRank = "1",
                    .displayScore = numberToText(LocalPlayer::instance().valueOf(Table::Scores, boardId)),
                    .playerName = player().value_or(GamesPlayer{}).alias};
    _outbox.raise(topScoresLoaded, Named{boardId, boardId}, std::vector{own});
}

void LocalGamesService::displayLeaderboard(const std::string& boardId) {
    LocalPlayer::instance().show(Table::Scores, boardId, [this] { _outbox.raise(screenClosed, Screen::Leaderboards); });
}

void LocalGamesService::loadAchievements(bool /*fresh*/) {
    std::vector<Achievement> achievements;
    for (const Named& entry : namesIn(Table::Steps))
        achievements.push_back({.id = entry.id, .name = entry.name, .lockedIconUrl = ""});
    _outbox.raise(achievementsLoaded, achievements);
}

void LocalGamesService::setAchievementSteps(const std::string& id, int steps) {
    // The steps are a total and not an increase: 3 after 5 leaves 5.
    if (_isSignedIn) LocalPlayer::instance().raiseTo(Table::Steps, id, steps);
}

void LocalGamesService::displayAchievements() {
    LocalPlayer::instance().show(Table::Steps, {}, [this] { _outbox.raise(screenClosed, Screen::Achievements); });
}

void LocalGamesService::saveGame(const SavedGame&) {
    _outbox.raise(requestFailed, Request::SavedGames, std::string("not supported"));
}

void LocalGamesService::loadQuests(bool /*fresh*/) {
    std::vector<ServiceQuest> states;
    for (const Quest& quest : quests)
        states.push_back(stateOf(quest));
    _outbox.raise(questsLoaded, states);
}

void LocalGamesService::loadEvents(bool /*fresh*/) {
    _outbox.raise(eventsLoaded, namesIn(Table::Events));
}

void LocalGamesService::incrementEvent(const std::string& eventId) {
    LocalPlayer& account = LocalPlayer::instance();
    // Read before the raise, since the step from 0 to 1 is what completes a quest. Going from 1 to
    // 2 reports nothing.
    const double before = account.valueOf(Table::Events, eventId);
    account.raiseTo(Table::Events, eventId, before + 1);
    // Quests without an event have an empty one and are complete from the start; an empty id would
    // match them all below.
    if (before > 0 || eventId.empty() || !_reportsCompletions) return;
    for (const Quest& quest : quests)
        if (quest.event == eventId) _outbox.raise(questCompleted, stateOf(quest));
}

void LocalGamesService::claim(const std::string& /*questId*/, const std::string& milestoneId) {
    // Any value above 0 counts as claimed, so a second claim changes nothing in the table, though
    // it is answered again.
    LocalPlayer::instance().raiseTo(Table::ClaimedMilestones, milestoneId, 1);
    _outbox.raise(questClaimed);
}

void LocalGamesService::displayQuests() {
    std::vector<SystemScreen::Row> rows;
    for (const Quest& quest : quests)
        rows.push_back({quest.name, stateOf(quest).state == ServiceQuest::State::Completed ? SystemScreen::_("Done")
                                                                                           : SystemScreen::_("Open")});
    SystemScreen::instance().showList(SystemScreen::_("Quests"), rows,
                                      [this] { _outbox.raise(screenClosed, Screen::Quests); });
}

}  // namespace ostrevan
