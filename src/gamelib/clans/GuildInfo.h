#pragma once

#include "platform/io/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrevan {

/// A player linked to a guild, as the service lists them.
struct GuildMember {
    std::string uid;
    std::string nickname;  ///< as the player typed it
    double highestZone = 0;
};

/// One reply of the guild info, read once when it arrives and never changed after. Screens hold it by pointer, so a
/// reload that replaces the client's copy leaves the one a screen is showing intact.
struct GuildInfo {
    struct User {
        std::string nickname;  ///< empty while none is chosen
        std::string guildName;
        bool isGuildRequest = false;
    };
    struct Guild {
        std::string name;
        std::string guildMasterUid;
        /// uid to true for a member, false for a pending request, in uid order.
        std::map<std::string, bool> memberUids;
    };

    /// The service did what was asked.
    bool success = false;
    /// Only on a refusal.
    std::string reason;
    /// The reply had a `result` at all.
    bool hasResult = false;
    std::optional<User> user;
    std::optional<Guild> guild;
    /// Everyone in `result.guildMembers` that has a uid, members and requesters alike.
    std::vector<GuildMember> guildMembers;

    /// Null for text that is not one JSON object.
    static std::shared_ptr<const GuildInfo> parse(std::string_view text);
    static std::shared_ptr<const GuildInfo> fromJson(const Json& reply);

    bool hasNickname() const { return user && !user->nickname.empty(); }
    bool isMaster(const std::string& uid) const { return guild && !uid.empty() && guild->guildMasterUid == uid; }
    const GuildMember* findMember(const std::string& uid) const;
    /// The members (not the requesters) that the service also lists in `guildMembers`, by uid.
    std::map<std::string, GuildMember> members() const;
    /// The requesters that the service also lists, in uid order.
    std::vector<GuildMember> requesters() const;
};

using GuildInfoPtr = std::shared_ptr<const GuildInfo>;

}  // namespace ostrevan
