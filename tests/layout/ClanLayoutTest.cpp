#include "app/SkarvinMain.h"
#include "core/config/Settings.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/console/Console.h"
#include "gamelib/battle/BattleManager.h"
#include "layout/LayoutPlay.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ClanPlay.h"
#include "support/game/ListEnds.h"
#include "support/game/ShownNodes.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr double DAY_MS = 86'400'000;
constexpr double MINUTE_MS = 60'000;
/// Midnight UTC that begins the day on which the test clocks start.
constexpr double FIRST_DAY = ManualClock::DEFAULT_WALL_CLOCK - DAY_MS / 2;

/// Names as players type them: long, in other scripts than Latin, one of them writing right to left among Latin.
const std::string PLAYER = "みなとの冒険者・星降る夜の旅人アオイさん";
const std::string GUILD = "Братство Северного Ветра 北風の鷹";
const std::string OTHER_GUILD = "سيف الدين Knights of Andalus";
const std::string REQUESTER = "さくら咲く丘の魔法使いミドリ・カワセミ姫";
const std::vector<std::string> MEMBER_NAMES = {"Всеволод Ярославович", "سيف الدين Al-Rashid",
                                               "北風の鷹・疾風のハヤテ丸", "Ekaterina Wolkonskaja"};
/// What the members write on the board: as long as the board takes, in their scripts.
const std::vector<std::string> MESSAGES = {
    "Сегодня вечером собираемся у титана: кто не придёт, тот моет котлы до самого утра! Ждём всех без исключения, "
    "братья и сёстры.",
    "明日の朝、みんなで巨人を倒しに行きましょう！遅れた人は夕食抜きです。準備はいいですか？",
    "مرحبا يا أصدقاء! Titan raid tonight at nine, bring your best heroes and plenty of tessarins please.",
};
/// A guild takes this many, the master and those who ask to join included.
constexpr int FULL_GUILD = 20;

/// The clans with the real clan service on loopback, in the case's language and at its stage height; the guilds are
/// full, and every player and guild has a long name in another script.
class ClanLayout : public testing::TestWithParam<LayoutCase>, public ClanPlay {
protected:
    ClanLayout() : ClanPlay(GetParam().device) {}

    void expectLegible(const std::string& moment, const std::string& shows) { _stage.expectLegible(moment, shows); }

    /// Launches at zone 60, where the clans open, speaking the case's language.
    void launchInLanguage() {
        launch();
        if (std::string_view(GetParam().language) != "en") {
            _stage.speakFromNextLaunch();
            goToBackground();
            quit();
            restartRuntime();
            appSettings().backend.url = url();
            http().responder = [this](const HttpRequest& request) { return answer(request); };
            launch();
        }
        user().persistentVars->nextRatePromptTime = 1e15;  // the rate question would stand over the screens
        closePopups();
        launchedAtZone60();
    }
    void launchedAtZone60() {
        user().highestFinishedZonePersist = 60;
        ui().gpuUI().checkClansVisible();
        advance(300);
    }
    void closePopups() {
        ui().popupManager().clear();
        advance(1000);
    }

    /// The service's clock follows the game's, which the test moves.
    void syncServerClock() { serverClock().setWallClock(serverTime()); }
    void jumpTo(double time) {
        jump(time - serverTime());
        syncServerClock();
        settle();
    }

    void tapLabel(const char* label) { tapText(_(label)); }
    /// Types into the name field on screen in place of what it held.
    void typeAnew(const std::string& text) {
        if (const auto field = std::dynamic_pointer_cast<TextField>(findNode("clanNameInput"))) field->setText("");
        typeInto(text);
    }

    /// The game's player takes their long name on the name screen.
    void takeTheName() {
        openClans();
        typeAnew(PLAYER);
        tapNode("nameOkButton");
        settle();
        ASSERT_TRUE(findNode("nicknameText")) << "no guild selection";
    }

    /// The game's player founds the guild and stands in its hall.
    void foundTheGuild() {
        takeTheName();
        user().rubies = 60;
        tapLabel("Create Guild");
        settle();
        typeAnew(GUILD);
        tapNode("createOkButton");
        tapLabel("Yes");
        settle();
        ASSERT_TRUE(findText(_("Disband"))) << "no hall";
    }

