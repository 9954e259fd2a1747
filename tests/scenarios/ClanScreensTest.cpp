/*
 * Plays the guild's member, request and message board screens by taps and typed text, then
 * compares what they show with what the loopback service holds. The screen scenarios found a
 * guild, add players on the service, and refresh the main screen before opening a list, so that
 * the game has loaded those players. The network mode and the table of overridden answers steer
 * how a request fares, and the log of sent requests shows whether a tap reached the network. Two
 * further tests check the age text and the parsing of messages without any screen.
 */
#include "core/config/Settings.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/clans/GuildManager.h"
#include "models/UserData.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ClanPlay.h"
#include "support/runtime/TestRuntime.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/clans/ClanMessageBoardScreen.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// A guild founded by the game's player, whose other players the test drives through the real backend on loopback;
/// on both screen heights.
class ClanScreens : public testing::TestWithParam<Device>, public ClanPlay {
protected:
    // GoogleTest sets the parameter before it constructs a fixture, so GetParam() can already be
    // read here.
    ClanScreens() : ClanPlay(GetParam()) {}

    // Asks with the player's own uid and password hash, so the answer is the guild as the service
    // has it and not as the game remembers it.
    Json guildOnService() {
        return member(member(post("/clans/getGuildInfo.php",
                                  {{"uid", user().getUniqueId()}, {"passwordHash", user().getPasswordHash()}}),
                             "result"),
                      "guild");
    }
    // The link is "member" or "request". A uid that was kicked or rejected gives an empty string,
    // which the checks below rely on.
    std::string linkOf(const std::string& uid) { return asText(member(member(guildOnService(), "memberUids"), uid)); }
};

class ClanMessages : public RuntimeTest {};

// Tags, an ampersand and a percent sequence in one name: treating it as markup or as a format
// string anywhere on its way to the screen would change the text and fail the search.
constexpr const char* MARKUP_NAME = "<b>A&B%s</b>";

TEST_P(ClanScreens, TheMasterKicksMembersWhileOthersSeeNoKickButtons) {
    foundLarks();
    // The last argument tells a member (true) from a player whose request is still open (false).
    // Zones 100 and 99 also prove that the order is numeric, since as text "99" would rank above
    // "100".
    addApplicant("ally", 100, "ally", true);
    addApplicant("bard", 99, MARKUP_NAME, true);
    addApplicant("cleo", 500, "cleo", false);
    refreshMainScreen();
    tapText("Members");
    settle();
    shot("clan_members_screen");

    ASSERT_EQ(rows().size(), 3u) << "a requester is not listed";
    EXPECT_FALSE(findText("cleo"));
    EXPECT_LT(yOf("ally"), yOf(MARKUP_NAME)) << "zone 100 comes before zone 99";
    EXPECT_LT(yOf(MARKUP_NAME), yOf("Ilsa"));
    EXPECT_TRUE(part(rows()[0], "kickButton"));
    EXPECT_FALSE(part(rows()[2], "kickButton")) << "the master's own row has no kick button";

    // The question names the player exactly as typed.
    tap(part(rows()[1], "kickButton"));
    EXPECT_TRUE(findText(std::string("You are going to kick\n") + MARKUP_NAME + "\nfrom the guild. Are you sure?"));
    tapText("No");
    settle();
    // Answering "No" must leave the service untouched, not just close the question.
    EXPECT_EQ(linkOf("bard"), "member");

    tap(part(rows()[0], "kickButton"));
    tapText("Yes");
    settle();
    EXPECT_EQ(linkOf("ally"), "") << "the service has let ally go";
    ASSERT_EQ(rows().size(), 2u);
    // With ally gone, bard is row 0 at y 0 and Ilsa row 1 at y 120; a gap left by the removed row
    // would put them lower.
    EXPECT_EQ(rows()[0]->y(), 0);
    EXPECT_EQ(rows()[1]->y(), 120) << "the rows below close up";
    EXPECT_TRUE(findText(MARKUP_NAME)) << "the screen stays for the next kick";

    // A refused kick shows the reason as it came and returns to a fresh main screen.
    overrides["kickGuildMember.php"] = R"({"success":false,"reason":"<i>Not now</i> & 100%s"})";
    // Row 0 is now bard, because ally's row has gone.
    tap(part(rows()[0], "kickButton"));
    tapText("Yes");
    settle();
    EXPECT_TRUE(findText("<i>Not now</i> & 100%s"));
    tapText("Okay");
    EXPECT_FALSE(findText("Guild Members"));
    // "Disband" is on the master's main screen, so finding it shows that the game is back there.
    EXPECT_TRUE(findText("Disband"));
    EXPECT_EQ(linkOf("bard"), "member");

    // A member sees the list without any kick button.
    post("/clans/changeGuildMaster.php", {{"guildName", "Larks"},
                                          {"newGuildMasterUid", "bard"},
                                          {"currentGuildMasterUid", user().uniqueId},
                                          {"passwordHash", user().getPasswordHash()}});
    // The change of master was posted straight to the service, so the game has to reload before
    // its list can drop the buttons.
    refreshMainScreen();
    tapText("Members");
    settle();
    ASSERT_EQ(rows().size(), 2u);
    for (const NodePtr& row : rows())
        EXPECT_FALSE(part(row, "kickButton"));
}

