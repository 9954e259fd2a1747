/*
 * Answers the requests about players, guilds and who belongs to them. Membership lives in the
 * table `links`: a row ties a uid to a guild, and `is_request` tells a pending request from a full
 * member. Joining inserts such a row, accepting clears its flag, and leaving, kicking, cancelling
 * and rejecting delete it. The handlers share no state but the database. They first prove who is
 * calling, then test the rules with `require`, whose exception skips everything after it.
 */
#include "server/Handlers.h"
#include "server/Rights.h"

#include <nlohmann/json.hpp>

namespace ostrevan::server {
namespace {

/// Members and requests together.
constexpr int MEMBER_LIMIT = 20;
/// Guilds whose distance from a player's zone falls in the same band of this width are equally good finds.
constexpr double ZONE_BAND = 50;

Json done() {
    return Json::object();
}

// `count(*)` gives one row even when nothing matches, so the result of `next` needs no test.
// Pending requests are counted too.
int headCount(Database& db, const Guild& guild) {
    auto row = db.query("SELECT count(*) FROM links WHERE guild_id = ?", guild.id);
    row.next();
    return row[0].getInt();
}

// Registration stores no nickname, so a null column goes out as JSON null and not as an empty
// text.
Json nicknameIn(const SQLite::Column& column) {
    return column.isNull() ? Json() : Json(column.getString());
}

/// The members `guild` and `guildMembers` of a reply.
Json describe(Database& db, const Guild& guild) {
    Json uids = Json::object();
    Json players = Json::object();
    auto rows = db.query(
        "SELECT uid, is_request, nickname, highest_zone FROM links JOIN players USING (uid) WHERE guild_id = ?",
        guild.id);
    // Each row feeds two objects under the same uid: its role goes into `uids`, its profile into
    // `players`. Players who only asked to join are therefore listed in both.
    while (rows.next()) {
        const std::string uid = rows[0].getString();
        uids[uid] = rows[1].getInt() ? "request" : "member";
        Json& player = players[uid];
        player["uid"] = uid;
        player["nickname"] = nicknameIn(rows[2]);
        player["highestZone"] = rows[3].getDouble();
    }
    return {{"guild", {{"name", guild.name}, {"guildMasterUid", guild.masterUid}, {"memberUids", std::move(uids)}}},
            {"guildMembers", std::move(players)}};
}

// The lookup goes by `nameKey`, so another spelling in upper or lower case finds the same guild.
Guild namedGuild(const Request& request) {
    const auto guild = guildNamed(request.db, request.name("guildName"));
    require(guild.has_value(), Reason::NO_SUCH_GUILD);
    return *guild;
}

// Guilds marked as stopped come last, then nearer bands come first, and chance decides within a
// band. For zone 120, averages of 100 and 165 are 20 and 45 away, both band 0 and equally likely;
// 175 is 55 away, band 1, and is taken only if band 0 is empty.
Guild openGuildNear(Database& db, double zone) {
    auto row = db.query(R"(SELECT name FROM guilds WHERE (SELECT count(*) FROM links WHERE guild_id = id) < ?
                           ORDER BY is_stopped, CAST(abs(average_zone - ?) / ? AS INTEGER), random() LIMIT 1)",
                        MEMBER_LIMIT, zone, ZONE_BAND);
    require(row.next(), Reason::NO_OPEN_GUILD);
    return guildNamed(db, row[0].getString()).value();
}

// A pending request counts as a link here, so a player must cancel it before asking elsewhere or
// founding a guild.
std::string authenticateUnattached(const Request& request) {
    std::string uid = authenticate(request);
    require(!linkOf(request.db, uid), Reason::ALREADY_IN_GUILD);
    return uid;
}

/// False when the player has no such link to the guild.
bool removeLink(Database& db, const std::string& uid, const Guild& guild, bool isRequest) {
    return db.execute("DELETE FROM links WHERE uid = ? AND guild_id = ? AND is_request = ?", uid, guild.id,
                      static_cast<int>(isRequest)) > 0;
}

// Shared by leaving and kicking. The master is turned away first, because deleting that link would
// leave `master_uid` pointing at somebody outside the guild. Passing false to `removeLink` keeps a
// pending request from being removed as if it were a member.
Json removeMember(Database& db, const std::string& uid, const Guild& guild) {
    require(uid != guild.masterUid, Reason::MASTER_CANNOT_LEAVE);
    require(removeLink(db, uid, guild, false), Reason::NO_SUCH_MEMBER);
    return done();
}

}  // namespace

// Registration has to come first, since `authenticate` refuses a uid without a row. For a known
// uid it changes nothing, and the password is then checked against the stored digest.
Json updatePlayer(const Request& request) {
    registerIfNew(request);
    const std::string uid = authenticate(request);
    request.db.execute("UPDATE players SET highest_zone = ? WHERE uid = ?", request.number("highestZone"), uid);
    return done();
}

Json changeNickname(const Request& request) {
    const std::string uid = authenticate(request);
    request.db.execute("UPDATE players SET nickname = ? WHERE uid = ?", request.name("newNickname"), uid);
    return done();
}

