/*
 * Backs the player's record up to the backend and brings back a copy that has seen more play.
 * `loadAndCheck` downloads the copy, and `onLoaded` compares activity counts, then keeps the local
 * record or adopts the other. Local saves lead to `save`, which uploads, or asks for the download
 * again while that is unanswered. `_awaitsComparison` is what ties the two paths together. `init`
 * has to come first, since without a game both entry points return at once.
 */
#include "gamelib/cloud/CloudManager.h"

#include "core/config/Settings.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/utils/CapabilitiesChecker.h"
#include "core/utils/Debug.h"
#include "gamelib/Game.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "services/games/GameCenterManager.h"
#include "services/games/GameServicesManager.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

constexpr const char* LOAD_ACTION = "/loadMobile.php";
constexpr const char* SAVE_ACTION = "/saveMobile.php";
constexpr const char* GOOGLE_PREFIX = "google_";
constexpr const char* IOS_PREFIX = "ios_";
/// Off the phones nobody signs in, and only the console downloads.
constexpr const char* SHARED_KEY = "pellun";

/// Empty while nobody is signed in.
std::string playerId() {
    const GameServicesManager& android = GameServicesManager::instance();
    // An Android player who is not signed in falls through to the empty id at the end.
    if (CapabilitiesChecker::isAndroid() && android.isSignedIn()) return android.getCurrentPlayerId();
    if (CapabilitiesChecker::isIOS()) return GameCenterManager::instance().player().value_or(GamesPlayer{}).id;
    return {};
}

/// What both requests carry; nothing when there is no player to ask for, or no backend to ask.
std::optional<FormFields> identifyingFields() {
    if (appSettings().backend.url.empty()) return std::nullopt;
    std::string key = SHARED_KEY;
    if (CapabilitiesChecker::isAndroid() || CapabilitiesChecker::isIOS()) {
        if (playerId().empty()) return std::nullopt;
        // The prefix keeps the ids of the two platforms apart under one field: id 42 is stored as
        // "google_42" or "ios_42".
        key = (CapabilitiesChecker::isAndroid() ? GOOGLE_PREFIX : IOS_PREFIX) + playerId();
    }
    return FormFields{{"gameCenterId", key}, {"time", numberToText(serverTime())}};
}

void logFailure(const std::string& error) {
    logDebug("CloudManager: {}", error);
}

}  // namespace

CloudManager& CloudManager::instance() {
    return singleton<CloudManager>();
}

void CloudManager::init(Game& game) {
    _game = &game;
    // Goes through the unforced `save`, so frequent local saves are held to the upload interval.
    _onLocalSave = SaveManager::saved().connect([this] { save(); });
}

void CloudManager::loadAndCheck() {
    const std::optional<FormFields> fields = identifyingFields();
    if (!_game || !fields) return;
    logDebug("CloudManager: loading the copy of {}", GameServicesManager::instance().getCurrentPlayerName());
    // Set before the request and cleared only by `onLoaded`. A failed download is merely logged,
    // so the flag stays up and a later `save` tries again.
    _awaitsComparison = true;
    _download.load(
        appSettings().backend.url + LOAD_ACTION, [this] { onLoaded(); }, logFailure, *fields);
}

void CloudManager::onLoaded() {
    // Cleared before the reply is examined: a refusal or an undecodable save is an answer too, and
    // uploads may go ahead after it.
    _awaitsComparison = false;
    const Json reply = parseJsonOrNull(_download.data());
    // Holds the saved record on success and the error text otherwise.
    const std::string response = asText(member(reply, "response"));
    // A malformed reply may hold a save all the same, and a save holds a password.
    if (member(reply, "success") != "true")
        return logDebug("CloudManager: Error: {}", response.starts_with('{') ? Debug::loggable(response) : response);

    double cloudActivity = 0;
    try {
        // Read only for its count. A save that cannot be decoded throws here, while the player's
        // record is still untouched.
        cloudActivity = SaveManager::readRecord(response)->activityCount;
    } catch (const std::exception& error) {
        return logWarning("CloudManager: ERROR: couldn't decode save from server: {}", error.what());
    }
    // A tie keeps the local record: with 500 here, a cloud count of 500 changes nothing and 501 is
    // adopted.
    if (_game->userData().activityCount >= cloudActivity) return logDebug("CloudManager: using local save");
    adopt(response);
}

void CloudManager::adopt(const std::string& savedText) const {
    logDebug("CloudManager: using cloud save");
    UserData& user = _game->userData();
    // The order matters: the text is read into a newly initialised record, and `resetGame` goes
    // out only afterwards, so its listeners find the adopted values.
    user.init();
    user.fromSavedText(savedText);
    user.resetGame.emit();
    user.needsActionBarUpdate = true;
    _game->doResumeFromPrevLogin();
}

void CloudManager::save(bool force) {
    if (!_game || playerId().empty()) return;
    // Measured from the last completed upload. After one at 1,000,000 a call at 1,100,000 returns
    // here, and one at 1,120,000 goes on. A failed upload does not move the stamp, so the next
    // local save may try again.
    if (!force && serverTime() - _prevSaveTimestamp < UPLOAD_INTERVAL) return;
    // A new install must not write over the very copy that it has not been able to fetch yet.
    if (force || !_awaitsComparison)
        upload();
    else if (!_download.isLoading())
        loadAndCheck();
    // Reached whichever branch ran, so scores are posted even while the upload waits for the
    // comparison.
    submitScores();
}

void CloudManager::upload() {
    std::optional<FormFields> fields = identifyingFields();
    if (!fields) return;
    const UserData& user = _game->userData();
    (*fields)["save"] = user.toJson();
    (*fields)["activityCount"] = numberToText(std::isnan(user.activityCount) ? 0 : user.activityCount);
    // The stamp is set on completion, not on sending, so that only a finished upload starts the
    // waiting time.
    _upload.load(
        appSettings().backend.url + SAVE_ACTION, [this] { _prevSaveTimestamp = serverTime(); }, logFailure,
        std::move(*fields));
}

void CloudManager::submitScores() const {
    const UserData& user = _game->userData();
    if (CapabilitiesChecker::isIOS()) {
        GameCenterManager& center = GameCenterManager::instance();
        center.submitScore("monster_kills", user.totalKills);
        center.submitScore("world_ascensions", user.numWorldResets);
        center.submitScore("total_relics_found", user.totalRelicsReceived);
    } else {
        // In practice this is Android: `save` has already returned for platforms on which
        // `playerId` is empty.
        GameServicesManager::instance().submitScore(user.highestFinishedZonePersist,
                                                    GameServicesManager::highestZoneBoard());
    }
}

}  // namespace ostrevan
