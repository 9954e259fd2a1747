/*
 * Puts clan requests to a test backend and checks the replies, the stored state and the database
 * itself. The fixture sets up two guilds through the same requests the tests use, so a test starts
 * with members, a pending request and an outsider in place. Requests sent through the helpers get
 * default values for the fields they leave out, and timestamps come from the server's clock, which
 * some tests advance to reach another day. A separate database connection shows whether a refused
 * request wrote something.
 */
#include "platform/io/Files.h"
#include "platform/runtime/NumberText.h"
#include "server/Reasons.h"
#include "support/server/TestBackend.h"

#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

namespace Reason = server::Reason;

constexpr double DAY_MS = 86'400'000;
const std::string ACCEPTED;

/// The guild "Éclair" has a master, a member and a requester; "rival" is master of another, and "outsider" of none.
class Clans : public testing::Test, public TestBackend {
protected:
    // The order matters: a guild must exist before players can ask to join it, and a request
    // before the master can accept it. The member is named in the acceptance because the default
    // for that field is the requester, whose request has to stay pending.
    Clans() {
        for (const char* uid : {"master", "member", "requester", "outsider"})
            addPlayer(uid);
        addPlayer("rival", 900);
        EXPECT_EQ(tell("rival", "createGuild", {{"guildName", "Rivals"}}), ACCEPTED);
        EXPECT_EQ(tell("master", "createGuild"), ACCEPTED);
        EXPECT_EQ(tell("member", "requestToJoinGuild"), ACCEPTED);
        EXPECT_EQ(tell("requester", "requestToJoinGuild"), ACCEPTED);
        EXPECT_EQ(tell("master", "acceptGuildRequest", {{"uidToAccept", "member"}}), ACCEPTED);
    }

    /// Every field that any request reads, with a value that the right caller would get through.
    FormFields completed(FormFields fields) {
        // Inserting leaves keys that are already there untouched, so a test's own value wins: a
        // call giving highestZone 123 keeps it, and 70 is used only when the field is absent.
        fields.insert({{"guildName", "Éclair"},
                       {"highestZone", "70"},
                       {"newNickname", "New"},
                       {"message", "Hello"},
                       {"highestZoneReached", "60"},
                       {"highestZoneReachedAverage", "65"},
                       {"stop", "0"},
                       {"uidToAccept", "requester"},
                       {"uidToReject", "requester"},
                       {"uidToKick", "member"},
                       {"newGuildMasterUid", "member"},
                       {"day", "today"},
                       {"timestamp", secondsFromNow(0)},
                       {"damageDone", "5"},
                       {"levelStarted", "1"},
                       {"levelReached", "1"}});
        return fields;
    }

    /// The reason of a refusal, else `ACCEPTED`.
    std::string tell(const std::string& uid, const std::string& service, FormFields fields = {}) {
        const Json reply = ask(uid, service, completed(std::move(fields)));
        EXPECT_EQ(reply.at("success"), reply.at("reason") == "") << service;
        return reply.at("reason");
    }

    Json result(const std::string& uid, const std::string& service, FormFields fields = {}) {
        return ask(uid, service, completed(std::move(fields))).at("result");
    }

