/*
 * Plays the clan screens with taps, typed text and the back key, and checks both what the scene
 * shows and what the backend has stored. The fixture brings the player to the guild selection,
 * sends requests in the player's name and reads the service's view back. Other members act
 * straight on the service through ask, so an open screen learns of them when it is opened or
 * refreshed. Tests steer the connection through network, overrides and the backend's maintenance
 * flag, and set these back where they go on afterwards. After a runtime restart the backend's
 * address has to be set again before the clans are opened.
 */
#include "core/config/Settings.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/clans/GuildManager.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "server/Reasons.h"
#include "support/game/ClanPlay.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <ranges>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// A player who has reached zone 60, and the real backend on loopback behind the game's network; on both screen
/// heights, for the screens must fit each.
class Clans : public testing::TestWithParam<Device>, public ClanPlay {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() is already valid
    // when the base is built.
    Clans() : ClanPlay(GetParam()) {}

    // Taps the field first to give it the focus, then types and confirms. A missing field ends
    // this helper alone: ASSERT returns from the function it stands in, and the calling test runs
    // on.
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
        // Asks with the uid and password hash that the game holds at this moment, so a launch has
        // to come first. For a player the service does not know, the answer has success false.
        return post("/clans/getGuildInfo.php",
                    {{"uid", user().getUniqueId()}, {"passwordHash", user().getPasswordHash()}});
    }

    // The plain message's button reads "Okay". The welcome popup's reads "OKAY" and the empty
    // request list's "OK", so tests tap those by their own text.
    void closeMessage() { tapText("Okay"); }

    /// Names the game's player and opens the guild selection.
    void startAsNewPlayer(const std::string& nickname = "Ilsa") {
        // A player without a nickname is routed to the name screen, and an accepted name leads on
        // to the guild selection. The tests that call this rely on standing there.
        launchAtZone60();
        openClans();
        typeName(nickname);
        ASSERT_TRUE(findText("Your name is\n" + nickname));
    }

    /// A request of the game's player, in their name.
    Json askAsPlayer(const std::string& service, FormFields fields = {}) {
        // Adds the credentials to the caller's fields, so a test names just what the service call
        // itself needs.
        fields.insert({{"uid", user().getUniqueId()}, {"passwordHash", user().getPasswordHash()}});
        return post("/clans/" + service + ".php", fields);
    }

    // Reads result.guild from a fresh answer. Outside a guild the value is no JSON object, which
    // is why tests ask for is_object() there.
    Json playerGuild() { return member(member(serviceView(), "result"), "guild"); }

    // Starts from the guild selection. The 60 rubies cover the price of 50 with a rest, so the
    // outcome can be read from the balance: 10 after a founding, 60 after a refusal. The Yes
    // answers the confirmation that the create button brings up.
    void foundGuild(const std::string& name) {
        user().rubies = 60;
        tapText("Create Guild");
        settle();
        typeInto(name);
        tapNode("createOkButton");
        tapText("Yes");
        settle();
    }
};

TEST_P(Clans, ANicknameIsStoredAndShownExactlyAsTyped) {
    // Markup, an ampersand, a percent sign, multi-byte letters and an inner space: a layer that
    // parsed, escaped or formatted the name would change one of them.
    for (const std::string name : {"<b>A&B%s</b>", "みなと 冒険者"}) {
        launchAtZone60();
        openClans();
        ASSERT_TRUE(findText("Choose Your Nickname:"));
        shot("clan_name_screen");
        // The three spaces before and the two after are trimmed from what is shown and stored,
        // while the space inside the second name stays.
        typeName("   " + name + "  ");

        EXPECT_TRUE(findText("Your name is\n" + name)) << name;
        EXPECT_FALSE(findNode("clanNameInput")) << "the name field outlived its screen";
        EXPECT_EQ(member(member(member(serviceView(), "result"), "user"), "nickname"), name);
        shot("clan_selection_screen");

        tapNode("closeButton");
        EXPECT_FALSE(isClanOpen()) << "the selection screen is a root: its close button closes the popup";
        quit();
        // The next name needs a player who has none yet. The new runtime gets the backend's
        // address and the fixture's responder again before the next launch, or its requests would
        // not reach this test's service.
        restartRuntime();
        appSettings().backend.url = url();
        http().responder = [this](const HttpRequest& request) { return answer(request); };
    }
}

