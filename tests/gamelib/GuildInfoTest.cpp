/*
 * Checks how a reply of the clan service becomes a GuildInfo, and how the damages of a guild's
 * members are set against a titan's life. Parsing separates three outcomes: text that is no JSON
 * object gives no info at all, a refusal gives info without a player, and a field of the wrong
 * type counts as absent.
 */
#include "gamelib/clans/GuildInfo.h"
#include "gamelib/clans/GuildManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

// The status in memberUids decides who is a member or a requester, and the details come from the
// guildMembers entry with the same uid, whatever its key. So "ghost", listed without an entry, and
// "d", with another status, appear nowhere, nor does the entry without a uid. A zone sent as the
// text "16" is read as a number.
TEST(GuildInfo, ReadsMembersAndRequestsOnlyWhereTheServiceListsThem) {
    const GuildInfoPtr info = GuildInfo::parse(R"({"success": true, "result": {
        "user": {"nickname": "<i>Ann</i>", "guildName": "Larks", "isGuildRequest": false},
        "guild": {"name": "Larks", "guildMasterUid": "a",
                  "memberUids": {"a": "member", "b": "member", "c": "request", "ghost": "member", "d": "banned"}},
        "guildMembers": {"1": {"uid": "a", "nickname": "<i>Ann</i>", "highestZone": 15},
                         "2": {"uid": "b", "nickname": "Bo", "highestZone": "16"},
                         "3": {"uid": "c", "nickname": "Cy", "highestZone": 90},
                         "4": {"nickname": "no uid"}}}})");
    ASSERT_TRUE(info && info->user && info->guild);
    EXPECT_EQ(info->user->nickname, "<i>Ann</i>");
    EXPECT_TRUE(info->isMaster("a"));
    EXPECT_FALSE(info->isMaster(""));
    const auto members = info->members();
    EXPECT_EQ(members.size(), 2u) << "a member without an entry is left out";
    EXPECT_EQ(members.at("b").highestZone, 16);
    ASSERT_EQ(info->requesters().size(), 1u);
    EXPECT_EQ(info->requesters()[0].uid, "c");
}

TEST(GuildInfo, ARefusalOrBrokenTextHoldsNoPlayer) {
    EXPECT_EQ(GuildInfo::parse("<html>"), nullptr);
    EXPECT_EQ(GuildInfo::parse("[1]"), nullptr);
    const GuildInfoPtr refused = GuildInfo::parse(R"({"success": false, "reason": "No such player"})");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->reason, "No such player");
    EXPECT_FALSE(refused->user);
    EXPECT_FALSE(refused->hasNickname());
    const GuildInfoPtr oddTypes = GuildInfo::parse(R"({"success": true, "result": {"user": "x", "guild": null}})");
    EXPECT_FALSE(oddTypes->user);
    EXPECT_FALSE(oddTypes->guild);
}

TEST(GuildManager, SharesTheTitansLife) {
    struct Case {
        int level;
        const char* damages;
        double left;
        double shareOfA;
    };
    // Life is 1000 times 2 to the power of level - 1, so level 11 has 1024000. The first case
    // leaves 1000 - 800 = 200, of which player a did half. Overkill takes the rest below zero, to
    // -500, while the share stops at 1. Damage may come as text; "lots" counts as 0, and so do a
    // missing player and a null table.
    for (const Case& c : std::initializer_list<Case>{{1, R"({"a": 500, "b": 300})", 200, 0.5},
                                                     {1, R"({"a": "1500"})", -500, 1},
                                                     {11, R"({"b": 24})", 1000 * 1024 - 24, 0},
                                                     {1, R"({"a": "lots", "b": 10})", 990, 0},
                                                     {2, "null", 2000, 0}}) {
        const Json damages = Json::parse(c.damages);
        EXPECT_DOUBLE_EQ(GuildManager::getTitanHealthRemaining(c.level, damages), c.left) << c.damages;
        EXPECT_DOUBLE_EQ(GuildManager::getPercentDamageDone("a", c.level, damages), c.shareOfA) << c.damages;
    }
}

}  // namespace
}  // namespace ostrevan
