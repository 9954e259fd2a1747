/*
 * Plays a guild's daily titan raid from the player's taps to the damage that the service has
 * stored. The player's fights are reported by the game itself, while other members' damage is sent
 * straight to the service. The service has a clock of its own, so a test that passes midnight or
 * outlives the cache moves the game's time and then copies it over. The network state and the
 * overrides stand in for failing, late or odd replies. Since requests are counted from the start
 * of a test, a cached read shows as a count that has not changed.
 */
#include "core/config/Settings.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/gpu/GpuVectorText.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/clans/GuildManager.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "platform/scene/Sprite.h"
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

// 24 × 60 × 60 × 1000 milliseconds.
constexpr double DAY_MS = 86'400'000;
constexpr double MINUTE_MS = 60'000;
/// Midnight UTC that begins 10 June 2025, the day on which the test clocks start.
constexpr double FIRST_DAY = ManualClock::DEFAULT_WALL_CLOCK - DAY_MS / 2;
// Holds tags, an ampersand and a format specifier, so it would come out changed if it were read as
// markup or as a format string on its way to the screen.
constexpr const char* MARKUP_NAME = "<b>A&B%s</b>";

/// Ilsa's guild "Larks" on the real backend on loopback, whose other members the test plays through the service; on
/// both screen heights.
class ClanRaids : public testing::TestWithParam<Device>, public ClanPlay {
protected:
    ClanRaids() : ClanPlay(GetParam()) {}

    /// The service's clock follows the game's, which the test moves.
    void syncServerClock() { serverClock().setWallClock(serverTime()); }
    // Takes a point in time, not a span. The service's clock is set before settling, so that
    // requests handled while things settle find both clocks on the same day.
    void jumpTo(double time) {
        jump(time - serverTime());
        syncServerClock();
        settle();
    }

    /// A member whom the service knows, in Larks.
    void addMember(const std::string& uid, const std::string& nickname) { addApplicant(uid, 70, nickname, true); }
    /// That member's fight, reported straight to the service.
    void memberFights(const std::string& uid, const std::string& damage, int levelReached = 1) {
        // The damage stays a text, so a test can send a spelling such as "1.5e3" as it is. The
        // service takes seconds, hence the division by 1000. The day is "today" by the clock at
        // the time of the call, so calling this before or after a jump past midnight decides which
        // titan is hit.
        ask(uid, "sendTitanDamage",
            {{"guildName", "Larks"},
             {"day", "today"},
             {"timestamp", std::to_string(serverTime() / 1000)},
             {"damageDone", damage},
             {"levelStarted", "1"},
             {"levelReached", std::to_string(levelReached)}});
    }
    void openRaid() {
        tapText("Today's Raid");
        settle();
    }
    /// Taps the titan until the fight is over and the damage is reported.
    void fightToTheEnd() {
        // A fatal assertion leaves just this helper and not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(battle().titanFight()) << "no fight began";
        // Up to 400 taps at 200 ms each give the fight at least 80 seconds of game time. The limit
        // keeps a fight that does not end from hanging the test.
        for (int taps = 0; battle().titanFight() && taps < 400; ++taps) {
            tapMonster();
            advance(200);
        }
        ASSERT_FALSE(battle().titanFight()) << "the fight did not end";
        // Gives the report time to be sent and answered, so that callers can look at the result at
        // once.
        settle();
    }

    /// The service's view of today's damage.
    Json todaysDamage() {
        // Asks the service with the player's own credentials instead of reading what the game has
        // cached, so it shows what was really stored.
        return member(post("/clans/getTitanHealth.php", {{"uid", user().getUniqueId()},
                                                         {"passwordHash", user().getPasswordHash()},
                                                         {"day", "today"},
                                                         {"timestamp", std::to_string(serverTime() / 1000)}}),
                      "result");
    }
    // Pass the name with its leading slash, as the callers do; otherwise a service whose name
    // merely ends the same way would count as well.
    std::size_t countSent(std::string_view service) {
        return static_cast<std::size_t>(std::ranges::count_if(
            http().requests, [service](const HttpRequest& request) { return request.url.ends_with(service); }));
    }
    // Searches from the newest request backwards. The result refers to the entry in the request
    // list itself, so read it before sending anything more.
    const HttpRequest& lastSent(std::string_view service) {
        const auto found = std::find_if(http().requests.rbegin(), http().requests.rend(),
                                        [service](const auto& request) { return request.url.ends_with(service); });
        EXPECT_NE(found, http().requests.rend()) << service;
        return *found;
    }

