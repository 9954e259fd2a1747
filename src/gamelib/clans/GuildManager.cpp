/*
 * Sends requests to the clan service and keeps the last answers for the screens. A request fills
 * its callback slot first and then starts its own loader; when the answer comes, the handler reads
 * the loader's text and calls whatever the slot holds by then, so clearing a slot silences a
 * request without stopping it. Loaded guild info goes into a shared cache, from which the rank
 * update takes the guild name, the average zone and the head count. The titan arithmetic is static
 * and works on its arguments alone.
 */
#include "gamelib/clans/GuildManager.h"

#include "core/config/Settings.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

/// A titan's full life, as a real.
double titanMaxHealth(int level) {
    return Monster::getTitanMaxHealth(level).toFloat();
}

}  // namespace

GuildManager::GuildManager(UserData& userData) : _userData(userData) {
    // Handlers that do nothing, but are there: without them a failure would not mark the connection as timed out.
    const auto nothing = [] {};
    DataLoader::init(nothing, nothing, nothing);
}

GuildManager::~GuildManager() {
    dispose();
}

std::string GuildManager::url(std::string_view service) {
    return appSettings().backend.url + "/clans/" + std::string(service);
}

FormFields GuildManager::identity(FormFields extra) const {
    // `insert` leaves a key that is already there alone, which is how a caller's own `uid` or
    // `passwordHash` wins over these.
    extra.insert({{"uid", _userData.getUniqueId()}, {"passwordHash", _userData.getPasswordHash()}});
    return extra;
}

// ---- Guild info ----------------------------------------------------------------------------------------------------

void GuildManager::loadGuildInfo(GuildInfoCallback callback, const void* owner) {
    _guildInfoCallback = std::move(callback);
    _guildInfoOwner = owner;
    // Loading again replaces the request in flight, so only the newest reply is heard.
    _guildInfoLoader->load(
        url("getGuildInfo.php"), [this] { onGuildInfoLoaded(); }, [this](const std::string&) { onGuildInfoFailed(); },
        identity());
}

void GuildManager::onGuildInfoLoaded() {
    // Three outcomes: unreadable text leaves the old cache in place and reports UNKNOWN_ERROR; a
    // refusal is cached and handed on with its info; an accepted reply is handed on only if it has
    // the user.
    GuildInfoPtr info = GuildInfo::parse(_guildInfoLoader->data());
    GuildInfoResult result{.success = false, .error = UNKNOWN_ERROR};
    if (info) {
        _guildInfo = info;
        // A refusal has replaced `_guildInfo` by now, but it must not pass for fresh data, so the
        // update time and the member map stay as they were.
        if (info->success && info->hasResult) {
            guildInfoUpdatedTime = serverTime();
            if (info->guild)
                _membersInGuild = std::make_shared<const std::map<std::string, GuildMember>>(info->members());
        }
        // An accepted reply without the player in it is as unreadable to the screens as broken text; it stays cached
        // all the same.
        if (!info->success || info->user) result = {.success = true, .info = std::move(info), .error = ""};
    }
    // The call goes through a copy, so a callback may clear the slot or load again without
    // destroying the function that is running.
    if (const GuildInfoCallback callback = _guildInfoCallback) callback(result);
}

void GuildManager::onGuildInfoFailed() {
    if (const GuildInfoCallback callback = _guildInfoCallback)
        callback({.success = false, .info = nullptr, .error = IO_ERROR});
}

// ---- Player and rank updates ---------------------------------------------------------------------------------------

void GuildManager::updatePlayer(ReplyCallback callback) {
    _updatePlayerCallback = std::move(callback);
    // The slot is read when the answer comes, not captured here, so a callback removed in the
    // meantime is not called. Broken text, JSON that is no object and a failed request all reach
    // the callback as null.
    const auto answer = [this](bool isReply) {
        const Json reply = isReply ? parseJsonOrNull(_updatePlayerLoader->data()) : Json();
        if (const ReplyCallback onReply = _updatePlayerCallback) onReply(reply.is_object() ? reply : Json());
    };
    _updatePlayerLoader->load(
        url("updatePlayer.php"), [answer] { answer(true); }, [answer](const std::string&) { answer(false); },
        identity({{"highestZone", numberToText(_userData.highestFinishedZonePersist)}}));
}

