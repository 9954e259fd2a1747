/*
 * Offers the `Android` provider of `GamesService` on top of the `LocalPlayer` account.
 * `isSignedIn` and `player` answer at once, while the loading and changing calls answer by signals
 * through the outbox. The quests come from outside and have to be in place before they are loaded,
 * shown or completed by an event.
 */
#pragma once

#include "platform/native/GamesService.h"
#include "platform/native/local/Outbox.h"

namespace ostrevan {

/// Android's games service for the one `LocalPlayer`, who is signed out whenever the program starts.
class LocalGamesService : public GamesService {
public:
    /// A quest with one milestone. It is complete once its event has been incremented; without one, from the start.
    struct Quest {
        // Also the id of its milestone, and so the key under which a claim is kept.
        std::string id;
        std::string name;
        std::string description;
        // Passed on as the milestone's `rewardData`; when empty, the milestone has none.
        std::string reward;
        // Key in the account's table of events.
        std::string event;
    };

    // Starts empty, and nothing in this class fills it.
    std::vector<Quest> quests;

    bool isSupported() const override { return true; }
    std::string version() const override { return "local"; }
    bool offers(Provider provider) const override { return provider == Provider::Android; }
    bool supports(Feature feature) const override;
    void initialise(Provider, const std::string& /*clientId*/) override { _outbox.raise(initialised); }

    bool isSignedIn() const override { return _isSignedIn; }
    std::optional<GamesPlayer> player() const override;
    void signIn() override;
    void signOut() override;

    void submitScore(const std::string& boardId, double score) override;
    void loadLeaderboards(bool fresh) override;
    void loadTopScores(const std::string& boardId) override;
    void displayLeaderboard(const std::string& boardId) override;

    void loadAchievements(bool fresh) override;
    void setAchievementSteps(const std::string& id, int steps) override;
    // Unlocking is one step. As the greater value stays, an achievement that already has 5 steps
    // keeps them.
    void unlockAchievement(const std::string& id) override { setAchievementSteps(id, 1); }
    void displayAchievements() override;

    void saveGame(const SavedGame&) override;

    void loadQuests(bool fresh) override;
    void loadEvents(bool fresh) override;
    void incrementEvent(const std::string& eventId) override;
    // Until this is called, events are counted but completions go unreported. Nothing switches it
    // off again.
    void listenForQuestCompletion() override { _reportsCompletions = true; }
    // Changes no state: a quest counts as `Accepted` from the start until it is complete.
    void accept(const std::string& /*questId*/) override { _outbox.raise(questAccepted); }
    void claim(const std::string& questId, const std::string& milestoneId) override;
    void displayQuests() override;

private:
    bool _isSignedIn = false;
    bool _reportsCompletions = false;
    Outbox _outbox;
};

}  // namespace ostrevan