    /// The damage rows of the list on top, top first.
    std::vector<NodePtr> raidRows() {
        const auto list = std::dynamic_pointer_cast<Sprite>(findNode("clanList"));
        // Without a list there are no rows, and a check of the size fails in place of a crash.
        if (!list || list->numChildren() == 0) return {};
        // The rows lie in the list's last child, not in the list itself.
        const auto content = std::dynamic_pointer_cast<Sprite>(list->childAt(list->numChildren() - 1));
        std::vector<NodePtr> found;
        for (const NodePtr& child : content->children())
            if (child->name() == "raidRow") found.push_back(child);
        // The order of the children need not be the order on the screen, so the height decides.
        std::ranges::sort(found, [](const NodePtr& a, const NodePtr& b) { return a->y() < b->y(); });
        return found;
    }
    /// The texts of a row.
    static std::vector<std::string> textsOf(const NodePtr& row) {
        std::vector<std::string> texts;
        // Goes depth first, each node before its children, so a row's texts come in the order in
        // which they were added. It is a std::function because the lambda calls itself by name. A
        // null node gives an empty list, as both casts then yield null.
        std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
            if (const auto field = std::dynamic_pointer_cast<TextField>(node)) texts.push_back(field->text());
            if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node))
                for (const NodePtr& child : sprite->children())
                    walk(child);
        };
        walk(row);
        return texts;
    }
};

TEST_P(ClanRaids, AFightReportsItsDamageCountsTheRaidAndWaitsAnHour) {
    foundLarks();
    // Set before the raid is opened, as the raid screen shows the value.
    user().titanDamage = 300;
    openRaid();
    shot("clan_raid_screen");
    EXPECT_TRUE(findText("Titan Lvl 1"));
    EXPECT_TRUE(findText("Current Life: 1,000"));
    EXPECT_TRUE(findText("Titan Damage: 300"));
    EXPECT_TRUE(findText("Reward: 1 Tessarin")) << "5% of a level-1 titan's 10, rounded up";
    EXPECT_TRUE(findNode("titanPortrait"));

    tapText("Fight!");
    EXPECT_FALSE(findText("Today's Raid")) << "the clan popup hides while the titan is fought";
    EXPECT_TRUE(battle().curMonster() && battle().curMonster()->isTitan);
    pressKey(Key::BACK);
    EXPECT_TRUE(isClanOpen()) << "the back key does not reach the clan popup during a fight";
    tapText("No");  // it asks whether to leave the game instead
    fightToTheEnd();

    const HttpRequest& report = lastSent("/sendTitanDamage.php");
    EXPECT_EQ(report.fields.at("day"), "today");
    EXPECT_EQ(report.fields.at("guildName"), "Larks");
    EXPECT_EQ(report.fields.at("levelStarted"), "1");
    // Four taps of 300 make 1,200, which is more than the 1,000 life of a level 1 titan, so the
    // report has to name a higher level.
    EXPECT_GT(std::stoi(report.fields.at("levelReached")), 1) << "300 a tap kills the first titan in four";
    // Both sides are turned into numbers, so a different spelling of the same damage does not
    // matter.
    EXPECT_EQ(asNumber(member(todaysDamage(), user().uniqueId)), asNumber(report.fields.at("damageDone")));
    EXPECT_EQ(user().numRaidsToday, 1);
    EXPECT_TRUE(findText("Defeated!"));
    EXPECT_TRUE(findText("Collect Reward"));
    EXPECT_TRUE(findText("Titan Lvl 1")) << "the raid's level stays until it is fetched again";
    tapNode("closeButton");
    EXPECT_TRUE(findText("Disband")) << "the close button is back after the report";
}

