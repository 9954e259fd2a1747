#include "core/config/Settings.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/clans/GuildManager.h"
#include "models/UserData.h"
#include "platform/scene/text/TextField.h"
#include "server/Reasons.h"
#include "support/game/Play.h"
#include "support/server/TestBackend.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// What becomes of the requests that the game sends to the clan service.
enum class Network { Up, Down, Slow, Rubbish };

/// A player who has reached zone 60, and the real backend on loopback behind the game's network; on both screen
/// heights, for the screens must fit each.
class Clans : public testing::TestWithParam<Device>, public PlayedGame, public TestBackend {
protected:
    Clans() : PlayedGame(GetParam()) {
        appSettings().backend.url = url();
        http().responder = [this](const HttpRequest& request) { return answer(request); };
    }

    std::optional<HttpReply> answer(const HttpRequest& request) {
        const bool isClan = request.url.find("/clans/") != std::string::npos &&
                            request.url.find("getServerVersion") == std::string::npos;
        if (isClan && network == Network::Down) return HttpReply{.ok = false, .error = "Connection refused"};
        if (isClan && network == Network::Slow) return std::nullopt;
        if (isClan && network == Network::Rubbish) return HttpReply{.ok = true, .body = "<html>Bad gateway</html>"};
        httplib::Client client("127.0.0.1", port());
        const auto reply = client.Post(request.url.substr(url().size()), encodeForm(request.fields),
                                       "application/x-www-form-urlencoded");
        if (!reply) return HttpReply{.ok = false, .error = "no reply"};
        return HttpReply{.ok = reply->status / 100 == 2, .body = reply->body};
    }

    void launchAtZone60() {
        launch();
        user().highestFinishedZonePersist = 60;
        ui().gpuUI().checkClansVisible();
    }

    void openClans() {
        tapNode("clanButton");
        advance(100);
        stepFrames();
    }

    bool isClanOpen() { return ui().gpuUI().getPopup("clanScreen") != nullptr; }

    void typeName(const std::string& name) {
        const NodePtr field = findNode("clanNameInput");
        ASSERT_TRUE(field) << "no name field";
        tap(field);
        typeText(name);
        tapNode("nameOkButton");
        advance(100);
        stepFrames();
    }

    /// The game's own player, as the service sees them.
    Json serviceView() {
        return post("/clans/getGuildInfo.php",
                    {{"uid", user().getUniqueId()}, {"passwordHash", user().getPasswordHash()}});
    }

    void closeMessage() { tapText("Okay"); }
    void shot(const std::string& name) { saveShot(name + (GetParam() == Device::Android ? "_tall" : "_short")); }

    Network network = Network::Up;
};

TEST_P(Clans, ANicknameIsStoredAndShownExactlyAsTyped) {
    for (const std::string name : {"<b>A&B%s</b>", "みなと 冒険者"}) {
        launchAtZone60();
        openClans();
        ASSERT_TRUE(findText("Choose Your Nickname:"));
        shot("clan_name_screen");
        typeName("   " + name + "  ");

        EXPECT_TRUE(findText("Your name is\n" + name)) << name;
        EXPECT_FALSE(findNode("clanNameInput")) << "the name field outlived its screen";
        EXPECT_EQ(member(member(member(serviceView(), "result"), "user"), "nickname"), name);
        shot("clan_selection_screen");

        tapNode("closeButton");
        EXPECT_FALSE(isClanOpen()) << "the selection screen is a root: its close button closes the popup";
        quit();
        restartRuntime();
        appSettings().backend.url = url();
        http().responder = [this](const HttpRequest& request) { return answer(request); };
    }
}

TEST_P(Clans, TheNameScreenChecksTheNameBeforeSendingIt) {
    launchAtZone60();
    openClans();
    typeName("    ");
    EXPECT_TRUE(findText("Name cannot be blank."));
    const std::size_t sent = http().requests.size();

    // The field takes no 31st character, so a longer name never leaves the device.
    typeName(std::string(35, 'x'));
    EXPECT_EQ(member(member(member(serviceView(), "result"), "user"), "nickname"), std::string(30, 'x'));
    EXPECT_GT(http().requests.size(), sent);
}

TEST_P(Clans, TheOpeningShowsWhyItFailedAndCloses) {
    struct Case {
        Network network;
        bool maintenance;
        std::string shown;
    };
    for (const Case& c :
         {Case{Network::Down, false, "Server timed out, try again later"},
          Case{Network::Rubbish, false, "Unexpected Error"}, Case{Network::Up, true, server::Reason::MAINTENANCE}}) {
        launchAtZone60();
        network = c.network;
        backend().setMaintenance(c.maintenance);
        openClans();
        advance(1000);
        EXPECT_TRUE(findText(c.shown)) << c.shown;
        EXPECT_FALSE(isClanOpen()) << c.shown;
        closeMessage();
        quit();
        restartRuntime();
        appSettings().backend.url = url();
        http().responder = [this](const HttpRequest& request) { return answer(request); };
        backend().setMaintenance(false);
    }
}

TEST_P(Clans, AFailedChangeOfNicknameKeepsTheScreen) {
    launchAtZone60();
    openClans();
    network = Network::Down;
    typeName("Ilsa");
    EXPECT_TRUE(findText("Server timed out, try again later"));
    closeMessage();
    EXPECT_TRUE(findText("Choose Your Nickname:"));

    network = Network::Rubbish;
    typeName("Ilsa");
    EXPECT_TRUE(findText("Unexpected Error"));
    EXPECT_FALSE(isClanOpen());
}

TEST_P(Clans, ClosingWhileTheServiceIsSlowLeavesNothingBehind) {
    launchAtZone60();
    openClans();
    network = Network::Slow;
    typeName("Ilsa");
    advance(3500);
    EXPECT_TRUE(findNode("loadIcon")) << "the spinner shows once the wait has grown long";
    shot("clan_name_waiting");
    tapNode("closeButton");
    EXPECT_FALSE(isClanOpen()) << "opened by the router, the name screen's close button closes the popup";
    EXPECT_FALSE(findNode("clanNameInput"));

    // The late reply reaches nobody.
    FakeHttp& fake = http();
    fake.reply(fake.requests.size() - 1, R"({"success":true,"reason":"","result":{}})");
    advance(1000);
    EXPECT_FALSE(isClanOpen());
    EXPECT_FALSE(findNode("clanNameInput"));
}

TEST_P(Clans, AZoneRecordIsSentToTheService) {
    launch();
    user().getUniqueId();
    const std::string uid = user().uniqueId;
    battle().guildManager().updatePlayer();
    advance(1000);
    EXPECT_EQ(member(serviceView(), "success"), true) << "the update made the player known";
}

INSTANTIATE_TEST_SUITE_P(BothHeights, Clans, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return info.param == Device::Android ? "tall" : "short"; });

}  // namespace
}  // namespace ostrevan
