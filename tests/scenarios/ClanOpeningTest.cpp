/*
 * Opens the clan popup against fixed replies and counts the requests, to show which services are
 * asked, how often and when. A test fills the overrides first and then calls openClans(). The
 * counts run from the launch of the game, so a later expectation includes the requests of the
 * earlier steps. Where a test needs the guild info fetched again at once, it resets the guild
 * manager instead of waiting for the cached info to age.
 */
#include "core/config/Settings.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/clans/GuildManager.h"
#include "models/UserData.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ClanPlay.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr const char* NAMED_NO_GUILD = R"({"success":true,"result":{"user":{"nickname":"Ilsa"}}})";
constexpr const char* UNKNOWN_PLAYER = R"({"success":false})";

/// A player at zone 60 whose clan service answers each of its services with a fixed text; a service without one
/// never answers.
class ClanOpening : public testing::Test, public ClanPlay {
protected:
    // The network is made slow before the launch, so that requests sent while the game starts get
    // no reply either.
    ClanOpening() : ClanPlay(Device::Android) {
        network = Network::Slow;
        launchAtZone60();
    }

    GuildManager& guilds() { return battle().guildManager(); }

    int sent(std::string_view service) {
        return static_cast<int>(std::ranges::count_if(http().requests, [service](const HttpRequest& request) {
            return request.url.ends_with("/clans/" + std::string(service));
        }));
    }

    /// The guild info of a player in the guild "Larks" of `master`, or asking to join it.
    static std::string guildOf(const std::string& master, bool isRequest = false) {
        // The player is the guild's master when the master given is the player's own uniqueId; any
        // other text makes it somebody else.
        Json info = Json::parse(
            R"({"success":true,"result":{"user":{"nickname":"Ilsa"},"guild":{"memberUids":{"m1":"member"}},
                "guildMembers":{"0":{"uid":"m1","nickname":"Ilsa","highestZone":60}}}})");
        info["result"]["user"]["guildName"] = "Larks";
        info["result"]["user"]["isGuildRequest"] = isRequest;
        info["result"]["guild"]["name"] = "Larks";
        info["result"]["guild"]["guildMasterUid"] = master;
        return info.dump();
    }
};

TEST_F(ClanOpening, AFirstRefusalMakesThePlayerKnownOnceAndASecondOneCloses) {
    overrides = {{"getGuildInfo.php", UNKNOWN_PLAYER}, {"updatePlayer.php", R"({"success":true})"}};
    openClans();
    advance(1000);
    // The first refusal leads to one updatePlayer call and a second try; that try is refused too,
    // so the popup gives up instead of going round again.
    EXPECT_EQ(sent("getGuildInfo.php"), 2);
    EXPECT_EQ(sent("updatePlayer.php"), 1);
    EXPECT_TRUE(findText("Connection Error"));
    EXPECT_FALSE(isClanOpen());
}

TEST_F(ClanOpening, WaitsOutAMaintenancePauseAndReusesAFreshGuildInfo) {
    overrides = {{"getGuildInfo.php", NAMED_NO_GUILD}};
    // The pause counts from this moment. An opening during it sends nothing and shows no message;
    // ten seconds later the same call goes through.
    guilds().guildMaintenanceTimestamp = serverTime();
    openClans();
    EXPECT_FALSE(isClanOpen());
    EXPECT_EQ(sent("getGuildInfo.php"), 0);
    EXPECT_FALSE(ui().popupManager().isMessageOpen());

    advance(10'000);
    openClans();
    EXPECT_TRUE(findText("Your name is\nIlsa"));
    EXPECT_EQ(sent("getGuildInfo.php"), 1);
    pressKey(Key::BACK);
    EXPECT_FALSE(isClanOpen());

    // Ten minutes old it is still fresh; a moment older it is asked for again.
    advance(600'000 - 1000);
    openClans();
    EXPECT_EQ(sent("getGuildInfo.php"), 1);
    pressKey(Key::BACK);
    advance(1000);
    openClans();
    EXPECT_EQ(sent("getGuildInfo.php"), 2);
}

TEST_F(ClanOpening, TheFirstEntryIntoAGuildIsNotedAndOnlyTheMasterReportsTheRank) {
    overrides = {{"getGuildInfo.php", guildOf("someone else")}};
    openClans();
    EXPECT_TRUE(user().hasJoinedGuild);
    EXPECT_EQ(sent("updateGuildRank.php"), 0);
    pressKey(Key::BACK);

    // Drops the cached info, without which the next opening would reuse the guild that has another
    // master.
    guilds().reset();
    overrides = {{"getGuildInfo.php", guildOf(user().uniqueId)}, {"updateGuildRank.php", R"({"success":true})"}};
    openClans();
    EXPECT_EQ(sent("updateGuildRank.php"), 1);
    pressKey(Key::BACK);
    guilds().reset();
    openClans();
    EXPECT_EQ(sent("updateGuildRank.php"), 1) << "one a day";
    pressKey(Key::BACK);

    guilds().reset();
    // Replaces one reply and leaves the other, so a rank report would still be answered.
    overrides["getGuildInfo.php"] = guildOf(user().uniqueId, true);
    openClans();
    EXPECT_TRUE(findText("Cancel my request"));
}

TEST_F(ClanOpening, ALongGuildNameStaysOnItsPlate) {
    // Thirty wide letters, far more than a usual name needs.
    const std::string name(30, 'W');
    overrides = {
        {"getGuildInfo.php", NAMED_NO_GUILD},
        {"findGuild.php",
         R"({"success":true,"result":{"guild":{"name":")" + name +
             R"(","memberUids":{"m1":"member"}},"guildMembers":[{"uid":"m1","nickname":"m1","highestZone":90}]}})"}};
    openClans();
    tapText("Join A Guild");
    advance(100);
    tapNode("randomGuildButton");
    advance(100);
    stepFrames();
    const std::shared_ptr<TextField> header = findText(name);
    ASSERT_TRUE(header);
    // A name that wraps would fail here, and one that runs over the edge would fail one of the
    // next two checks.
    EXPECT_EQ(header->numLines(), 1);
    EXPECT_LE(header->textWidth(), header->width());
    EXPECT_LE(header->textHeight(), header->height());
}

}  // namespace
}  // namespace ostrevan