TEST_P(ClanScreens, TheMasterAnswersEachRequestOnce) {
    foundLarks();
    addApplicant("ally", 99, MARKUP_NAME, false);
    addApplicant("bard", 100, "bard", false);
    addApplicant("cleo", 7, "cleo", false);
    refreshMainScreen();
    ASSERT_TRUE(findNode("requestAlert"));
    tapText("Manage");
    settle();
    shot("clan_requests_screen");
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_LT(yOf("bard"), yOf(MARKUP_NAME)) << "zone 100 comes before zone 99";

    // Sorted by zone the rows are bard (100), ally (99) and cleo (7), so row 0 is bard.
    tap(part(rows()[0], "acceptButton"));
    settle();
    EXPECT_EQ(linkOf("bard"), "member");
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1]->y(), 120);
    EXPECT_TRUE(findText(MARKUP_NAME)) << "the requester's name shows as typed";

    // Once bard is accepted, ally is row 0 and cleo row 1.
    tap(part(rows()[1], "rejectButton"));
    settle();
    EXPECT_EQ(linkOf("cleo"), "");

    // While a decision is out, its row takes no second tap.
    network = Network::Slow;
    // The size of the log before the tap is also the index of the next request, which is how the
    // held request is found and answered below.
    const std::size_t sent = http().requests.size();
    // The row is kept so that both taps surely go to the same one.
    const NodePtr last = rows()[0];
    tap(part(last, "acceptButton"));
    tap(part(last, "rejectButton"));
    settle();
    EXPECT_EQ(http().requests.size(), sent + 1);
    // The network comes back before the reply is delivered, because the last answer makes the main
    // screen reload.
    network = Network::Up;
    // The held request is handed to the real backend and its answer delivered by hand, so ally
    // truly becomes a member on the service.
    http().reply(sent, answer(http().requests[sent])->body);
    settle();
    EXPECT_EQ(linkOf("ally"), "member");
    EXPECT_FALSE(findText("Guild Requests")) << "the last answer returns to a fresh main screen";
    EXPECT_TRUE(findText("Disband"));
    EXPECT_FALSE(findNode("requestAlert"));
}