    /// A player whom the test plays through the service, with a long name, who asks to join the guild.
    void addRequester(const std::string& uid, const std::string& nickname, int highestZone, const std::string& guild) {
        addPlayer(uid, highestZone);
        ask(uid, "changeNickname", {{"newNickname", nickname}});
        ask(uid, "requestToJoinGuild", {{"guildName", guild}});
    }
    /// Members enough that with the master they are `count`; each one is let in by `accept`.
    void addMembers(const std::string& guild, int count, const std::function<void(const std::string&)>& accept) {
        for (int member = 1; member < count; ++member) {
            const std::string uid = "member" + std::to_string(member);
            addRequester(uid, MEMBER_NAMES[member % MEMBER_NAMES.size()] + " " + std::to_string(member),
                         100 + 523 * member, guild);
            accept(uid);
        }
    }
    void acceptIntoOwnGuild(const std::string& uid) {
        post("/clans/acceptGuildRequest.php", {{"guildName", GUILD},
                                               {"uidToAccept", uid},
                                               {"guildMasterUid", user().uniqueId},
                                               {"passwordHash", user().getPasswordHash()}});
    }
    /// The player's own guild with 18 other members and a requester, which makes it full.
    void fillOwnGuild() {
        addMembers(GUILD, FULL_GUILD - 1, [this](const std::string& uid) { acceptIntoOwnGuild(uid); });
        addRequester("requester", REQUESTER, 9876, GUILD);
    }

    /// A member's fight, reported straight to the service.
    void memberFights(const std::string& uid, const std::string& damage) {
        ask(uid, "sendTitanDamage",
            {{"guildName", GUILD},
             {"day", "today"},
             {"timestamp", std::to_string(serverTime() / 1000)},
             {"damageDone", damage},
             {"levelStarted", "1"},
             {"levelReached", "3"}});
    }

    /// Each screen opened from where the player stands, checked, and closed again by its close button.
    struct Visit {
        std::string name;
        std::string shows;
        std::function<void()> open;
    };
    void expectLegibleVisits(const std::vector<Visit>& visits) {
        for (const Visit& visit : visits) {
            visit.open();
            settle();
            advance(600);
            expectLegible(visit.name, visit.shows);
            tapNode("closeButton");
            settle();
        }
    }

    /// Opens a screen and drags its lists to their ends, which fails where an end is not what the player should see.
    std::function<void()> atItsEnd(std::function<void()> open, const std::string& moment) {
        return [this, open = std::move(open), moment] {
            open();
            settle();
            dragListsToTheirEnds(*this, moment + "_" + layoutCaseName(GetParam()));
        };
    }
    /// Where the window of the one list on the stage stops.
    double listFoot() {
        const std::vector<ListOnStage> lists = listsOnStage(stage(), {});
        EXPECT_EQ(lists.size(), 1U);
        return lists.empty() ? 0 : lists.front().shown.bottom();
    }

    /// Taps the titan until the fight is over and its damage is reported.
    void fightToTheEnd() {
        for (int taps = 0; battle().titanFight() && taps < 400; ++taps) {
            tapMonster();
            advance(200);
        }
        ASSERT_FALSE(battle().titanFight()) << "the fight did not end";
        settle();
        advance(600);
    }

    /// Another player founds the guild and lets that many members in.
    void foundGuildOfOthers(int members) {
        addPlayer("master", 400);
        ask("master", "changeNickname", {{"newNickname", MEMBER_NAMES[0]}});
        ask("master", "createGuild", {{"guildName", GUILD}});
        addMembers(GUILD, members, [this](const std::string& uid) {
            ask("master", "acceptGuildRequest", {{"guildName", GUILD}, {"uidToAccept", uid}});
        });
    }

private:
    LegibleStage _stage{*this, GetParam()};
};

