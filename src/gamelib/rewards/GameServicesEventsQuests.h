#pragma once

#include "core/numbers/BigNumber.h"
#include "platform/native/GamesService.h"

#include <map>

namespace ostrevan {

class Game;

/// Turns the completed quests of Android's games service into rewards, in a chain of messages: first one for each
/// quest, which claims it, then one for each currency, which pays it.
///
/// What is claimed cannot be had again, so the chain never breaks: it waits for any other message, and goes on
/// however its own are closed.
class GameServicesEventsQuests {
public:
    static GameServicesEventsQuests& instance();

    void init(Game& game);
    /// Follows every sign-in.
    void start() const;

    // For trying the service out
    void test() const;
    void incrementTestEvent() const;

private:
    /// What the quests claimed so far have promised, and is not paid yet.
    struct Rewards {
        std::optional<double> rubies;
        std::optional<BigNumber> gold;
        std::optional<BigNumber> souls;
    };

    void onQuestsLoaded(const std::vector<ServiceQuest>& quests);
    void showNextMessage();
    void showMultipleUnclaimedQuest();
    /// From a text that begins with a flat JSON object: `{"rubies": 5, "gold": "2.5e12"}`.
    void addRewards(const std::string& rewardText);
    void showMultipleRewards();
    void announce(const std::string& message) const;

    Game* _game = nullptr;
    std::map<std::string, ServiceQuest> _unclaimedQuests;
    Rewards _rewards;
    ScheduledCall _nextMessage;
    Connections _connections;
};

}  // namespace ostrevan