TEST_P(ClanRaids, AFightAgainIsBoughtAndTheNextOneCountsDown) {
    foundLarks();
    // With 1 damage a tap, the helper's 400 taps cannot bring down a titan of 1,000 life, so the
    // fight ends by its time and the titan is still standing.
    user().titanDamage = 1;
    openRaid();
    tapText("Fight!");
    fightToTheEnd();
    ASSERT_TRUE(findText("Fight Again Instantly"));
    EXPECT_TRUE(findNode("raidCost"));
    advance(1000);
    // The countdown is a GpuVectorText, so it is fetched by its node name and not with findText(),
    // which returns a TextField.
    const auto nextFight = std::dynamic_pointer_cast<GpuVectorText>(findNode("nextFight"));
    ASSERT_TRUE(nextFight);
    // Leaves the seconds open, since they depend on how much time the steps before have taken.
    EXPECT_TRUE(nextFight->text().starts_with("Next fight in 59:")) << nextFight->text();

    // One short of the price of 10, so the purchase has to be turned down; the next try has
    // exactly enough and leaves 0.
    user().rubies = 9;
    tapText("Fight Again Instantly");
    EXPECT_TRUE(ui().popupManager().getPopup("buyRubies")) << "short of Voskites, the premium shop opens";
    // Closes the shop, so that the next tap reaches the raid screen again.
    ui().popupManager().clear();

    user().rubies = 10;
    tapText("Fight Again Instantly");
    tapText("Yes");
    EXPECT_EQ(user().rubies, 0);
    advance(1100);
    EXPECT_TRUE(findText("Fight!")) << "the bought fight is there at the next refresh";
    EXPECT_FALSE(findNode("nextFight"));
}

TEST_P(ClanRaids, ARefusedReportLosesNoFight) {
    foundLarks();
    user().titanDamage = 1;
    openRaid();
    // Has to be in place before the fight ends, because the report goes out at once.
    overrides["sendTitanDamage.php"] = R"({"success":false,"reason":"<i>Late</i> & 100%s"})";
    tapText("Fight!");
    fightToTheEnd();
    EXPECT_TRUE(findText("<i>Late</i> & 100%s")) << "the reason shows as it came";
    tapText("Okay");
    EXPECT_EQ(user().numRaidsToday, 0) << "the raid is not used up";
    EXPECT_TRUE(findText("Fight!")) << "the map came again, and the fight is still there";
    tapNode("closeButton");
    EXPECT_TRUE(findText("Disband"));
    // One request came from opening the raid and the other from the reload after the refused
    // report.
    EXPECT_EQ(countSent("/getTitanHealth.php"), 2u);
}

TEST_P(ClanRaids, TheTitansRewardIsPaidOnceOnItsOwnDay) {
    // Ten minutes before midnight, and set before the guild is founded, so that the founding and
    // the ally's fight fall on the same day.
    serverClock().setWallClock(FIRST_DAY + DAY_MS - 10 * MINUTE_MS);
    foundLarks();
    addMember("ally", "ally");
    // 5,000 damage is more than the 1,000 life of the level 1 titan, so there is a reward to
    // collect without a fight of Ilsa's own.
    memberFights("ally", "5000");
    refreshMainScreen();
    openRaid();
    ASSERT_TRUE(findText("Defeated!"));
    ASSERT_TRUE(findText("Collect Reward"));

    // Midnight passes with the screen open: the tap fetches the new day's raid and pays nothing.
    const BigNumber souls = user().heroSouls;
    // One minute past midnight. The raid on the screen is now yesterday's, although the screen
    // still offers its reward.
    jumpTo(FIRST_DAY + DAY_MS + MINUTE_MS);
    tapText("Collect Reward");
    settle();
    EXPECT_EQ(user().heroSouls.toString(), souls.toString());
    EXPECT_FALSE(user().gotTodaysRaidRewards());
    EXPECT_TRUE(findText("Titan Lvl 2")) << "a fallen titan comes back a level higher";
    // The life grows with the level: 1,000 at level 1 and 2,000 at level 2.
    EXPECT_TRUE(findText("Current Life: 2,000"));

    // Yesterday's titan is paid on the yesterday screen, once.
    tapNode("closeButton");
    tapText("Yesterday's Raid");
    settle();
    shot("clan_yesterday_screen");
    EXPECT_TRUE(findText("Total Damage: 5,000"));
    ASSERT_TRUE(findText("Reward: 1 tessarin")) << "Ilsa did nothing and still has 5%";
    tapText("Collect Reward");
    EXPECT_EQ(user().heroSouls.toString(), souls.addN(1).toString());
    EXPECT_FALSE(findNode("collectButton"));
    // Leaves and returns, to show that the payment is remembered by more than the open screen.
    tapNode("closeButton");
    tapText("Yesterday's Raid");
    settle();
    EXPECT_TRUE(findText("Collected 1 tessarin"));
    EXPECT_FALSE(findNode("collectButton"));
}

