/*
 * Turns a guild-info reply into a plain struct and answers questions about it. The anonymous
 * readers each take one part of the JSON and drop what they cannot use, so one bad entry does not
 * spoil the rest. Two lists then have to be joined by uid: `memberUids` knows who is a member or a
 * requester, `guildMembers` knows nickname and zone.
 */
#include "gamelib/clans/GuildInfo.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

std::optional<GuildInfo::User> readUser(const Json& user) {
    if (!user.is_object()) return std::nullopt;
    return GuildInfo::User{.nickname = asText(member(user, "nickname")),
                           .guildName = asText(member(user, "guildName")),
                           .isGuildRequest = isTruthy(member(user, "isGuildRequest"))};
}

std::optional<GuildInfo::Guild> readGuild(const Json& guild) {
    if (!guild.is_object()) return std::nullopt;
    GuildInfo::Guild read{.name = asText(member(guild, "name")),
                          .guildMasterUid = asText(member(guild, "guildMasterUid"))};
    const Json& uids = member(guild, "memberUids");
    // Any other link text drops the uid: {"a": "member", "b": "request", "c": "left"} is read as a
    // true, b false, and no c.
    if (uids.is_object())
        for (const auto& [uid, link] : uids.items())
            if (link == "member" || link == "request") read.memberUids[uid] = link == "member";
    return read;
}

std::vector<GuildMember> readMembers(const Json& members) {
    std::vector<GuildMember> read;
    if (!members.is_object() && !members.is_array()) return read;
    for (const Json& entry : members) {
        const std::string uid = asText(member(entry, "uid"));
        // The uid is the key by which entries are joined to the guild, so one without it could
        // never be found.
        if (uid.empty()) continue;
        // One NaN or infinite zone would spoil the whole guild's average, so it counts as 0.
        const double zone = asNumber(member(entry, "highestZone"));
        read.push_back(
            {.uid = uid, .nickname = asText(member(entry, "nickname")), .highestZone = std::isfinite(zone) ? zone : 0});
    }
    return read;
}

}  // namespace

GuildInfoPtr GuildInfo::parse(std::string_view text) {
    const Json reply = parseJsonOrNull(text);
    return reply.is_object() ? fromJson(reply) : nullptr;
}

GuildInfoPtr GuildInfo::fromJson(const Json& reply) {
    auto info = std::make_shared<GuildInfo>();
    // Only the JSON boolean passes; the text "true" or the number 1 reads as a refusal.
    info->success = member(reply, "success") == true;
    info->reason = asText(member(reply, "reason"));
    const Json& result = member(reply, "result");
    info->hasResult = !result.is_null();
    info->user = readUser(member(result, "user"));
    info->guild = readGuild(member(result, "guild"));
    info->guildMembers = readMembers(member(result, "guildMembers"));
    return info;
}

const GuildMember* GuildInfo::findMember(const std::string& uid) const {
    // With a uid listed twice, the first entry wins.
    for (const GuildMember& entry : guildMembers)
        if (entry.uid == uid) return &entry;
    return nullptr;
}

std::map<std::string, GuildMember> GuildInfo::members() const {
    std::map<std::string, GuildMember> found;
    if (!guild) return found;
    // A uid that `guildMembers` lacks is left out, so this can be smaller than the guild.
    for (const auto& [uid, isMember] : guild->memberUids)
        if (const GuildMember* entry = findMember(uid); isMember && entry) found.emplace(uid, *entry);
    return found;
}

std::vector<GuildMember> GuildInfo::requesters() const {
    std::vector<GuildMember> found;
    if (!guild) return found;
    for (const auto& [uid, isMember] : guild->memberUids)
        if (const GuildMember* entry = findMember(uid); !isMember && entry) found.push_back(*entry);
    return found;
}

}  // namespace ostrevan