TEST_P(ClanScreens, AFailedDecisionSaysSoAndTheScreenCanBeLeft) {
    foundLarks();
    addApplicant("ally", 100, "ally", true);
    addApplicant("bard", 90, "bard", false);
    addApplicant("cleo", 80, "cleo", false);
    refreshMainScreen();

    // The service unreachable: the screens say so, and their close buttons work.
    network = Network::Down;
    // The list still fills with the network down, as it is drawn from the guild data loaded by the
    // refresh above.
    tapText("Members");
    settle();
    tap(part(rows()[0], "kickButton"));
    tapText("Yes");
    settle();
    EXPECT_TRUE(findText("Server timed out, try again later"));
    tapText("Okay");
    // The two rows are ally and Ilsa; bard and cleo are only requesters.
    ASSERT_EQ(rows().size(), 2u) << "nothing was removed";
    tapNode("closeButton");
    EXPECT_TRUE(findText("Disband"));
    tapText("Manage");
    settle();
    tap(part(rows()[0], "acceptButton"));
    settle();
    EXPECT_TRUE(findText("Server timed out, try again later"));
    tapText("Okay");
    EXPECT_TRUE(findText("Guild Requests"));
    tapNode("closeButton");
    EXPECT_TRUE(findText("Disband"));
    network = Network::Up;

    // An answer that is no JSON: "Unexpected Error", and the clan popup closes.
    for (const char* screen : {"Members", "Manage"}) {
        overrides = {{"kickGuildMember.php", "<html>Bad gateway</html>"},
                     {"acceptGuildRequest.php", "<html>Bad gateway</html>"}};
        // The first pass ends with the clan popup closed, so the second has to open it again.
        if (!isClanOpen()) {
            tapNode("clanButton");
            settle();
        }
        tapText(screen);
        settle();
        tap(part(rows()[0], std::string(screen) == "Members" ? "kickButton" : "acceptButton"));
        // Only a kick asks for confirmation; an acceptance is sent at once.
        if (findText("Yes")) tapText("Yes");
        settle();
        EXPECT_TRUE(findText("Unexpected Error")) << screen;
        EXPECT_FALSE(isClanOpen()) << screen;
        tapText("Okay");
    }
    // The overridden answers stood in for the service's own, so neither player's link has changed.
    EXPECT_EQ(linkOf("ally"), "member");
    EXPECT_EQ(linkOf("bard"), "request");
}

TEST_P(ClanScreens, ClosingWithADecisionPendingDropsItsReply) {
    foundLarks();
    addApplicant("ally", 100, "ally", true);
    addApplicant("bard", 90, "bard", false);
    refreshMainScreen();
    network = Network::Slow;
    for (const char* screen : {"Members", "Manage"}) {
        tapText(screen);
        settle();
        // Taken after the screen has settled, so that the count below covers the decision alone.
        const std::size_t sent = http().requests.size();
        tap(part(rows()[0], std::string(screen) == "Members" ? "kickButton" : "acceptButton"));
        if (findText("Yes")) tapText("Yes");
        settle();
        ASSERT_EQ(http().requests.size(), sent + 1) << screen;
        tapNode("closeButton");
        settle();

        // The late acceptance reaches no screen: nothing shows, nothing reloads.
        http().reply(sent, R"({"success":true,"reason":"","result":{}})");
        settle();
        // A handled success would reload the guild and raise this count.
        EXPECT_EQ(http().requests.size(), sent + 1) << screen;
        EXPECT_TRUE(findText("Disband")) << screen;
        EXPECT_FALSE(findText(screen == std::string("Members") ? "Guild Members" : "Guild Requests")) << screen;
    }
}