TEST_P(ClanLayout, TheWayIntoAGuild) {
    foundGuildOfOthers(FULL_GUILD - 1);
    addRequester("requester", REQUESTER, 9876, GUILD);
    addPlayer("founder", 90);
    ask("founder", "changeNickname", {{"newNickname", MEMBER_NAMES[1]}});
    ask("founder", "createGuild", {{"guildName", OTHER_GUILD}});
    launchInLanguage();

    openClans();
    expectLegible("nickname", _("Choose Your Nickname:"));
    typeAnew(PLAYER);
    expectLegible("nickname_typed", PLAYER);
    tapNode("nameOkButton");
    settle();
    expectLegible("guild_selection", "nicknameText");
    tapNode("clanHelp");
    advance(300);
    expectLegible("guild_selection_help", "overlay_tooltip");
    TooltipManager::instance().hide();

    tapLabel("Join A Guild");
    settle();
    typeAnew(GUILD);
    expectLegible("find", "searchButton");
    tapNode("searchButton");
    settle();
    expectLegible("found_full", _("Okay"));
    tapLabel("Okay");
    advance(300);
    expectLegible("found", "joinButton");
    atItsEnd([] {}, "found_end")();
    expectLegible("found_end", "joinButton");
    tapNode("closeButton");
    tapNode("closeButton");
    settle();

    user().rubies = 60;
    tapLabel("Create Guild");
    settle();
    typeAnew(GUILD);
    expectLegible("create", "createOkButton");
    tapNode("createOkButton");
    advance(300);
    expectLegible("create_question", _("Yes"));
    tapLabel("Yes");
    settle();
    expectLegible("create_refused", _("Okay"));
    tapLabel("Okay");
    tapNode("closeButton");

    tapLabel("Join A Guild");
    settle();
    typeAnew(OTHER_GUILD);
    tapNode("searchButton");
    settle();
    tapNode("joinButton");
    settle();
    expectLegible("request_sent", _("Okay"));
    tapLabel("Okay");
    openClans();
    expectLegible("pending_request", "requestMessage");
}

