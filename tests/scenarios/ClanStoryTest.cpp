#include "core/config/Settings.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/battle/BattleManager.h"
#include "models/UserData.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ClanPlay.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"

#include <filesystem>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

namespace fs = std::filesystem;

constexpr double DAY_MS = 86'400'000;
/// Evening of 10 June 2025, UTC, when the story begins.
constexpr double STORY_START = ManualClock::DEFAULT_WALL_CLOCK + DAY_MS / 4;

/// Two players who share one clan server, each with a game of their own; only one of them plays at a time.
class ClanStory : public testing::Test, public ClanPlay {
protected:
    ClanStory() : ClanPlay(Device::Android) { serverClock().setWallClock(STORY_START); }

    /// The player puts their game away, and the other takes theirs up where they left it.
    void playAs(const std::string& name) {
        if (!_player.empty()) {
            serverClock().setWallClock(serverTime());
            goToBackground();
            quit();
            moveFiles(dataDir().path(), stash(_player));
        }
        moveFiles(stash(name), dataDir().path());
        restartRuntime();
        appSettings().backend.url = url();
        launch();
        // The game welcomes a player back with what their heroes did meanwhile.
        if (findText("OKAY")) tapText("OKAY");
        _player = name;
        user().highestFinishedZonePersist = 60;
        ui().gpuUI().checkClansVisible();
    }

    void askToJoinLarks() {
        tapText("Join A Guild");
        settle();
        typeInto("Larks");
        tapNode("searchButton");
        settle();
        tapNode("joinButton");
        settle();
        ASSERT_TRUE(findText("Your request has been sent."));
        tapText("Okay");
    }
    void fightTheTitan() {
        tapText("Today's Raid");
        settle();
        tapText("Fight!");
        for (int taps = 0; battle().titanFight() && taps < 400; ++taps) {
            tapMonster();
            advance(200);
        }
        settle();
    }

    /// The guild as the service tells a player of it; null when they are in none.
    Json guildOf(const std::pair<std::string, std::string>& player) {
        return member(
            member(post("/clans/getGuildInfo.php", {{"uid", player.first}, {"passwordHash", player.second}}), "result"),
            "guild");
    }
    std::pair<std::string, std::string> identity() { return {user().getUniqueId(), user().getPasswordHash()}; }

private:
    std::string stash(const std::string& name) const { return dataDir().path() + "-" + name; }
    static void moveFiles(const std::string& from, const std::string& to) {
        fs::create_directories(to);
        if (!fs::exists(from)) return;
        for (const fs::directory_entry& entry : fs::directory_iterator(from))
            fs::rename(entry.path(), fs::path(to) / entry.path().filename());
    }

    std::string _player;
};

