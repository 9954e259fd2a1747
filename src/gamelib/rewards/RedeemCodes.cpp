#include "gamelib/rewards/RedeemCodes.h"

#include "core/config/BuildFlags.h"
#include "core/config/Settings.h"
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "gamelib/Dialogs.h"
#include "gamelib/Game.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "models/zones/Zone.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Stage.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

constexpr std::size_t SERIAL_LENGTH = 7;

void unlockConsole(UserData& user) {
    user.debug = true;
    buildFlags().consoleEnabled = true;
}

/// A player in mid-game with plenty of everything, for developers.
void enterTestState(Game& game) {
    UserData& user = game.userData();
    ZoneManager& zones = user.zoneManager();
    user.highestFinishedZone = 140;
    user.highestFinishedZonePersist = 140;
    if (const std::shared_ptr<Zone> zone = zones.curZone()) zone->complete();
    zones.zoneStatusSignal().emit(ZoneStatus::NewAdded);
    user.addGold(1e30);
    user.addSouls(500);
    user.addRubies(10'000);
    user.numWorldResets += 2;
    user.attributes().recalculate();
    unlockConsole(user);
    game.battleManager().view().selectZone(*zones.getZoneByHeight(100));
}

/// Never negative, so that no code can take anything away.
double amountOf(std::string_view digits) {
    const double amount = leadingInteger(digits);
    return std::isfinite(amount) && amount > 0 ? amount : 0;
}

/// Gives the message for the player, which may be empty; nothing when the code names no reward.
std::optional<std::string> grant(Game& game, std::string_view code) {
    if (characterCount(code) <= SERIAL_LENGTH) {
        logDebug("RedeemCodes: Error with reward data size {}", characterCount(code));
        return std::nullopt;
    }
    UserData& user = game.userData();
    const std::string_view reward = code.substr(firstCharacters(code, SERIAL_LENGTH).size());
    const double amount = amountOf(reward.substr(0, reward.size() - 1));
    switch (toUpper(std::string(reward)).back()) {
    case 'R':
        user.addRubies(amount);
        playSound(SoundIds::PURCHASE);
        return _n("You received %s Voskite!", "You received %s Voskites!", roundedCount(amount));
    case 'G':
        user.addGold(amount);
        playSound(SoundIds::PURCHASE);
        return _("You received %s Gold!", roundedAmount(amount));
    case 'S':
        user.addSouls(amount);
        user.attributes().recalculate();
        playSound(SoundIds::PURCHASE);
        return _n("You received %s Tessarin!", "You received %s Tessarins!", roundedCount(amount));
    case 'C': unlockConsole(user); return "Console Unlocked! Reload game to acess.";
    case 'Z': enterTestState(game); return "";
    default: return std::nullopt;
    }
}

}  // namespace

RedeemCodes& RedeemCodes::instance() {
    return singleton<RedeemCodes>();
}

void RedeemCodes::submit(Game& game, const std::string& code) {
    if (_loader.isLoading()) return;
    // The used codes end with a comma, so an empty code would always seem used.
    if (trim(code).empty()) return statusChanged.emit(_("Please enter a code."));
    if (contains(game.userData().ticketsUsed.value_or(""), code + ","))
        return statusChanged.emit(_("Ticket already redeemed"));
    statusChanged.emit("");  // what became of an earlier code says nothing of this one
    _loader.load(
        appSettings().backend.url + "/useTicket.php", [this, &game, code] { onTicketLoaded(game, code); },
        [this, &game](const std::string&) { onTicketError(game); }, {{"r", code}});
}

void RedeemCodes::onTicketLoaded(Game& game, const std::string& code) const {
    const Json reply = parseJsonOrNull(_loader.data());
    if (reply.is_null()) return logDebug("RedeemCodes: the reply is not JSON");
    if (member(reply, "success") != "success") {
        logDebug("RedeemCodes: Error: {}", asText(member(reply, "response")));
        return statusChanged.emit(_("Error: Invalid Code"));
    }

    const std::optional<std::string> message = grant(game, code);
    std::optional<std::string>& ticketsUsed = game.userData().ticketsUsed;
    ticketsUsed = ticketsUsed.value_or("") + code + ",";
    statusChanged.emit(message ? _("Success!") : _("Reward type not found"));
    SaveManager::save();
    if (!message || message->empty()) return;
    Stage::instance().setFocus(nullptr);
    game.dialogs().showMessage(*message);
}

void RedeemCodes::onTicketError(Game& game) const {
    logDebug("RedeemCodes: ERROR WITH SERVER RESPONSE - {}", _loader.data());
    // Said for every failure, not only once the shared connection state has been started: a player who is told
    // nothing would take the code for spent.
    game.dialogs().showMessage(_("Server timed out, try again later"));
}

}  // namespace ostrevan