TEST_P(ClanLayout, TheHallOfAFullGuild) {
    launchInLanguage();
    foundTheGuild();
    fillOwnGuild();
    refreshMainScreen();
    advance(600);
    ASSERT_TRUE(findNode("requestAlert"));
    expectLegible("hall_with_request", "requestAlert");
    tapLabel("Disband");
    advance(300);
    expectLegible("hall_disband_hint", "overlay_tooltip");
    TooltipManager::instance().hide();

    tapLabel("Manage");
    settle();
    expectLegible("join_requests", "requestRow");
    tap(part(rows()[0], "acceptButton"));
    settle();
    advance(600);
    expectLegible("hall_full", _("Disband"));

    tapLabel("Manage");
    settle();
    expectLegible("no_requests", _("OK"));
    tapLabel("OK");

    tapLabel("Members");
    settle();
    ASSERT_EQ(rows().size(), static_cast<std::size_t>(FULL_GUILD));
    expectLegible("members", "kickButton");
    // The question names the member whose button was pressed.
    std::string kicked;
    visitShown(*part(rows()[0], "nickname"), [&](const Node& node, const std::function<void()>& children) {
        if (const auto field = dynamic_cast<const TextField*>(&node)) kicked = field->text();
        children();
    });
    tap(part(rows()[0], "kickButton"));
    advance(300);
    expectLegible("members_kick_question", _("You are going to kick\n%s\nfrom the guild. Are you sure?", kicked));
    tapLabel("No");
    dragListsToTheirEnds(*this, "members_end_" + layoutCaseName(GetParam()));
    expectLegible("members_end", "kickButton");
    tapNode("closeButton");

    serverClock().setWallClock(serverTime() - 90'000);
    for (std::size_t message = 0; message < MESSAGES.size(); ++message)
        ask("member" + std::to_string(message + 1), "sendGuildMessage",
            {{"guildName", GUILD}, {"message", MESSAGES[message]}});
    syncServerClock();
    expectLegibleVisits({
        {"message_board", "messageRow", [this] { tapLabel("Message Board"); }},
        {"message_board_end", "messageRow", atItsEnd([this] { tapLabel("Message Board"); }, "message_board_end")},
        {"options", _("Assign Guild Master"), [this] { tapLabel("Options"); }},
    });

    tapLabel("Options");
    settle();
    tapLabel("Assign Guild Master");
    settle();
    expectLegible("hand_over", "assignRow");
    atItsEnd([] {}, "hand_over_end")();
    expectLegible("hand_over_end", "assignRow");
    tapNode("assignBox");
    advance(300);
    expectLegible("hand_over_chosen", "assignButton");
}

TEST_P(ClanLayout, TheRaidsOfAFullGuild) {
    serverClock().setWallClock(FIRST_DAY + DAY_MS - 30 * MINUTE_MS);
    launchInLanguage();
    foundTheGuild();
    fillOwnGuild();
    for (int member = 1; member < FULL_GUILD - 1; ++member)
        memberFights("member" + std::to_string(member), std::to_string(member * 7919) + "e" + std::to_string(member));
    refreshMainScreen();

    // Yesterday's titan, felled by the members before midnight.
    jumpTo(FIRST_DAY + DAY_MS + MINUTE_MS);
    tapLabel("Yesterday's Raid");
    settle();
    expectLegible("yesterday_reward", "collectButton");
    tapLabel("Collect Reward");
    advance(600);
    expectLegible("yesterday_collected", "message");
    tapNode("closeButton");

    // The player's own fight, before the others have felled today's titan
    tapLabel("Today's Raid");
    settle();
    tapNode("raidActionButton");
    for (int taps = 0; taps < 10; ++taps) {
        tapMonster();
        advance(200);
    }
    ASSERT_TRUE(battle().titanFight());
    expectLegible("titan_fight", "monsterName");
    fightToTheEnd();
    expectLegible("todays_raid_after_the_fight", "raidActionButton");
    tapNode("closeButton");

    for (int member = 1; member < FULL_GUILD - 1; member += 2)
        memberFights("member" + std::to_string(member), std::to_string(member * 131));
    user().titanDamage = 1;
    user().setDefeatedTitan(127, 50);
    user().setDefeatedTitan(118, 1015);
    tapLabel("Today's Raid");
    settle();
    expectLegible("todays_raid", "raidActionButton");
    tapNode("damageHelp");
    advance(300);
    expectLegible("todays_raid_help", "overlay_tooltip");
    TooltipManager::instance().hide();
    expectLegibleVisits({
        {"damage_board", "raidRow", [this] { tapNode("damageBoardButton"); }},
        {"hunt_log", "huntLog", [this] { tapNode("huntLogButton"); }},
        {"damage_board_end", "raidRow", atItsEnd([this] { tapNode("damageBoardButton"); }, "damage_board_end")},
        {"hunt_log_end", "huntLog", atItsEnd([this] { tapNode("huntLogButton"); }, "hunt_log_end")},
    });
}

TEST_P(ClanLayout, ManyJoinRequests) {
    launchInLanguage();
    foundTheGuild();
    for (int requester = 1; requester <= 12; ++requester)
        addRequester("requester" + std::to_string(requester),
                     MEMBER_NAMES[requester % MEMBER_NAMES.size()] + " " + std::to_string(requester),
                     50 + 97 * requester, GUILD);
    refreshMainScreen();
    tapLabel("Members");
    settle();
    const double membersFoot = listFoot();
    tapNode("closeButton");
    settle();
    atItsEnd([this] { tapLabel("Manage"); }, "join_requests_end")();
    expectLegible("join_requests_end", "requestRow");
    // The hall's two lists of players reach down alike, whatever the screen's height.
    EXPECT_NEAR(listFoot(), membersFoot, 1);
}

TEST_P(ClanLayout, TheHallOfAMember) {
    foundGuildOfOthers(FULL_GUILD - 2);
    launchInLanguage();
    takeTheName();
    tapLabel("Join A Guild");
    settle();
    typeAnew(GUILD);
    tapNode("searchButton");
    settle();
    tapNode("joinButton");
    settle();
    tapLabel("Okay");
    openClans();
    expectLegible("pending_request_long_name", "requestMessage");
    ask("master", "acceptGuildRequest", {{"guildName", GUILD}, {"uidToAccept", user().uniqueId}});
    advance(11'000);  // the refresh asks again only after a while
    syncServerClock();
    tapNode("refreshButton");
    settle();
    advance(600);
    ASSERT_FALSE(findText(_("Disband"))) << "the member stands in the master's hall";
    expectLegible("member_hall", _("Yesterday's Raid"));

    tapLabel("Message Board");
    settle();
    typeInto(MESSAGES[0]);
    advance(300);
    expectLegible("message_board_typing", "sendButton");
    tapNode("closeButton");
    settle();

    tapLabel("Options");
    settle();
    expectLegible("member_options", _("Leave Guild"));
    tapLabel("Leave Guild");
    advance(300);
    expectLegible("leave_question", _("Yes"));
}

TEST_P(ClanLayout, TheDisbandQuestion) {
    launchInLanguage();
    foundTheGuild();
    tapLabel("Disband");
    advance(300);
    expectLegible("disband_question", _("Yes"));
}

TEST_P(ClanLayout, TheBattleWritesNothingOnTheHall) {
    launchInLanguage();
    foundTheGuild();
    user().persistentVars->showBossDefeatHelp = false;  // its hint is a moment of its own, over whatever is open
    game().console().processInput("goto 5");
    advance(1000);
    advance(31'000);  // the boss's timer runs out behind the hall
    advance(300);
    expectLegible("times_up_behind_the_hall", "clanScreen");
    user().gotAchievement.emit(*user().getStaticAchievements().front());
    advance(300);
    expectLegible("achievement_behind_the_hall", "clanScreen");
}

LAYOUT_CASES(ClanLayout);

}  // namespace
}  // namespace ostrevan