void GuildManager::updateGuildRank(ReplyCallback callback, int forceStop) {
    _updateRankCallback = std::move(callback);
    // Past this check `_guildInfo->guild` is known to be set, because `isMaster` is false without
    // a guild; the fields below rely on that.
    if (!_guildInfo || !_guildInfo->isMaster(_userData.uniqueId)) return;

    const int count = getTotalMembersAndRequestsCount();
    // Pending requests take up places too: 17 members and 3 requesters make 20, and "1" is sent. A
    // `forceStop` other than 1 leaves the decision to the count.
    const bool stop = forceStop == 1 || count >= MEMBER_LIMIT;
    const auto answer = [this](bool isReply) {
        const Json reply = isReply ? parseJsonOrNull(_updateRankLoader->data()) : Json();
        // Only an accepted update moves the time; a refusal or a failure leaves the earlier one.
        if (reply.is_object() && member(reply, "success") == true) _userData.lastGuildRankUpdatedTime = serverTime();
        if (const ReplyCallback onReply = _updateRankCallback) onReply(reply.is_object() ? reply : Json());
    };
    _updateRankLoader->load(
        url("updateGuildRank.php"), [answer] { answer(true); }, [answer](const std::string&) { answer(false); },
        identity({{"guildName", _guildInfo->guild->name},
                  {"highestZoneReachedAverage", numberToText(roundHalfUp(getGuildAverageAndMemberCount().average))},
                  {"stop", stop ? "1" : "0"}}));
}

void GuildManager::removeAllCallbacks() {
    _guildInfoCallback = nullptr;
    _updatePlayerCallback = nullptr;
    _updateRankCallback = nullptr;
}

// ---- Cache ---------------------------------------------------------------------------------------------------------

int GuildManager::getTotalMembersAndRequestsCount() const {
    if (!_guildInfo || !_guildInfo->guild) return 0;
    int count = 0;
    // Counts members and requesters alike, but only those with an entry in `guildMembers`. With a,
    // b and c linked and only a and c listed, the count is 2.
    for (const auto& entry : _guildInfo->guild->memberUids)
        if (_guildInfo->findMember(entry.first)) ++count;
    return count;
}

GuildManager::AverageAndCount GuildManager::getGuildAverageAndMemberCount() const {
    if (!_guildInfo) return {};
    const std::map<std::string, GuildMember> members = _guildInfo->members();
    // Zeros for an empty guild, where the division below would give NaN. Otherwise zones 100 and
    // 151 give an average of 125.5 and a count of 2; requesters have no part in it.
    if (members.empty()) return {};
    double sum = 0;
    for (const auto& entry : members)
        sum += entry.second.highestZone;
    const auto count = static_cast<double>(members.size());
    return {.average = sum / count, .count = count};
}

// Callback slots and loaders are left alone here, as the manager goes on being used; `dispose` is
// the one that drops them.
void GuildManager::reset() {
    guildMaintenanceTimestamp = 0;
    getGuildMessagesTimestamp = 0;
    guildInfoUpdatedTime = 0;
    yesterdayTitanHealthInfoUpdatedTime = 0;
    guildMessagesInfo = nullptr;
    yesterdayRaidInfo = nullptr;
    yesterdayTitanHealthInfo = nullptr;
    _membersInGuild = nullptr;
    _raidInfo = nullptr;
    _guildInfo = nullptr;
}

void GuildManager::dispose() {
    // The slots are emptied before the loaders are disposed of, so nothing that happens in the
    // later steps can reach a screen.
    removeAllCallbacks();
    _membersInGuild = nullptr;
    _raidInfo = nullptr;
    _guildInfo = nullptr;
    _guildInfoLoader->dispose();
    _updatePlayerLoader->dispose();
    _updateRankLoader->dispose();
}

// ---- Raids ---------------------------------------------------------------------------------------------------------

double GuildManager::getTitanLevel() const {
    // NaN makes every ordinary comparison with a level false, so callers have to test for it
    // rather than for 0.
    return _raidInfo ? asNumber(member(*_raidInfo, "level")) : NOT_A_NUMBER;
}

FormFields GuildManager::getAuthParams() const {
    // The server clock runs in milliseconds, and this field goes out in seconds.
    FormFields fields = identity({{"timestamp", numberToText(serverTime() / 1000)}, {"day", "today"}});
    // The name comes from the player's own entry, not from `guild`; without a user the field is
    // absent rather than empty.
    if (_guildInfo && _guildInfo->user) fields["guildName"] = _guildInfo->user->guildName;
    return fields;
}

double GuildManager::getTitanHealthRemaining(int level, const Json& damages) {
    // Not held at zero: with a life of 1000, damages of 700 and 500 give -200, so a dead titan is
    // one at or below 0.
    double health = titanMaxHealth(level);
    if (damages.is_object())
        for (const Json& damage : damages) {
            const double amount = asNumber(damage);
            if (std::isfinite(amount)) health -= amount;  // text that is no number counts as no damage
        }
    return health;
}

double GuildManager::getPercentDamageDone(const std::string& uid, int level, const Json& damages) {
    const double full = titanMaxHealth(level);
    const double done = asNumber(member(damages, uid));
    // Written as `!(full > 0)` so that a NaN life is caught as well as zero, before it becomes the
    // divisor.
    if (!(full > 0) || !std::isfinite(done) || done == 0) return 0;
    // 250 of 1000 gives 0.25. Damage beyond the full life gives 1, and a negative amount gives 0.
    return std::clamp(done / full, 0.0, 1.0);
}

}  // namespace ostrevan