TEST_P(ClanRaids, CachedRaidDataOfAnotherDayIsFetchedAgain) {
    // Two minutes before midnight. The jump to one minute past it makes the cache about three
    // minutes old, well under ten, so the change of day alone can make it stale.
    serverClock().setWallClock(FIRST_DAY + DAY_MS - 2 * MINUTE_MS);
    foundLarks();
    addMember("ally", "ally");
    refreshMainScreen();
    openRaid();
    // Visits both screens once, so that the raid of each day is cached before the counting starts.
    tapNode("closeButton");
    tapText("Yesterday's Raid");
    settle();
    tapNode("closeButton");
    const std::size_t raids = countSent("/getRaid.php");

    // Within ten minutes on the same day, nothing is asked again but today's damage.
    openRaid();
    tapNode("closeButton");
    tapText("Yesterday's Raid");
    settle();
    tapNode("closeButton");
    EXPECT_EQ(countSent("/getRaid.php"), raids);

    // Past midnight the same cache is stale, young as it is.
    memberFights("ally", "5000");
    jumpTo(FIRST_DAY + DAY_MS + MINUTE_MS);
    // Sent after the jump, so it hits the new day's titan, while the 5,000 sent before the jump
    // belong to the day that has ended.
    memberFights("ally", "700");
    openRaid();
    EXPECT_EQ(countSent("/getRaid.php"), raids + 1);
    EXPECT_TRUE(findText("Titan Lvl 2"));
    // The level 2 titan's 2,000 less the 700 just dealt.
    EXPECT_TRUE(findText("Current Life: 1,300"));
    tapNode("closeButton");
    tapText("Yesterday's Raid");
    settle();
    EXPECT_EQ(countSent("/getRaid.php"), raids + 2);
    EXPECT_TRUE(findText("Total Damage: 5,000"));
    ASSERT_TRUE(findNode("collectButton"));

    // Another midnight with the screen open: the tap fetches the new yesterday, whose titan stands, and pays nothing.
    const std::string souls = user().heroSouls.toString();
    // A day later, the titan with 700 of its 2,000 life gone has become yesterday's. The open
    // screen still shows the older, fallen one with its button.
    jumpTo(FIRST_DAY + 2 * DAY_MS + MINUTE_MS);
    tapText("Collect Reward");
    settle();
    EXPECT_EQ(user().heroSouls.toString(), souls);
    EXPECT_FALSE(user().gotYesterdaysRaidRewards());
    EXPECT_TRUE(findText("Total Damage: 700"));
    EXPECT_FALSE(findNode("collectButton"));
}

