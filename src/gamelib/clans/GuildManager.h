#pragma once

#include "core/net/DataLoader.h"
#include "gamelib/clans/GuildInfo.h"
#include "platform/io/Http.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ostrevan {

class UserData;

/// What a guild-info load hands its callback. `success` says that a reply was read, not that the service agreed:
/// that is `info->success`.
struct GuildInfoResult {
    bool success = false;
    GuildInfoPtr info;
    std::string error;  ///< "", `GuildManager::UNKNOWN_ERROR` or `GuildManager::IO_ERROR`
};

/// The client of the clan service. It sends the guild info, the player update and the guild rank update itself, and
/// keeps what every clan screen shares: the last guild info and the raid, board and maintenance stamps. The screens
/// send their other requests with `url` and `identity`.
///
/// Times are milliseconds of the server clock. Each kind of request has one callback slot, which a later call
/// replaces; the screens clear the slots when they go, so that a late reply reaches nobody.
class GuildManager {
public:
    static constexpr const char* UNKNOWN_ERROR = "UNKNOWN_ERROR";
    static constexpr const char* IO_ERROR = "IO_ERROR";
    static constexpr int MEMBER_LIMIT = 20;
    /// The reason by which the service says that it is shut.
    static constexpr const char* MAINTENANCE_REASON =
        "Sorry! Clans are currently under maintenance right now. Please try again later!";

    using GuildInfoCallback = std::function<void(const GuildInfoResult&)>;
    /// Gets the reply, or null when none could be read.
    using ReplyCallback = std::function<void(const Json& reply)>;

    explicit GuildManager(UserData& userData);
    ~GuildManager();
    GuildManager(const GuildManager&) = delete;
    GuildManager& operator=(const GuildManager&) = delete;

    /// The address of a service of the clan backend, from the settings.
    static std::string url(std::string_view service);
    /// `uid` and `passwordHash`, over which `extra` holds.
    FormFields identity(FormFields extra = {}) const;

    // The three requests of its own

    /// A call while one is out supersedes it: only the newest reply is heard, by the newest callback. `owner` names
    /// whoever asked, so that they forget only their own callback.
    void loadGuildInfo(GuildInfoCallback callback = nullptr, const void* owner = nullptr);
    void updatePlayer(ReplyCallback callback = nullptr);
    /// Only for the master of the cached guild; otherwise nothing is sent and the callback never runs.
    void updateGuildRank(ReplyCallback callback = nullptr, int forceStop = 0);
    /// Forgets the guild-info callback; with an owner, only when it is still theirs, for a screen that goes must not
    /// take the answer from the screen that asked after it.
    void removeGuildInfoCallback(const void* owner = nullptr) {
        if (!owner || owner == _guildInfoOwner) _guildInfoCallback = nullptr;
    }
    void removeAllCallbacks();

    // The cache

    /// The last guild info that read as JSON, refusals included; null before one and after `reset`.
    const GuildInfoPtr& getGuildInfo() const { return _guildInfo; }
    /// From the last successful guild info that had a guild and its members; null after `reset`.
    const std::shared_ptr<const std::map<std::string, GuildMember>>& membersInGuild() const { return _membersInGuild; }
    int getTotalMembersAndRequestsCount() const;
    struct AverageAndCount {
        double average = 0;
        double count = 0;
    };
    AverageAndCount getGuildAverageAndMemberCount() const;
    /// Empties the cache: on every game reset, and after leaving or disbanding a guild.
    void reset();

    double guildInfoUpdatedTime = 0;  ///< 0 while unset
    double guildMaintenanceTimestamp = 0;
    double getGuildMessagesTimestamp = 0;
    // Null while not loaded; the screens that load them replace them whole.
    std::shared_ptr<const Json> guildMessagesInfo;
    /// Server time in seconds of the last board post sent from this device; 0 at start, and kept over `reset`, for
    /// the wait between two posts lasts as long as the app runs.
    double previousMessageSentTime = 0;
    double yesterdayTitanHealthInfoUpdatedTime = 0;
    std::shared_ptr<const Json> yesterdayTitanHealthInfo;
    std::shared_ptr<const Json> yesterdayRaidInfo;

    // Today's raid

    /// `result.raid` of the raid request, with `getTimestamp` added; null while none is loaded.
    const std::shared_ptr<const Json>& raidInfo() const { return _raidInfo; }
    void setRaidInfo(std::shared_ptr<const Json> raid) { _raidInfo = std::move(raid); }
    /// NaN without a raid.
    double getTitanLevel() const;
    /// The fields of today's raid requests.
    FormFields getAuthParams() const;

    // Titan arithmetic, over a map from uid to damage

    static double getTitanHealthRemaining(int level, const Json& damages);
    /// From 0 to 1.
    static double getPercentDamageDone(const std::string& uid, int level, const Json& damages);

    /// Forgets the cache and the callbacks, and drops the requests in flight.
    void dispose();

private:
    void onGuildInfoLoaded();
    void onGuildInfoFailed();

    UserData& _userData;
    std::unique_ptr<DataLoader> _guildInfoLoader = std::make_unique<DataLoader>();
    std::unique_ptr<DataLoader> _updatePlayerLoader = std::make_unique<DataLoader>();
    std::unique_ptr<DataLoader> _updateRankLoader = std::make_unique<DataLoader>();
    GuildInfoCallback _guildInfoCallback;
    const void* _guildInfoOwner = nullptr;
    ReplyCallback _updatePlayerCallback;
    ReplyCallback _updateRankCallback;

    GuildInfoPtr _guildInfo;
    std::shared_ptr<const std::map<std::string, GuildMember>> _membersInGuild =
        std::make_shared<std::map<std::string, GuildMember>>();
    std::shared_ptr<const Json> _raidInfo;
};

}  // namespace ostrevan