TEST_P(ClanScreens, MembersPostOnTheBoardAtMostEveryThirtySeconds) {
    foundLarks();
    addApplicant("ally", 100, "ally", true);
    refreshMainScreen();
    // Sets the service's clock back 90 seconds while ally posts. The game then sees an age of 1.5
    // minutes, which rounds to "2 minutes ago".
    serverClock().setWallClock(serverTime() - 90'000);
    ask("ally", "sendGuildMessage", {{"guildName", "Larks"}, {"message", MARKUP_NAME}});
    ask("ally", "sendGuildMessage", {{"guildName", "Larks"}, {"message", "first;second"}});

    tapText("Message Board");
    settle();
    EXPECT_TRUE(findText(MARKUP_NAME)) << "a message shows as typed";
    EXPECT_TRUE(findText("first;second")) << "only the first semicolon ends the author";
    EXPECT_TRUE(findText("(2 minutes ago) ally:"));

    // Enter posts as Send does; the row stands at once, and the service's list then replaces it.
    const auto field = std::dynamic_pointer_cast<TextField>(findNode("clanNameInput"));
    ASSERT_TRUE(field);
    tap(field);
    typeText("Hello <i>all</i> & 100%s");
    pressKey(Key::ENTER);
    // Checked before settling, so this is the row the game adds by itself and not one from the
    // service's list.
    EXPECT_TRUE(findText("(now) Ilsa:"));
    settle();
    shot("clan_message_board");
    EXPECT_TRUE(findText("Hello <i>all</i> & 100%s"));
    EXPECT_EQ(field->text(), "");
    // Two messages from ally and one from Ilsa. If the fetched list were added to the provisional
    // row instead of replacing it, there would be four.
    EXPECT_EQ(rows().size(), 3u);
    const Json posted = member(member(ask("ally", "getGuildMessages", {{"guildName", "Larks"}}), "result"), "messages");
    EXPECT_EQ(posted.size(), 3u);

    // The next post waits for thirty seconds from the last, and keeps its text meanwhile.
    const std::size_t sent = http().requests.size();
    // 28.9 of the thirty seconds leave about one, which also brings out the singular "second" in
    // the notice.
    advance(28'900);
    tap(field);
    typeText("again");
    tapNode("sendButton");
    EXPECT_TRUE(findText("Please wait 1 more second before posting another message"));
    tapText("Okay");
    EXPECT_EQ(field->text(), "again");
    EXPECT_EQ(http().requests.size(), sent);
    advance(1000);
    tapNode("sendButton");
    settle();
    // Not an exact count, since a successful post is followed by a fetch of the list.
    EXPECT_GT(http().requests.size(), sent);
    EXPECT_TRUE(findText("again"));

    // Within ten seconds of a fetch neither the refresh nor a reopening asks again.
    const std::size_t fetched = http().requests.size();
    tapNode("refreshButton");
    tapNode("closeButton");
    EXPECT_FALSE(findNode("clanNameInput")) << "the field went with the board";
    tapText("Message Board");
    settle();
    EXPECT_EQ(http().requests.size(), fetched);
    EXPECT_TRUE(findText("again")) << "the cached list shows";
    ASSERT_EQ(rows().size(), 4u);

    // A refused post shows the reason as it came; its row stays, on top, and the oldest row made room for it.
    const NodePtr oldest = rows().back();
    overrides["sendGuildMessage.php"] = R"({"success":false,"reason":"<b>Hush</b> & 100%s"})";
    // The full thirty seconds pass, so the refusal comes from the service and not from the wait
    // between posts.
    advance(30'000);
    tap(field);
    typeText("refused");
    tapNode("sendButton");
    settle();
    EXPECT_TRUE(findText("<b>Hush</b> & 100%s"));
    tapText("Okay");
    // Still four: the refused message added a row and the oldest one was taken away.
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_TRUE(findText("refused"));
    EXPECT_LT(yOf("refused"), rows()[1]->localToGlobal().y) << "the new row is on top";
    EXPECT_EQ(std::ranges::count(rows(), oldest), 0) << "the oldest row went";
}

TEST_F(ClanMessages, AgesRoundToTheNearestUnit) {
    struct Case {
        double ago;
        std::string shown;
    };
    // The unit is chosen before rounding. 3599 seconds are still minutes, 59.98 of them, and show
    // as "60 minutes ago", while 3600 become "1 hour ago"; likewise 86'399 seconds give 24 hours
    // and not a day. A time in the future, here by 50 seconds, counts as "now".
    for (const Case& c : {Case{0, "now"}, Case{-50, "now"}, Case{1, "1 second ago"}, Case{59, "59 seconds ago"},
                          Case{90, "2 minutes ago"}, Case{3599, "60 minutes ago"}, Case{3600, "1 hour ago"},
                          Case{86'399, "24 hours ago"}, Case{129'600, "2 days ago"}})
        EXPECT_EQ(formatTimeDateDiffString(1'000'000, 1'000'000 - c.ago), c.shown) << c.ago;
}

TEST_F(ClanMessages, RepliesAreReadNewestFirstWithTheAuthorsOfTheGuild) {
    GuildInfo info;
    info.guildMembers = {{.uid = "u1", .nickname = "Ansel"}};
    // Each key holds the time before its point, and each value the author's uid before its first
    // semicolon. The keys are out of order on purpose: the result must run 300, 250, 100 and then
    // 0 for "200", which has no point.
    const Json messages = Json::parse(R"({"100.0000000001": "u1;older", "300.0000000002": "gone;left; the guild",
                                          "200": "u1;no point", "250.9": "no author at all"})");
    const std::vector<GuildMessage> parsed = parseMessageData(messages, &info);
    ASSERT_EQ(parsed.size(), 4u);
    EXPECT_EQ(parsed[0].message, "left; the guild");
    EXPECT_EQ(parsed[0].name, "") << "an author who left has no name";
    EXPECT_EQ(parsed[1].message, "no author at all");
    // Without a semicolon the whole value is the message and the uid stays empty.
    EXPECT_EQ(parsed[1].uid, "");
    EXPECT_EQ(parsed[1].time, 250);
    EXPECT_EQ(parsed[2].name, "Ansel");
    EXPECT_EQ(parsed[3].message, "no point") << "a key without a point reads as 0";
    EXPECT_EQ(parsed[3].time, 0);
    // A null value instead of an object gives an empty list.
    EXPECT_TRUE(parseMessageData(Json(), &info).empty());
}

TEST_P(ClanScreens, TheBoardSaysWhenTheServiceFailsAndCanBeLeft) {
    foundLarks();
    network = Network::Down;
    tapText("Message Board");
    settle();
    EXPECT_TRUE(findText("Server timed out, try again later"));
    tapText("Okay");
    tapNode("closeButton");
    EXPECT_TRUE(findText("Disband"));
    EXPECT_FALSE(findNode("clanNameInput"));
    network = Network::Up;

    // A post that is pending when the board closes reaches nobody.
    advance(11'000);
    tapText("Message Board");
    settle();
    // Slowed only after the board's fetch has settled, so the post is the one request left
    // pending.
    network = Network::Slow;
    const std::size_t sent = http().requests.size();
    tap(findNode("clanNameInput"));
    typeText("late");
    tapNode("sendButton");
    settle();
    ASSERT_EQ(http().requests.size(), sent + 1);
    tapNode("closeButton");
    http().reply(sent, R"({"success":true,"reason":"","result":{}})");
    settle();
    // A success that reached an open board would fetch the list again.
    EXPECT_EQ(http().requests.size(), sent + 1) << "no fetch follows";
    EXPECT_FALSE(findNode("clanNameInput"));
    network = Network::Up;

    // Rubbish: "Unexpected Error", and the clan popup closes.
    advance(11'000);
    // The eleven seconds above outlast the ten in which the board shows its cached list; without
    // them this answer would never be requested.
    overrides["getGuildMessages.php"] = "<html>Bad gateway</html>";
    tapText("Message Board");
    settle();
    EXPECT_TRUE(findText("Unexpected Error"));
    EXPECT_FALSE(isClanOpen());
    EXPECT_FALSE(findNode("clanNameInput"));
}

// The names replace GoogleTest's numeric suffixes, so a failure reads "tall" or "short" instead of
// 0 or 1.
INSTANTIATE_TEST_SUITE_P(BothHeights, ClanScreens, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return info.param == Device::Android ? "tall" : "short"; });

}  // namespace
}  // namespace ostrevan