TEST_P(ClanRaids, ALevelThatIsNoSaneNumberIsNoRaid) {
    foundLarks();
    // Yesterday's titan, which a member could collect, is no sane raid either: a negative level would take souls.
    overrides["getTitanHealth.php"] = R"({"success":true,"result":{"ally":"5000"}})";
    // A text, a negative number, one above the highest level allowed, a number too large for a
    // double, null and an array.
    for (const char* level : {R"("lots")", "-1", "1016", "1e400", "null", "[3]"}) {
        // The level is put in as raw JSON, which is why the text carries its own quotes. The three
        // braces close the raid, the result and the whole reply.
        overrides["getRaid.php"] = std::string(R"({"success":true,"result":{"raid":{"level":)") + level + "}}}";
        openRaid();
        EXPECT_TRUE(findText("Connection Error. could not get raid info")) << level;
        tapText("Okay");
        EXPECT_FALSE(findNode("raidActionButton")) << level;
        tapNode("closeButton");
        if (std::string_view(level) == "null") continue;  // yesterday's raid without a level is one of level 0
        tapText("Yesterday's Raid");
        settle();
        EXPECT_TRUE(findText("Connection Error. could not get raid info")) << "yesterday " << level;
        tapText("Okay");
        EXPECT_FALSE(findNode("collectButton")) << "yesterday " << level;
        tapNode("closeButton");
    }
    // Yesterday's faked damage is no longer needed, so the highest level is tried against the
    // service's own answer.
    overrides.erase("getTitanHealth.php");
    overrides["getRaid.php"] = R"({"success":true,"result":{"raid":{"level":1015}}})";
    openRaid();
    EXPECT_TRUE(findText("Titan Lvl 1015")) << "the highest level that the titan's life can take";
    EXPECT_TRUE(findNode("raidActionButton"));
    tapNode("closeButton");

    // A damage that is no number counts as none.
    advance(601'000);
    // More than ten minutes have passed, so the accepted raid of level 1015 is no longer taken
    // from the cache. The service has to follow to the same time.
    syncServerClock();
    overrides["getRaid.php"] = R"({"success":true,"result":{"raid":{"level":1}}})";
    overrides["getTitanHealth.php"] = R"({"success":true,"result":{"x":"much","y":[5],"z":"250"}})";
    openRaid();
    // Only "z" counts, although it is a number written as a text: 1,000 - 0 - 0 - 250 = 750.
    EXPECT_TRUE(findText("Current Life: 750"));
}

TEST_P(ClanRaids, EachRaidScreenSaysWhatWentWrongAndCanBeLeft) {
    foundLarks();
    // One kind of failure, with the message that each of the two screens has to show for it.
    struct Case {
        Network network;
        bool isMaintenance;
        std::string today;
        std::string yesterday;
    };
    for (const Case& c : {Case{Network::Down, false, "Connection Error.", "Connection Error."},
                          Case{Network::Rubbish, false, "Connection Error. could not get raid info",
                               "Connection Error. could not get raid info"},
                          Case{Network::Up, true, "Connection Error. raid info result false",
                               "Connection Error. raid info result false"}}) {
        advance(601'000);  // past the cache
        syncServerClock();
        network = c.network;
        // Set anew on every pass, so that no state is carried over from the case before.
        backend().setMaintenance(c.isMaintenance);
        for (const auto& [screen, shown] : {std::pair{"Today's Raid", c.today}, {"Yesterday's Raid", c.yesterday}}) {
            tapText(screen);
            settle();
            EXPECT_TRUE(findText(shown)) << screen << " " << shown;
            // The error is closed first, and then the raid screen under it has to lead back to the
            // main screen.
            tapText("Okay");
            tapNode("closeButton");
            EXPECT_TRUE(findText("Disband")) << screen;
        }
    }
    // Back to normal, so that the slow part below does not start with the maintenance of the last
    // case.
    network = Network::Up;
    backend().setMaintenance(false);

    // Slow: the screens wait, and can be left; the late replies reach nobody.
    network = Network::Slow;
    for (const char* screen : {"Today's Raid", "Yesterday's Raid"}) {
        advance(601'000);
        syncServerClock();
        // The number of requests so far is also the index of the next one, which is how the late
        // reply finds it further down.
        const std::size_t sent = http().requests.size();
        tapText(screen);
        settle();
        ASSERT_EQ(http().requests.size(), sent + 1) << screen;
        // The same wait brings up the spinner in the test of the pending report, so it is long
        // enough to show that these screens have none.
        advance(3100);
        EXPECT_FALSE(findNode("loadIcon")) << screen << ": the spinner is the fight report's alone";
        tapNode("closeButton");
        http().reply(sent, R"({"success":true,"reason":"","result":{"raid":{"level":1}}})");
        settle();
        // A screen that was still open would go on to ask for the damage after this reply. An
        // unchanged count shows that the reply was dropped.
        EXPECT_EQ(http().requests.size(), sent + 1) << screen;
        EXPECT_TRUE(findText("Disband")) << screen;
    }
}

TEST_P(ClanRaids, AFightReportPendingWhenThePopupClosesIsDropped) {
    foundLarks();
    user().titanDamage = 1;
    openRaid();
    tapText("Fight!");
    // Made slow after the raid has loaded and the fight has begun, so the report is what is left
    // waiting.
    network = Network::Slow;
    const std::size_t sent = http().requests.size();
    fightToTheEnd();
    ASSERT_EQ(http().requests.size(), sent + 1);
    advance(3100);
    EXPECT_TRUE(findNode("loadIcon")) << "a long wait for the report shows the spinner";
    // Taps a fixed point, because there should be no close button to find by name.
    tap(Point{594, 59});
    EXPECT_TRUE(findText("Titan Lvl 1")) << "no close button while the report is out";
    pressKey(Key::BACK);
    EXPECT_FALSE(isClanOpen());
    // Even a successful report must not bring the closed popup back to life or make it load the
    // raid again.
    http().reply(sent, R"({"success":true,"reason":"","result":{}})");
    settle();
    EXPECT_EQ(http().requests.size(), sent + 1) << "nothing reloads";
}

TEST_P(ClanRaids, APopupThatClosesUnderAFightTakesTheFightWithIt) {
    foundLarks();
    user().titanDamage = 1;
    // A refresh of the main screen is still out when the fight begins, and its rubbish closes the popup.
    advance(11'000);
    // Slow just for the refresh. Its request stays open, while the raid opened after the switch
    // back is answered as usual.
    network = Network::Slow;
    const std::size_t refresh = http().requests.size();
    tapNode("refreshButton");
    ASSERT_EQ(http().requests.size(), refresh + 1);
    network = Network::Up;
    openRaid();
    // Kept for the comparison at the end, since the taps on the titan must not count as clicks in
    // the normal battle.
    const double idleBefore = user().lastClickTime;
    tapText("Fight!");
    tapMonster();
    advance(500);
    // No JSON at all, so the refresh fails while the fight is going on.
    http().reply(refresh, "<html>Bad gateway</html>");
    settle();
    EXPECT_TRUE(findText("Unexpected Error"));
    tapText("Okay");

    EXPECT_FALSE(isClanOpen());
    EXPECT_FALSE(battle().titanFight()) << "the fight ends with the popup";
    // Gives the battle time to leave the titan. The check below also accepts a moment without a
    // monster.
    advance(2000);
    stepFrames();
    EXPECT_FALSE(battle().curMonster() && battle().curMonster()->isTitan);
    EXPECT_TRUE(battle().worldRoot()->visible());
    EXPECT_TRUE(findNode("clanButton")) << "the HUD is out of the titan mode";
    EXPECT_EQ(user().lastClickTime, idleBefore) << "the fight's taps leave the idle state as it was";
    EXPECT_EQ(countSent("/sendTitanDamage.php"), 0u);
    EXPECT_EQ(user().numRaidsToday, 0) << "an unreported fight is not used up";

    // The HUD and the battle work as before: the clan opens again, and a new fight runs to its report.
    tapNode("clanButton");
    settle();
    openRaid();
    tapText("Fight!");
    fightToTheEnd();
    // The first report of the whole test, as the fight that was cut off sent none.
    EXPECT_EQ(countSent("/sendTitanDamage.php"), 1u);
    EXPECT_EQ(user().numRaidsToday, 1);
}

TEST_P(ClanRaids, ALostGuildInfoIsAnUnexpectedError) {
    foundLarks();
    for (const bool isRefused : {false, true})
        for (const char* screen : {"Today's Raid", "Yesterday's Raid"}) {
            // Every pass ends with the popup closed by the error, so each one after the first
            // opens it again. The overrides are cleared before that, or the refusal of the last
            // pass would meet the opening too.
            if (!isClanOpen()) {
                overrides.clear();
                tapNode("clanButton");
                settle();
            }
            if (isRefused) {
                // A refusal takes the place of the cached guild info under the open main screen.
                overrides["getGuildInfo.php"] = R"({"success":false,"reason":"Try later"})";
                refreshMainScreen();
                tapText("Okay");
            } else {
                // So does a game reset, which empties it.
                battle().guildManager().reset();
            }
            tapText(screen);
            settle();
            EXPECT_TRUE(findText("Unexpected Error")) << screen << isRefused;
            EXPECT_FALSE(isClanOpen()) << screen << isRefused;
            tapText("Okay");
        }
}

TEST_P(ClanRaids, TheDamageBoardListsTheMembersAndCountsEveryone) {
    foundLarks();
    addMember("ally", "ally");
    addMember("bard", MARKUP_NAME);
    addMember("cleo", "cleo");
    memberFights("ally", "200");
    // The same as 1500. Compared as texts it would come before "200", so the order of the rows
    // shows that numbers are compared.
    memberFights("bard", "1.5e3");
    memberFights("cleo", "300");
    // Leaves after fighting, so the total still has the 300: 200 + 1,500 + 300 = 2,000.
    ask("cleo", "leaveGuild", {{"guildName", "Larks"}});
    // Fetches the guild again, so that the game knows who is a member now before the board is
    // opened.
    refreshMainScreen();
    openRaid();
    tapNode("damageBoardButton");
    settle();
    shot("clan_damage_board");
    EXPECT_TRUE(findText("Total Damage: 2,000")) << "the former member's damage counts";
    ASSERT_EQ(raidRows().size(), 2u) << "no row for the former member, none for Ilsa without damage";
    EXPECT_EQ(textsOf(raidRows()[0]), (std::vector<std::string>{MARKUP_NAME, "1,500"})) << "1.5e3 sorts as 1500";
    EXPECT_EQ(textsOf(raidRows()[1]), (std::vector<std::string>{"ally", "200"}));
    tapNode("closeButton");
    EXPECT_TRUE(findText("Titan Lvl 1"));
}

TEST_P(ClanRaids, TheHuntLogShowsTheBestLevelOfEachKind) {
    foundLarks();
    openRaid();
    tapNode("huntLogButton");
    settle();
    // Ten kinds in the log, none of them defeated yet.
    EXPECT_EQ(std::ranges::count_if(textsOf(findNode("huntLog")), [](const auto& text) { return text == "???"; }), 10);
    tapNode("closeButton");

    user().setDefeatedTitan(127, 50);
    // A lower level after a higher one must not replace it, so 50 is expected below.
    user().setDefeatedTitan(127, 47);
    user().setDefeatedTitan(118, 2);
    tapNode("huntLogButton");
    settle();
    shot("clan_hunt_log");
    const std::vector<std::string> labels = textsOf(findNode("huntLog"));
    // Two of the ten kinds now have a name, which leaves eight.
    EXPECT_EQ(std::ranges::count(labels, "???"), 8);
    EXPECT_EQ(std::ranges::count(labels, "Umm, the Unanswered\nLvl 50"), 1);
    EXPECT_EQ(std::ranges::count(labels, "Orrogun, the Foothill\nLvl 2"), 1);
}

// Each test runs once on either device, with "tall" or "short" at the end of its name.
INSTANTIATE_TEST_SUITE_P(BothHeights, ClanRaids, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return info.param == Device::Android ? "tall" : "short"; });

}  // namespace
}  // namespace ostrevan