TEST_P(Clans, TheNameScreenChecksTheNameBeforeSendingIt) {
    launchAtZone60();
    openClans();
    // Four spaces count as no name at all. The name screen stays open under the message, for the
    // next typeName needs its field.
    typeName("    ");
    EXPECT_TRUE(findText("Name cannot be blank."));
    const std::size_t sent = http().requests.size();

    // The field takes no 31st character, so a longer name never leaves the device.
    typeName(std::string(35, 'x'));
    // Of 35 typed characters the first 30 remain; the surplus is dropped at the field and the name
    // is still accepted.
    EXPECT_EQ(member(member(member(serviceView(), "result"), "user"), "nickname"), std::string(30, 'x'));
    EXPECT_GT(http().requests.size(), sent);

    // Routed without a nickname, the name screen's close button closes everything, even now that there is one.
    tapText("Change Nickname");
    settle();
    tapNode("closeButton");
    EXPECT_FALSE(isClanOpen());

    // Routed with one, it goes back to the guild selection.
    openClans();
    // Routing is decided when the clans open. The nickname given above therefore counts from this
    // second opening on, which has the guild selection beneath the name screen.
    tapText("Change Nickname");
    settle();
    tapNode("closeButton");
    EXPECT_TRUE(isClanOpen());
    EXPECT_TRUE(findText("Your name is\n" + std::string(30, 'x')));
    EXPECT_FALSE(findNode("clanNameInput"));
}

TEST_P(Clans, TheOpeningShowsWhyItFailedAndCloses) {
    struct Case {
        Network network;
        bool maintenance;
        std::string shown;
    };
    // Three ways to fail: no reply, a reply that cannot be read, and a proper refusal. The third
    // case expects the server's own reason as the shown text.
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
        // The next round launches before its own case is applied, so a maintenance flag or an
        // override left standing would reach into that launch.
        backend().setMaintenance(false);
        overrides.clear();
    }
}