Json getGuildInfo(const Request& request) {
    const std::string uid = authenticate(request);
    const auto link = linkOf(request.db, uid);
    // Someone who is still waiting for an answer gets the guild's description as well;
    // `isGuildRequest` below tells the two cases apart. Without a link the guild is null and the
    // member list an empty object.
    Json info = link ? describe(request.db, link->guild) : Json{{"guild", nullptr}, {"guildMembers", Json::object()}};

    auto player = request.db.query("SELECT nickname FROM players WHERE uid = ?", uid);
    // The row must exist, as `authenticate` has just read it.
    player.next();
    info["user"] = {{"nickname", nicknameIn(player[0])},
                    {"guildName", link ? Json(link->guild.name) : Json()},
                    {"isGuildRequest", link && link->isRequest}};
    return info;
}

// The zone is read before the choice is made, so it must be present and valid even when a guild is
// asked for by name.
Json findGuild(const Request& request) {
    authenticate(request);
    const double zone = request.number("highestZoneReached");
    return describe(request.db, request.has("guildName") ? namedGuild(request) : openGuildNear(request.db, zone));
}

// The founder's own highest zone serves as the first average, until `updateGuildRank` replaces it.
Json createGuild(const Request& request) {
    const std::string uid = authenticateUnattached(request);
    const std::string name = request.name("guildName");
    require(!guildNamed(request.db, name), Reason::NAME_TAKEN);

    request.db.execute(R"(INSERT INTO guilds (name, name_key, master_uid, average_zone)
                          SELECT ?, ?, uid, highest_zone FROM players WHERE uid = ?)",
                       name, nameKey(name), uid);
    // The new guild's id is the last one inserted on this connection, so no other insert may come
    // between these two statements. The 0 makes the founder a full member at once, which
    // `authenticateMaster` relies on.
    request.db.execute("INSERT INTO links VALUES (?, ?, 0)", uid, request.db.lastInsertedId());
    return done();
}

// Any number but 0 in "stop" is stored as 1, which moves the guild to the end of the order in
// `openGuildNear`.
Json updateGuildRank(const Request& request) {
    const Guild guild = authenticateMaster(request).guild;
    request.db.execute("UPDATE guilds SET average_zone = ?, is_stopped = ? WHERE id = ?",
                       request.number("highestZoneReachedAverage"), static_cast<int>(request.number("stop") != 0),
                       guild.id);
    return done();
}

Json disbandGuild(const Request& request) {
    const Guild guild = authenticateMaster(request).guild;
    // The one link left must be the master's own, because `authenticateMaster` has found it. Open
    // requests count as well and have to be rejected or cancelled first.
    require(headCount(request.db, guild) == 1, Reason::GUILD_NOT_EMPTY);
    request.db.execute("DELETE FROM guilds WHERE id = ?", guild.id);
    return done();
}

// The limit is enforced here, where a row is added: with 19 links the request becomes the
// twentieth, with 20 it is refused. Accepting turns an existing row into a member and leaves the
// count as it was, so it needs no such test.
Json requestToJoinGuild(const Request& request) {
    const std::string uid = authenticateUnattached(request);
    const Guild guild = namedGuild(request);
    require(headCount(request.db, guild) < MEMBER_LIMIT, Reason::GUILD_FULL);
    request.db.execute("INSERT INTO links VALUES (?, ?, 1)", uid, guild.id);
    return done();
}

Json cancelGuildRequest(const Request& request) {
    const std::string uid = authenticate(request);
    require(removeLink(request.db, uid, namedGuild(request), true), Reason::NO_OWN_REQUEST);
    return done();
}

// No row changes when the player never asked, has withdrawn, asked another guild or is a member
// already; all of these end in the same refusal.
Json acceptGuildRequest(const Request& request) {
    const Guild guild = authenticateMaster(request, "guildMasterUid").guild;
    const int accepted =
        request.db.execute("UPDATE links SET is_request = 0 WHERE uid = ? AND guild_id = ? AND is_request",
                           request.token("uidToAccept"), guild.id);
    require(accepted > 0, Reason::NO_SUCH_REQUEST);
    return done();
}

Json rejectGuildRequest(const Request& request) {
    const Guild guild = authenticateMaster(request, "guildMasterUid").guild;
    require(removeLink(request.db, request.token("uidToReject"), guild, true), Reason::NO_SUCH_REQUEST);
    return done();
}

// `authenticateMember` turns away someone whose request is still pending; that is withdrawn with
// `cancelGuildRequest`.
Json leaveGuild(const Request& request) {
    const Link member = authenticateMember(request);
    return removeMember(request.db, member.uid, member.guild);
}

Json kickGuildMember(const Request& request) {
    const Guild guild = authenticateMaster(request, "guildMasterUid").guild;
    return removeMember(request.db, request.token("uidToKick"), guild);
}

// The heir must be a full member of this same guild, or later calls of `authenticateMaster` could
// not succeed for them. The old master's link is untouched, so they stay on as an ordinary member
// and may then leave.
Json changeGuildMaster(const Request& request) {
    const Guild guild = authenticateMaster(request, "currentGuildMasterUid").guild;
    const auto heir = linkOf(request.db, request.token("newGuildMasterUid"));
    require(heir && heir->guild.id == guild.id && !heir->isRequest, Reason::NO_SUCH_MEMBER);
    request.db.execute("UPDATE guilds SET master_uid = ? WHERE id = ?", heir->uid, guild.id);
    return done();
}

}  // namespace ostrevan::server