TEST_F(ClanStory, TwoPlayersShareAGuildFromItsFoundingToItsEnd) {
    // Ilsa founds Larks.
    playAs("Ilsa");
    nameAndFoundLarks();
    const auto ilsa = identity();

    // Tomas finds it, asks to join, thinks better of it, and asks again.
    playAs("Tomas");
    openClans();
    typeInto("Tomas");
    tapNode("nameOkButton");
    settle();
    askToJoinLarks();
    openClans();
    tapText("Cancel my request");
    settle();
    EXPECT_TRUE(findText("Your name is\nTomas"));
    askToJoinLarks();
    const auto tomas = identity();

    // Ilsa turns him down; he asks once more, and she lets him in.
    playAs("Ilsa");
    openClans();
    ASSERT_TRUE(findNode("requestAlert"));
    tapText("Manage");
    settle();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(findText("Tomas"));
    tap(part(rows()[0], "rejectButton"));
    settle();
    tapNode("closeButton");

    playAs("Tomas");
    openClans();
    EXPECT_TRUE(findText("Your name is\nTomas")) << "rejected, he is back at the guild selection";
    askToJoinLarks();

    playAs("Ilsa");
    openClans();
    tapText("Manage");
    settle();
    tap(part(rows()[0], "acceptButton"));
    settle();
    EXPECT_EQ(asText(member(member(guildOf(ilsa), "memberUids"), tomas.first)), "member");

    // Both post on the board.
    playAs("Tomas");
    openClans();
    EXPECT_TRUE(findText("Options")) << "a member's main screen";
    EXPECT_FALSE(findText("Disband"));
    tapText("Message Board");
    settle();
    typeInto("Hello, Larks!");
    tapNode("sendButton");
    settle();
    tapNode("closeButton");

    // Each fights the titan: Tomas a little, Ilsa enough to fell it.
    user().titanDamage = 1;
    fightTheTitan();
    EXPECT_TRUE(findText("Fight Again Instantly")) << "the titan stands after his fight";

    playAs("Ilsa");
    openClans();
    tapText("Message Board");
    settle();
    EXPECT_TRUE(findText("Hello, Larks!"));
    typeInto("Welcome, Tomas.");
    tapNode("sendButton");
    settle();
    EXPECT_LT(yOf("Welcome, Tomas."), yOf("Hello, Larks!")) << "the newest message on top";
    tapNode("closeButton");

    user().titanDamage = 900;
    fightTheTitan();
    ASSERT_TRUE(findText("Defeated!"));
    const BigNumber soulsBefore = user().heroSouls;
    tapText("Collect Reward");
    EXPECT_TRUE(user().heroSouls.gt(soulsBefore)) << "today's reward, in Tessarins";
    EXPECT_TRUE(findText("Collected!"));

    tapNode("damageBoardButton");
    settle();
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_LT(yOf("Ilsa"), yOf("Tomas")) << "most damage first";
    tapNode("closeButton");
    tapNode("huntLogButton");
    settle();
    EXPECT_TRUE(findText("Orrogun, the Foothill\nLvl 1")) << "the titan she felled is in her hunt log";
    tapNode("closeButton");
    tapNode("closeButton");

    // After midnight, Tomas collects his share of yesterday's titan.
    jump(STORY_START + DAY_MS / 4 + 600'000 - serverTime());
    playAs("Tomas");
    openClans();
    tapText("Yesterday's Raid");
    settle();
    EXPECT_EQ(rows().size(), 2u);
    const BigNumber tomasBefore = user().heroSouls;
    tapText("Collect Reward");
    EXPECT_TRUE(user().heroSouls.gt(tomasBefore));
    tapNode("closeButton");

    // Ilsa hands the guild to Tomas, who shows her out; she asks back in, and leaves on her own.
    playAs("Ilsa");
    openClans();
    tapText("Options");
    settle();
    tapText("Assign Guild Master");
    settle();
    tapNode("assignBox");
    tapNode("assignButton");
    settle();
    EXPECT_EQ(asText(member(guildOf(ilsa), "guildMasterUid")), tomas.first);

    playAs("Tomas");
    openClans();
    ASSERT_TRUE(findText("Disband"));
    tapText("Members");
    settle();
    const std::vector<NodePtr> members = rows();
    ASSERT_EQ(members.size(), 2u);
    const auto ilsasRow =
        std::ranges::find_if(members, [](const NodePtr& row) { return part(row, "kickButton") != nullptr; });
    ASSERT_NE(ilsasRow, members.end()) << "the master may kick the other member";
    tap(part(*ilsasRow, "kickButton"));
    tapText("Yes");
    settle();
    EXPECT_FALSE(guildOf(ilsa).is_object());

    playAs("Ilsa");
    openClans();
    askToJoinLarks();

    playAs("Tomas");
    openClans();
    tapText("Manage");
    settle();
    tap(part(rows()[0], "acceptButton"));
    settle();

    playAs("Ilsa");
    openClans();
    tapText("Options");
    settle();
    tapText("Leave Guild");
    tapText("Yes");
    settle();
    EXPECT_TRUE(findText("Your name is\nIlsa"));

    // The last member disbands it.
    playAs("Tomas");
    openClans();
    tapText("Disband");
    tapText("Yes");
    settle();
    EXPECT_FALSE(ui().gpuUI().getPopup("clanScreen"));
    EXPECT_FALSE(guildOf(tomas).is_object());
    EXPECT_FALSE(guildOf(ilsa).is_object());
}

}  // namespace
}  // namespace ostrevan