    // Asks as the master, so it describes the guild only while that player belongs to it. Pending
    // requests are listed along with members.
    Json roster() { return result("master", "getGuildInfo")["guild"]["memberUids"]; }
    // The clock counts milliseconds and the form fields seconds. The text is fixed at the time of
    // the call, so it must be made anew after the clock is advanced.
    std::string secondsFromNow(double seconds) { return numberToText(serverClock().wallClock() / 1000 + seconds); }
    FormFields yesterday() { return {{"day", "yesterday"}, {"timestamp", secondsFromNow(-86'400)}}; }

    /// Changes whenever anything in the database does.
    int dataVersion() { return _watcher.execAndGet("PRAGMA data_version").getInt(); }

private:
    // SQLite's data_version changes for a connection when another one commits, so this connection
    // stays apart from the backend's and does no writing. SQLiteCpp opens read-only by default, so
    // the file must exist by now; the base class is constructed before this member.
    SQLite::Database _watcher{databasePath()};
};

TEST_F(Clans, GuildInfoTellsEachPlayerWhereTheyStand) {
    EXPECT_EQ(tell("new", "getGuildInfo"), Reason::UNKNOWN_PLAYER);
    EXPECT_EQ(tell("new", "updatePlayer"), ACCEPTED);
    EXPECT_EQ(result("new", "getGuildInfo"), parseJson(R"({"guild": null, "guildMembers": {},
        "user": {"nickname": null, "guildName": null, "isGuildRequest": false}})"));

    EXPECT_EQ(tell("member", "updatePlayer", {{"highestZone", "123"}}), ACCEPTED);
    EXPECT_EQ(tell("member", "changeNickname", {{"newNickname", " <b>A&B%s'; 日本 "}}), ACCEPTED);
    EXPECT_EQ(result("requester", "getGuildInfo"), parseJson(R"({
        "user": {"nickname": "requester", "guildName": "Éclair", "isGuildRequest": true},
        "guild": {"name": "Éclair", "guildMasterUid": "master",
                  "memberUids": {"master": "member", "member": "member", "requester": "request"}},
        "guildMembers": {"master": {"uid": "master", "nickname": "master", "highestZone": 60},
                         "member": {"uid": "member", "nickname": "<b>A&B%s'; 日本", "highestZone": 123},
                         "requester": {"uid": "requester", "nickname": "requester", "highestZone": 60}}})"));

    // Recent commits can still be in SQLite's write-ahead log and not in the main file, so both
    // are searched.
    EXPECT_THAT(*readFile(databasePath()) + *readFile(databasePath() + "-wal"), Not(testing::HasSubstr("secret-of")));
}

TEST_F(Clans, AGuildLivesFromFoundingToDisbanding) {
    // Names are compared without regard to case, accented letters included: éCLAIR collides with
    // Éclair.
    EXPECT_EQ(tell("outsider", "createGuild", {{"guildName", "éCLAIR"}}), Reason::NAME_TAKEN);
    EXPECT_EQ(tell("requester", "cancelGuildRequest"), ACCEPTED);
    EXPECT_EQ(tell("outsider", "requestToJoinGuild"), ACCEPTED);
    EXPECT_EQ(tell("master", "changeGuildMaster", {{"newGuildMasterUid", "outsider"}}), Reason::NO_SUCH_MEMBER);
    EXPECT_EQ(tell("master", "rejectGuildRequest", {{"uidToReject", "outsider"}}), ACCEPTED);
    EXPECT_EQ(tell("master", "acceptGuildRequest", {{"uidToAccept", "outsider"}}), Reason::NO_SUCH_REQUEST);
    EXPECT_EQ(roster(), (Json{{"master", "member"}, {"member", "member"}}));

    EXPECT_EQ(tell("master", "leaveGuild"), Reason::MASTER_CANNOT_LEAVE);
    EXPECT_EQ(tell("master", "kickGuildMember", {{"uidToKick", "master"}}), Reason::MASTER_CANNOT_LEAVE);
    EXPECT_EQ(tell("master", "kickGuildMember", {{"uidToKick", "rival"}}), Reason::NO_SUCH_MEMBER);
    // The other member is what stands in the way here. The handover that follows uses the default
    // new master, member, and frees the old master to leave.
    EXPECT_EQ(tell("master", "disbandGuild"), Reason::GUILD_NOT_EMPTY);
    EXPECT_EQ(tell("master", "changeGuildMaster"), ACCEPTED);
    EXPECT_EQ(tell("master", "leaveGuild"), ACCEPTED);

    // Leaves a message and some damage behind before the outsider is kicked, so that the guild
    // founded again as Éclair would show them if disbanding had kept them.
    tell("outsider", "requestToJoinGuild");
    tell("member", "acceptGuildRequest", {{"uidToAccept", "outsider"}});
    tell("outsider", "sendGuildMessage");
    tell("outsider", "sendTitanDamage");
    EXPECT_EQ(tell("member", "kickGuildMember", {{"uidToKick", "outsider"}}), ACCEPTED);
    EXPECT_EQ(tell("member", "disbandGuild"), ACCEPTED);

    EXPECT_EQ(tell("member", "createGuild"), ACCEPTED);
    EXPECT_EQ(result("member", "getGuildMessages")["messages"], Json::object()) << "nothing is inherited with the name";
    EXPECT_EQ(result("member", "getTitanHealth"), Json::object());
}

TEST_F(Clans, EveryWrongCallerIsRefusedAndChangesNothing) {
    using Callers = std::vector<const char*>;
    const Callers nonMembers{"requester", "outsider", "rival"};
    const Callers nonMasters{"member", "requester", "outsider", "rival"};
    const Callers attached{"master", "member", "requester", "rival"};
    struct Case {
        const char* service;
        const char* rightCaller;
        Callers wrongCallers;
    };
    const int before = dataVersion();
    for (const auto& [service, rightCaller, wrongCallers] :
         std::initializer_list<Case>{{"getGuildInfo", "member", {"stranger"}},
                                     {"updatePlayer", "member", {}},
                                     {"changeNickname", "member", {"stranger"}},
                                     {"findGuild", "outsider", {"stranger"}},
                                     {"createGuild", "outsider", attached},
                                     {"requestToJoinGuild", "outsider", attached},
                                     {"cancelGuildRequest", "requester", {"member", "outsider"}},
                                     {"leaveGuild", "member", nonMembers},
                                     {"getGuildMessages", "member", nonMembers},
                                     {"sendGuildMessage", "member", nonMembers},
                                     {"getRaid", "member", nonMembers},
                                     {"getTitanHealth", "member", nonMembers},
                                     {"sendTitanDamage", "member", nonMembers},
                                     {"updateGuildRank", "master", nonMasters},
                                     {"disbandGuild", "master", nonMasters},
                                     {"changeGuildMaster", "master", nonMasters},
                                     {"kickGuildMember", "master", nonMasters},
                                     {"acceptGuildRequest", "master", nonMasters},
                                     {"rejectGuildRequest", "master", nonMasters}}) {
        EXPECT_EQ(tell(rightCaller, service, {{"passwordHash", passwordOf("rival")}}), Reason::UNKNOWN_PLAYER)
            << service;
        for (const char* caller : wrongCallers)
            EXPECT_NE(tell(caller, service), ACCEPTED) << caller << " may " << service;
        EXPECT_EQ(post(std::string("/clans/") + service + ".php")["reason"], Reason::BAD_REQUEST) << service;

        // The right caller with valid fields would get through here, so maintenance mode alone
        // causes the refusal. It has to be off again before the next row, whose checks expect
        // other reasons.
        backend().setMaintenance(true);
        EXPECT_EQ(tell(rightCaller, service), Reason::MAINTENANCE) << service;
        backend().setMaintenance(false);
    }
    EXPECT_EQ(dataVersion(), before);

    // Proves the measure itself: an accepted write does move the number, so its standing still
    // above means something.
    tell("member", "sendGuildMessage");
    EXPECT_NE(dataVersion(), before);
}

TEST_F(Clans, MalformedFieldsAreRefusedAndChangeNothing) {
    struct Case {
        const char* service;
        const char* field;
        std::string value;
    };
    const int before = dataVersion();
    // Each row spoils one field of a request that is otherwise complete. 1e400 is beyond the range
    // of a double, and the string with a zero byte needs its explicit length of 3, or it would end
    // after the first letter.
    for (const auto& [service, field, value] :
         std::initializer_list<Case>{{"updatePlayer", "uid", "a;b"},
                                     {"updatePlayer", "uid", std::string(500, 'a')},
                                     {"updatePlayer", "highestZone", "NaN"},
                                     {"changeNickname", "newNickname", "  "},
                                     {"changeNickname", "newNickname", std::string(31, 'a')},
                                     {"changeNickname", "newNickname", "a\xFF"},
                                     {"changeNickname", "newNickname", std::string("a\0b", 3)},
                                     {"sendGuildMessage", "message", std::string(151, 'a')},
                                     {"sendGuildMessage", "message", std::string(2'000'000, 'a')},
                                     {"getRaid", "day", "tomorrow"},
                                     {"getRaid", "timestamp", "1e300"},
                                     {"sendTitanDamage", "damageDone", "-1"},
                                     {"sendTitanDamage", "damageDone", "1e400"},
                                     {"sendTitanDamage", "damageDone", "lots"}})
        EXPECT_NE(tell("member", service, {{field, value}}), ACCEPTED) << field << " " << value.substr(0, 20);
    EXPECT_EQ(dataVersion(), before);
}

TEST_F(Clans, FortyPlayersRacingForOneGuildLeaveItAtTwentyAndSearchesPassItBy) {
    // Calls ask directly because the defaults would add a guild name, and a name decides the
    // search over the zone.
    const auto found = [&](int zone) {
        return ask("outsider", "findGuild", {{"highestZoneReached", std::to_string(zone)}})["result"]["guild"]["name"];
    };
    EXPECT_EQ(found(10), "Éclair");
    EXPECT_EQ(found(800), "Rivals");
    EXPECT_EQ(tell("master", "updateGuildRank", {{"highestZoneReachedAverage", "790"}}), ACCEPTED);
    EXPECT_EQ(found(800), "Éclair");

    for (int racer = 0; racer < 40; ++racer)
        ask(std::to_string(racer), "updatePlayer", {{"highestZone", "1"}});
    std::atomic<int> admitted = 0;
    {
        // The threads join when this block ends, so the count is final before it is checked. Each
        // copies its own racer number, as the loop variable goes on changing.
        std::vector<std::jthread> racers;
        for (int racer = 0; racer < 40; ++racer)
            racers.emplace_back([&, racer] { admitted += tell(std::to_string(racer), "requestToJoinGuild").empty(); });
    }
    // Twenty places less the master, the member and the pending requester leave 20 - 3 = 17;
    // requests take up places as members do.
    EXPECT_EQ(admitted, 17);
    EXPECT_EQ(roster().size(), 20u);
    // Éclair won this same search before the race; now that it is full it is passed over, though a
    // search by name still finds it.
    EXPECT_EQ(found(800), "Rivals");
    EXPECT_EQ(result("outsider", "findGuild", {{"guildName", "ÉCLAIR"}})["guildMembers"].size(), 20u);
}

// Of 52 messages the two oldest are dropped, so the third comes first. An entry is the uid, a
// semicolon and the text; the text may hold semicolons itself, since a uid with one is refused.
TEST_F(Clans, TheBoardKeepsTheNewestFiftyMessages) {
    for (int count = 1; count <= 52; ++count)
        ASSERT_EQ(tell("member", "sendGuildMessage", {{"message", "no; " + std::to_string(count)}}), ACCEPTED);

    const Json messages = result("master", "getGuildMessages")["messages"];
    EXPECT_EQ(messages.size(), 50u);
    EXPECT_EQ(messages.front(), "member;no; 3");
    EXPECT_EQ(messages.back(), "member;no; 52");
    EXPECT_THAT(messages.begin().key(), testing::StartsWith(secondsFromNow(0) + "."));
}

TEST_F(Clans, ADaysLevelFollowsFromTheLastRaid) {
    EXPECT_EQ(result("member", "getRaid", yesterday())["raid"]["level"], 0);
    struct Day {
        int level;
        const char* damage;
        const char* levelReached;
    };
    // A row's level is the result of the row before. At level 1, 999 damage leaves it there and
    // 1000 raises it to 2; at level 2, 2000 damage with 7 reached gives 7; 5 damage at level 7
    // drops it to 6; and a claimed 1e9 stops at 1000.
    for (auto [level, damage, levelReached] : {Day{1, "999", "1"},
                                               {1, "1e3", "1"},
                                               {2, "2000", "7"},
                                               {7, "5", "90"},
                                               {6, "1e308", "1e9"},
                                               {1000, "1e308", "1001"},
                                               {1000, "0", "1000"}}) {
        EXPECT_EQ(result("member", "getRaid")["raid"]["level"], level);
        EXPECT_EQ(tell("member", "sendTitanDamage", {{"damageDone", damage}, {"levelReached", levelReached}}),
                  ACCEPTED);
        // Damage dealt today does not move today's level; it counts from the next day, and the
        // finished day keeps the level it had.
        EXPECT_EQ(result("master", "getRaid")["raid"]["level"], level);
        serverClock().advance(DAY_MS);
        EXPECT_EQ(result("member", "getRaid", yesterday())["raid"]["level"], level);
    }
}

TEST_F(Clans, DamageAddsUpOutlivesItsDealerAndKeepsToItsDay) {
    tell("member", "sendTitanDamage", {{"damageDone", "300"}});
    tell("member", "sendTitanDamage", {{"damageDone", "1.5e2"}});
    tell("member", "leaveGuild");
    FormFields withoutGuildName = completed({{"damageDone", "1e308"}});
    withoutGuildName.erase("guildName");
    EXPECT_EQ(ask("master", "sendTitanDamage", withoutGuildName)["success"], true);
    // The master's total is already 1e308; adding as much again would overflow a double, so this
    // hit is refused and the stored total stays as it was.
    EXPECT_EQ(tell("master", "sendTitanDamage", {{"damageDone", "1e308"}}), Reason::BAD_REQUEST);
    const Json damages{{"member", 450}, {"master", 1e308}};
    EXPECT_EQ(result("master", "getTitanHealth"), damages);

    serverClock().advance(DAY_MS / 2 + 9 * 60'000);  // nine minutes past midnight
    EXPECT_EQ(result("master", "getTitanHealth"), Json::object());
    EXPECT_EQ(result("master", "getTitanHealth", yesterday()), damages);
    // Ten minutes before 00:09 is 23:59 the day before, and the text stays fixed while the clock
    // moves on. At 00:09 it still passes as today, at 00:11 it no longer does.
    const FormFields late{{"timestamp", secondsFromNow(-600)}};
    EXPECT_EQ(tell("master", "sendTitanDamage", late), ACCEPTED);
    serverClock().advance(2 * 60'000);
    EXPECT_EQ(tell("master", "sendTitanDamage", late), Reason::WRONG_DAY);
    for (const double days : {-2, 1})
        EXPECT_EQ(tell("master", "getRaid", {{"timestamp", secondsFromNow(days * 86'400)}}), Reason::WRONG_DAY);
}

}  // namespace
}  // namespace ostrevan