TEST_P(Clans, ANameHalfTypedOutlastsAHintThatOpensOverIt) {
    launch();
    // The player stands one zone short of 60, so the boss there is still to be beaten. The restart
    // then sets the game up from these values.
    user().highestFinishedZone = user().highestFinishedZonePersist = 59;
    user().currentZoneHeight = 59;
    restart();
    appSettings().backend.url = url();
    // The welcome popup need not appear, so it is closed just when it is there; left open it would
    // lie over the zone button.
    if (ui().popupManager().getPopup("welcome")) tapText("OKAY");
    tapNode("zone60");
    advance(500);
    // The hint awaited below comes from a boss outlasting its timer, so an ordinary monster here
    // would make the wait pointless.
    ASSERT_TRUE(battle().curMonster()->isBoss);
    ui().gpuUI().checkClansVisible();
    openClans();
    ASSERT_TRUE(findText("Choose Your Nickname:"));
    typeInto("Il");

    // The boss outlasts its timer behind the clan screen, and its hint comes over the name screen. The back key
    // that closes the hint leaves the screen below, with what was typed.
    waitUntil([&] { return ui().popupManager().getPopup("hint") != nullptr; }, 40);
    ASSERT_TRUE(ui().popupManager().getPopup("hint"));
    shot("clan_name_under_hint");
    pressKey(Key::BACK);
    EXPECT_FALSE(ui().popupManager().getPopup("hint"));
    EXPECT_TRUE(isClanOpen());

    const auto field = std::dynamic_pointer_cast<TextField>(findNode("clanNameInput"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Il");
    // Typed without tapping the field again: "Il" and "sa" join to "Ilsa" if the field still has,
    // or has regained, the focus.
    typeText("sa");
    tapNode("nameOkButton");
    settle();
    EXPECT_TRUE(findText("Your name is\nIlsa"));
}

TEST_P(Clans, AFailedChangeOfNicknameKeepsTheScreen) {
    launchAtZone60();
    openClans();
    network = Network::Down;
    typeName("Ilsa");
    EXPECT_TRUE(findText("Server timed out, try again later"));
    closeMessage();
    EXPECT_TRUE(findText("Choose Your Nickname:"));

    // An unreadable reply closes the clans altogether, whereas the missing reply above left the
    // name screen open for another try.
    network = Network::Rubbish;
    typeName("Ilsa");
    EXPECT_TRUE(findText("Unexpected Error"));
    EXPECT_FALSE(isClanOpen());
}

TEST_P(Clans, ClosingWhileTheServiceIsSlowLeavesNothingBehind) {
    launchAtZone60();
    openClans();
    // Under Slow the request stays unanswered until the test replies by hand, so the screen can be
    // closed in between.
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
    // The nickname request is the last one sent, hence index size() - 1. The reply is a success on
    // purpose: that is the answer that would open the guild selection if anything still listened.
    fake.reply(fake.requests.size() - 1, R"({"success":true,"reason":"","result":{}})");
    advance(1000);
    EXPECT_FALSE(isClanOpen());
    EXPECT_FALSE(findNode("clanNameInput"));
}

TEST_P(Clans, ANewBestZoneIsSentToTheService) {
    launch();
    EXPECT_EQ(member(serviceView(), "success"), false) << "the service does not know the player yet";
    // Completing the zone sets a new best, and the game reports it without the clans being opened.
    // The launch alone had told the service nothing, as the check above shows.
    user().completeZone(*user().zoneManager().curZone());
    advance(1000);
    EXPECT_EQ(member(serviceView(), "success"), true) << "the update made the player known";
}

TEST_P(Clans, AGuildIsFoundedForFiftyVoskitesAndDisbandedByItsLastMember) {
    startAsNewPlayer();
    // One short of the price: 49 against 50. The balance is checked before the confirmation and
    // the request, so the service hears nothing of this try.
    user().rubies = 49;
    tapText("Create Guild");
    settle();
    typeInto("Larks");
    shot("clan_create_screen");
    tapNode("createOkButton");
    EXPECT_TRUE(ui().popupManager().getPopup("buyRubies")) << "short of Voskites, the premium shop opens";
    EXPECT_FALSE(playerGuild().is_object()) << "nothing was sent";
    // Clears the shop away and leaves the create screen, whose close button then leads back to the
    // guild selection, where foundGuild starts.
    ui().popupManager().clear();
    tapNode("closeButton");

    foundGuild("<i>Larks</i> & Co");
    EXPECT_EQ(user().rubies, 10);
    EXPECT_EQ(member(playerGuild(), "name"), "<i>Larks</i> & Co");
    EXPECT_TRUE(findText("<i>Larks</i> & Co")) << "the guild's name heads the main screen as typed";
    EXPECT_TRUE(findText("Disband"));
    EXPECT_TRUE(findText("Manage"));
    EXPECT_FALSE(findNode("clanNameInput"));
    shot("clan_main_screen");

    // The new master tells the service of the guild's rank at once.
    const auto rank = std::find_if(http().requests.rbegin(), http().requests.rend(), [](const HttpRequest& request) {
        return request.url.ends_with("/updateGuildRank.php");
    });
    // The search runs from the newest request backwards. rend() means that no rank update was
    // sent, and it has to be ruled out before the fields are read through the iterator.
    ASSERT_NE(rank, http().requests.rend());
    // The average over a single member who has reached zone 60 is 60 itself.
    EXPECT_EQ(rank->fields.at("highestZoneReachedAverage"), "60");
    EXPECT_EQ(rank->fields.at("stop"), "0");
    EXPECT_EQ(rank->fields.at("guildName"), "<i>Larks</i> & Co");

    tapText("Manage");
    settle();
    EXPECT_TRUE(findText("You have no requests to join your guild.\nWhen players request to join, you will see their "
                         "requests here."));
    tapText("OK");
    EXPECT_TRUE(findText("Disband")) << "the message's OK returns to the main screen";

    // The founder is the guild's one member, so there is nobody to hand it to and the guild ends
    // here. Disbanding closes the popup, while a member who leaves comes back to the guild
    // selection.
    tapText("Disband");
    tapText("Yes");
    settle();
    EXPECT_FALSE(isClanOpen());
    EXPECT_FALSE(playerGuild().is_object());
}

TEST_P(Clans, ARefusedFoundingCostsNothing) {
    // The rival must own the name before the player asks for it. The zone update goes first, since
    // that is what makes a player known to the service.
    ask("rival", "updatePlayer", {{"highestZone", "60"}});
    ask("rival", "changeNickname", {{"newNickname", "rival"}});
    ask("rival", "createGuild", {{"guildName", "Larks"}});
    startAsNewPlayer();
    foundGuild("Larks");
    // The balance is still the one foundGuild set, so the charge hangs on the service's acceptance
    // and not on the tap on Yes.
    EXPECT_EQ(user().rubies, 60);
    EXPECT_TRUE(findNode("createError")) << "the create screen stays";
}

TEST_P(Clans, APlayerFindsAGuildAsksToJoinAndWithdraws) {
    addPlayer("master");
    // The name begins with a letter outside ASCII, so typing, searching and showing it all have to
    // carry UTF-8 through unharmed.
    ask("master", "createGuild", {{"guildName", "Éclair"}});
    startAsNewPlayer();

    tapText("Join A Guild");
    settle();
    typeInto("Éclair");
    shot("clan_find_screen");
    tapNode("searchButton");
    settle();
    EXPECT_TRUE(findText("Éclair")) << "the found guild's name heads its screen";
    EXPECT_TRUE(findText("master"));
    EXPECT_FALSE(findNode("clanNameInput")) << "the find screen's field hides under the found screen";
    shot("clan_found_screen");

    tapNode("joinButton");
    settle();
    EXPECT_TRUE(findText("Your request has been sent."));
    EXPECT_FALSE(isClanOpen());
    EXPECT_FALSE(findNode("clanNameInput"));
    closeMessage();

    // Opening anew asks the service where the player stands; a pending request routes to the
    // waiting screen in place of the guild selection.
    openClans();
    EXPECT_TRUE(findText("You sent a request to join the guild \"Éclair\". We're waiting for a response from the "
                         "guild master."));
    shot("clan_request_screen");
    tapText("Cancel my request");
    settle();
    EXPECT_TRUE(findText("Your name is\nIlsa")) << "the withdrawn request leads back to the guild selection";
    EXPECT_FALSE(playerGuild().is_object());
}

TEST_P(Clans, AFullGuildListsItsMembersButTakesNoRequest) {
    addPlayer("master", 400);
    ask("master", "createGuild", {{"guildName", "Crowded"}});
    // Players 1 to 18 are accepted and player 19 merely asks. With the master that makes 1 + 18 =
    // 19 members and one request, 20 places taken in all.
    for (int i = 1; i <= 19; ++i) {
        const std::string uid = "player" + std::to_string(i);
        addPlayer(uid, 100 + i);
        ask(uid, "requestToJoinGuild", {{"guildName", "Crowded"}});
        if (i < 19) ask("master", "acceptGuildRequest", {{"guildName", "Crowded"}, {"uidToAccept", uid}});
    }
    startAsNewPlayer();
    tapText("Join A Guild");
    settle();
    typeInto("Crowded");
    tapNode("searchButton");
    settle();
    EXPECT_TRUE(findText("That guild is full! Try another one")) << "19 members and a request fill a guild";
    closeMessage();
    EXPECT_TRUE(findText("player18"));
    EXPECT_FALSE(findText("player19")) << "a requester is not listed";
    shot("clan_found_full_guild");

    const std::size_t sent = http().requests.size();
    tapNode("joinButton");
    settle();
    EXPECT_EQ(http().requests.size(), sent) << "the greyed button sends nothing";

    // The found screen lies over the find screen, so the first close uncovers the field with its
    // text, and a second one is needed to leave the find screen.
    tapNode("closeButton");
    EXPECT_TRUE(findNode("clanNameInput")) << "the find screen's field shows again";
    // EXPECT does not stop the test, so a missing field is compared as an empty text here and is
    // not dereferenced.
    EXPECT_EQ(findNode("clanNameInput") ? std::static_pointer_cast<TextField>(findNode("clanNameInput"))->text() : "",
              "Crowded");
    tapNode("closeButton");
    EXPECT_FALSE(findNode("clanNameInput"));
}

TEST_P(Clans, AnAcceptedMemberIsLetInOnRefreshAndLeaves) {
    addPlayer("master");
    ask("master", "createGuild", {{"guildName", "Éclair"}});
    startAsNewPlayer();
    tapText("Join A Guild");
    settle();
    // This test founds a single guild, so the random pick has just that one to find.
    tapNode("randomGuildButton");
    settle();
    tapNode("joinButton");
    settle();
    closeMessage();
    openClans();
    // The acceptance comes after the waiting screen was loaded, so the screen can learn of it by
    // asking the service again and in no other way.
    ask("master", "acceptGuildRequest", {{"guildName", "Éclair"}, {"uidToAccept", user().uniqueId}});

    tapNode("refreshButton");
    settle();
    EXPECT_TRUE(findText("You sent a request to join the guild \"Éclair\". We're waiting for a response from the "
                         "guild master."))
        << "a refresh within ten seconds of the last load sends nothing";
    advance(11'000);
    tapNode("refreshButton");
    settle();
    EXPECT_TRUE(findText("Options")) << "the accepted request opens the guild main screen";
    EXPECT_FALSE(findText("Disband")) << "a member sees no master's buttons";

    // A refused leave keeps the player in the guild, with the reason.
    tapText("Options");
    settle();
    shot("clan_options_screen");
    // This reply is given in the backend's place, so the backend still counts the player as a
    // member. Markup and the percent sign show that the reason is neither parsed nor formatted.
    overrides["leaveGuild.php"] = R"({"success":false,"reason":"<b>Not</b> during a raid & 100%s"})";
    tapText("Leave Guild");
    tapText("Yes");
    settle();
    EXPECT_TRUE(findText("<b>Not</b> during a raid & 100%s")) << "the service's reason shows as it came";
    closeMessage();
    EXPECT_TRUE(findText("Leave Guild")) << "still in the guild, still on its options";

    // With the override gone the backend answers again, and the same two taps now take the player
    // out.
    overrides.clear();
    tapText("Leave Guild");
    tapText("Yes");
    settle();
    EXPECT_TRUE(findText("Your name is\nIlsa"));
    EXPECT_FALSE(playerGuild().is_object());
}

TEST_P(Clans, TheMasterHandsTheGuildOver) {
    startAsNewPlayer();
    foundGuild("Larks");
    addPlayer("ally");
    ask("ally", "requestToJoinGuild", {{"guildName", "Larks"}});
    // Founding has just loaded the main screen, so more than the ten seconds between loads must
    // pass before a refresh asks the service.
    advance(11'000);
    tapNode("refreshButton");
    settle();
    EXPECT_TRUE(findNode("requestAlert")) << "the master sees that a request waits";
    shot("clan_main_with_request");
    // Accepted straight at the service in the master's name, not through the Manage screen, so the
    // alert goes away with the next refresh.
    askAsPlayer("acceptGuildRequest",
                {{"guildName", "Larks"}, {"uidToAccept", "ally"}, {"guildMasterUid", user().uniqueId}});
    advance(11'000);
    tapNode("refreshButton");
    settle();
    EXPECT_FALSE(findNode("requestAlert"));
    EXPECT_TRUE(findText("Disband"));

    tapText("Options");
    settle();
    tapText("Assign Guild Master");
    settle();
    // The ally is the one other member, so a single tap on the box is enough to choose them.
    tapNode("assignBox");
    EXPECT_TRUE(findText("To: ally"));
    shot("clan_assign_master");
    tapNode("assignButton");
    settle();
    EXPECT_EQ(member(playerGuild(), "guildMasterUid"), "ally");
    EXPECT_FALSE(findText("Disband")) << "the fresh main screen is a member's";
    EXPECT_TRUE(findText("Options"));

    tapText("Options");
    settle();
    // Pressed on the options screen, above the main screen, to show that the key does not go back
    // one step as the close buttons of the find and create screens do.
    pressKey(Key::BACK);
    EXPECT_FALSE(isClanOpen()) << "the back key closes the whole popup";
}

TEST_P(Clans, EveryScreenSaysWhenTheServiceIsDownAndCanBeLeft) {
    startAsNewPlayer();
    for (const char* screen : {"Join A Guild", "Create Guild"}) {
        tapText(screen);
        settle();
        user().rubies = 60;
        typeInto("Larks");
        network = Network::Down;
        // The std::string makes this a comparison of the text; a const char* against a literal
        // would compare addresses.
        tapNode(std::string(screen) == "Join A Guild" ? "searchButton" : "createOkButton");
        // Founding asks for a confirmation and searching does not, so the Yes is tapped just when
        // it shows.
        if (findText("Yes")) tapText("Yes");
        settle();
        EXPECT_TRUE(findText("Server timed out, try again later")) << screen;
        closeMessage();
        network = Network::Up;
        tapNode("closeButton");
        EXPECT_TRUE(findText("Your name is\nIlsa")) << screen;
        EXPECT_FALSE(findNode("clanNameInput")) << screen;
    }
    EXPECT_EQ(user().rubies, 60) << "a failed founding costs nothing";
}

TEST_P(Clans, ClosingAScreenWithAReplyPendingIsClean) {
    startAsNewPlayer();
    user().rubies = 60;
    for (const char* screen : {"Join A Guild", "Create Guild"}) {
        tapText(screen);
        settle();
        typeInto("Larks");
        network = Network::Slow;
        // Taken before the tap, the count is also the index of the request to come. The ASSERT
        // below makes sure that exactly one was added, so the late reply goes to the right one.
        const std::size_t sent = http().requests.size();
        tapNode(std::string(screen) == "Join A Guild" ? "searchButton" : "createOkButton");
        if (findText("Yes")) tapText("Yes");
        settle();
        ASSERT_EQ(http().requests.size(), sent + 1) << screen;
        tapNode("closeButton");
        EXPECT_FALSE(findNode("clanNameInput")) << screen;

        // The late acceptance reaches nobody: nothing opens and nothing is charged.
        http().reply(sent, R"({"success":true,"reason":"","result":{"guild":{"name":"Larks"}}})");
        settle();
        network = Network::Up;
        EXPECT_TRUE(findText("Your name is\nIlsa")) << screen;
        EXPECT_EQ(user().rubies, 60) << screen;
    }
}

// Runs each test once per device. gtest appends the returned name to the test's name, so it must
// differ between the devices and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(BothHeights, Clans, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return info.param == Device::Android ? "tall" : "short"; });

}  // namespace
}  // namespace ostrevan
