/*
 * Completed quests enter a map, from a loaded list or from the completion signal, and are worked
 * off one message at a time. A quest's message comes with adding its rewards to running totals and
 * claiming it; once the map is empty, the totals are paid, one currency for each message. A closed
 * message schedules the next step, so the chain drives itself until nothing is left. `init` must
 * come first, since it sets the game and connects the signals.
 */
#include "gamelib/rewards/GameServicesEventsQuests.h"

#include "core/config/Settings.h"
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "gamelib/Dialogs.h"
#include "gamelib/Game.h"
#include "gamelib/rewards/RewardEffects.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "models/UserData.h"
#include "platform/runtime/Log.h"
#include "platform/scene/motion/Juggler.h"
#include "platform/scene/text/Markup.h"
#include "services/games/GameServicesManager.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

/// 0 for anything but a positive number, or the text of one.
template <class Number>
Number amountOf(const Json& value) {
    if (!value.is_number() && !value.is_string()) return 0;
    if constexpr (std::is_same_v<Number, double>) {
        const double amount = asNumber(value);
        return std::isfinite(amount) && amount > 0 ? amount : 0;
    } else {
        // Text is handed to BigNumber as it is, not by way of a double, whose range ends near
        // 1.8e308.
        const BigNumber amount = value.is_number() ? BigNumber(asNumber(value)) : BigNumber(asText(value));
        return amount.isFinite() && amount.gtN(0) ? amount : 0;
    }
}

}  // namespace

GameServicesEventsQuests& GameServicesEventsQuests::instance() {
    return singleton<GameServicesEventsQuests>();
}

void GameServicesEventsQuests::init(Game& game) {
    _game = &game;
    // Quests and totals left from an earlier `init` must not be paid to the new game's user.
    _unclaimedQuests.clear();
    _rewards = {};

    const GameServicesManager& service = GameServicesManager::instance();
    // The old connections go first, or a second `init` would have every signal handled twice.
    _connections.clear();
    _connections += service.signInSucceeded.connect([this] {
        logDebug("GameServicesEventsQuests: successfully signed in");
        start();
    });
    _connections += service.questsLoaded.connect([this](const auto& quests) { onQuestsLoaded(quests); });
    _connections += service.questCompleted.connect([this](const ServiceQuest& quest) {
        // Keyed by id, so a quest that comes both here and in a loaded list is held once, as its
        // latest copy.
        _unclaimedQuests.insert_or_assign(quest.id, quest);
        showNextMessage();
    });
    // Not at once: the message that closes may open another, or make way for a video.
    _connections += game.dialogs().messageClosed.connect(
        [this] { _nextMessage = _game->juggler().delayCall([this] { showNextMessage(); }, 0); });
}

void GameServicesEventsQuests::start() const {
    GameServicesManager::instance().listenForQuestCompletion();
    GameServicesManager::instance().loadQuests();
}

void GameServicesEventsQuests::test() const {
    GameServicesManager::instance().loadQuests();
}

void GameServicesEventsQuests::incrementTestEvent() const {
    GameServicesManager::instance().incrementEvent(appSettings().gamesServices.testEvent);
}

void GameServicesEventsQuests::onQuestsLoaded(const std::vector<ServiceQuest>& quests) {
    for (const ServiceQuest& quest : quests)
        if (quest.state == ServiceQuest::State::Completed &&
            quest.currentMilestone.state == ServiceQuest::Milestone::State::CompletedNotClaimed)
            _unclaimedQuests.insert_or_assign(quest.id, quest);
    showNextMessage();
}

void GameServicesEventsQuests::showNextMessage() {
    // Nothing is lost by returning: when the open message closes, `messageClosed` leads back here.
    if (_game->dialogs().isMessageOpen()) return;
    if (_unclaimedQuests.empty())
        showMultipleRewards();
    else
        showMultipleUnclaimedQuest();
}

void GameServicesEventsQuests::showMultipleUnclaimedQuest() {
    // Taken out of the map before its message opens, so that no later step meets it again. The map
    // must not be empty, which the caller has checked.
    const ServiceQuest quest = _unclaimedQuests.extract(_unclaimedQuests.begin()).mapped();
    // The reward joins the totals before the claim is sent; a quest without reward data is still
    // shown and claimed.
    if (quest.currentMilestone.rewardData) addRewards(*quest.currentMilestone.rewardData);
    _game->dialogs().showMessage(
        _("Quest %s completed!\n\n%s", escapeMarkup(quest.name), escapeMarkup(quest.description)));
    GameServicesManager::instance().claim(quest.id, quest.currentMilestone.id);
}

void GameServicesEventsQuests::addRewards(const std::string& rewardText) {
    // Keeps the text up to the first closing brace, so `{"rubies": 5} extra` is read as
    // `{"rubies": 5}`; a nested object would be cut short. With no brace at all, npos + 1 wraps to
    // 0 and the empty text ends in the warning below.
    const Json amounts = parseJsonOrNull(rewardText.substr(0, rewardText.find('}') + 1));
    if (!amounts.is_object()) return logWarning("GameServicesEventsQuests: unreadable reward: {}", rewardText);

    for (const auto& [kind, amount] : amounts.items()) {
        // Quests add up before anything is paid: 5 rubies from one and 3 from the next make a
        // single payment of 8. Kinds other than these three are passed over.
        if (kind == "rubies") _rewards.rubies = _rewards.rubies.value_or(0) + amountOf<double>(amount);
        if (kind == "gold") _rewards.gold = amountOf<BigNumber>(amount).add(_rewards.gold.value_or(0));
        if (kind == "souls") _rewards.souls = amountOf<BigNumber>(amount).add(_rewards.souls.value_or(0));
    }
}

void GameServicesEventsQuests::showMultipleRewards() {
    UserData& user = _game->userData();
    const BattleManager& battle = _game->battleManager();
    // The exchange empties the total as it reads it, so it is paid once even if a message leads
    // back here. The else branches keep it to one currency for each call: gold waits until the
    // rubies' message has closed, and souls wait for gold.
    if (const auto rubies = std::exchange(_rewards.rubies, std::nullopt)) {
        logDebug("GameServicesEventsQuests: quest reward: rubies {}", *rubies);
        user.addRubies(*rubies, "quest_reward", 1);
        showRubyReward(battle, *rubies);
        announce(_n("You received %s Voskite!", "You received %s Voskites!", roundedCount(*rubies)));
    } else if (const auto gold = std::exchange(_rewards.gold, std::nullopt)) {
        logDebug("GameServicesEventsQuests: quest reward: gold {}", gold->toString());
        user.addGold(*gold);
        showGoldReward(battle, *gold);
        announce(_("You received %s Gold!", roundedAmount(*gold)));
    } else if (const auto souls = std::exchange(_rewards.souls, std::nullopt)) {
        logDebug("GameServicesEventsQuests: quest reward: souls {}", souls->toString());
        user.addSouls(*souls);
        user.attributes().recalculate();
        showSoulReward(battle, *souls);
        announce(_n("You received %s Tessarin!", "You received %s Tessarins!", roundedCount(*souls)));
    }
}

void GameServicesEventsQuests::announce(const std::string& message) const {
    _game->dialogs().showMessage(message);
    playSound(SoundIds::COINS);
}

}  // namespace ostrevan
