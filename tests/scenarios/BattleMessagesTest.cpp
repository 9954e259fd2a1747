/*
 * Plays the battle through its UI and checks where its floating messages stand and whether they
 * show at all. The first fixture lets one tap finish a zone and earn an achievement, adds two more
 * messages at a single point, and compares the bounds of the letters with each other and with the
 * HUD around them. The second covers the battle with the clan hall or another screen and looks at
 * which messages still reach the effects canvas. The tests move the game's time on with advance(),
 * so a message is looked for some hundred milliseconds after its cause.
 */
#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/battle/BattleView.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ClanPlay.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <fmt/format.h>

#include <ostream>

namespace ostrevan {
namespace {

// The language is a plain pointer that the suite's parameters keep, so give it a string literal or
// something else that lives as long as the program.
struct Screen {
    Device device;
    bool isPanelOpen;
    const char* language;
};

// Googletest prints the parameter of a run with this: a desktop with the tab open in the test
// language reads "853 open testlang".
std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << (screen.device == Device::Desktop ? "853" : "1136") << (screen.isPanelOpen ? " open " : " closed ")
               << screen.language;
}

// Gives both corners, so that an overlap can be checked by hand: a right edge of 40 and a bottom
// of 60 show as "to 40, 60".
std::string edges(const Rect& rect) {
    return fmt::format("({}, {} to {}, {})", rect.x, rect.y, rect.right(), rect.bottom());
}

/// On either screen height, with the heroes tab open or shut, in English and in the long test language.
class BattleMessages : public testing::TestWithParam<Screen>, public PlayedGame {
protected:
    BattleMessages() : PlayedGame(GetParam().device) {}

    // The language is kept in the user data, so the game is launched once, given the language and
    // started again with it.
    void SetUp() override {
        launch();
        if (std::string_view(GetParam().language) != "en") {
            user().language = GetParam().language;
            restart();
        }
        // The popup's button is looked up by its translated label, because the game may already be
        // running in the test language here.
        if (ui().popupManager().getPopup("welcome")) tapText(_("OKAY"));
        if (GetParam().isPanelOpen) {
            tapNode("tab0");
            // Half a second of game time for the panel to open before a test measures against it.
            advance(500);
        }
    }

    // Each parameter set gets its own picture: "x" becomes "x_853_open_testlang", and in English
    // just "x_853_open".
    std::string shotName(const std::string& name) {
        const Screen& screen = GetParam();
        return name + (screen.device == Device::Desktop ? "_853" : "_1136") +
               (screen.isPanelOpen ? "_open" : "_closed") +
               (std::string_view(screen.language) == "en" ? "" : "_" + std::string(screen.language));
    }

    Zone& zone() { return *user().zoneManager().curZone(); }

    /// The messages up now, by their text, where their letters are.
    std::vector<std::pair<std::string, Rect>> messages() {
        std::vector<std::pair<std::string, Rect>> found;
        // Keeps the order of the canvas's children, on which the test below relies when it reads
        // the first two messages by index.
        for (const NodePtr& message : ui().battleUI().effectsCanvas()->children()) {
            const auto clip = std::dynamic_pointer_cast<Sprite>(message);
            const auto field = clip ? clip->find<TextField>("message") : nullptr;
            // Measures the letters, not the field, whose box may be larger; the global matrix
            // brings them into the same coordinates as the HUD's bounds.
            if (field) found.emplace_back(field->text(), field->globalMatrix().apply(field->textBounds()));
        }
        return found;
    }

    /// What no message may cover, by name, and the rim of an open panel.
    std::vector<std::pair<std::string, Rect>> surroundings() {
        std::vector<std::pair<std::string, Rect>> found;
        if (GetParam().isPanelOpen) found.emplace_back("the panel's rim", BattleGeometry::panelRim());
        for (const char* name : {"monsterName", "monsterLife", "monsterLifeBar", "timeLeft", "topBar", "optionsButton",
                                 "achievementsButton", "progressionButton", "panelCloseButton", "quantityButton",
                                 "tab0", "zone1", "zone2"}) {
            const NodePtr node = findNode(name);
            // Some of these nodes exist only in some states, so a name without a node is passed
            // over. A node that is renamed in the UI has to be renamed in this list too.
            if (!node) continue;
            const auto field = std::dynamic_pointer_cast<TextField>(node);
            if (field && field->text().empty()) continue;
            found.emplace_back(name, field ? field->globalMatrix().apply(field->textBounds()) : node->globalBounds());
        }
        return found;
    }

    // With no messages up, the loops have nothing to compare and the check passes, so assert the
    // number of messages first.
    void expectAllClear() {
        const auto shown = messages();
        const auto around = surroundings();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& [text, area] = shown[i];
            EXPECT_GE(area.x, 0) << text;
            EXPECT_LE(area.right(), SCREEN_WIDTH) << text;
            // Starting at i + 1 compares each pair once and no message with itself: four messages
            // make six pairs.
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(area.intersects(shown[j].second)) << '"' << text << "\" " << edges(area) << " covers \""
                                                               << shown[j].first << "\" " << edges(shown[j].second);
            for (const auto& [name, other] : around)
                EXPECT_FALSE(area.intersects(other))
                    << '"' << text << "\" " << edges(area) << " covers " << name << " " << edges(other);
        }
    }
};

TEST_P(BattleMessages, AZoneFinishedAsAnAchievementIsEarnedSaysBothClearOfTheMonsterAndTheButtons) {
    // Stops one kill short of the goal: with a goal of 10, progress stays at 9 and the next kill
    // finishes the zone.
    while (zone().progress() + 1 < zone().progressGoal())
        zone().incrProgress();
    user().totalKills = 99;  // the last kill of the zone is the hundredth
    // One point of life lets a single tap kill the monster.
    battle().curMonster()->setCurLife(1);
    tap(centerOf(battle().worldRoot()));
    user().checkAchievements();
    ASSERT_EQ(user().highestFinishedZone, 1);

    // And two messages that come at the same place while those are up
    const Point middle{320, 320};
    battle().view().showMessage({.position = middle, .text = _("Time's Up!")});
    battle().view().showMessage({.position = middle, .text = _("Overkill!")});
    advance(400);
    saveShot(shotName("messages_zone_and_achievement"));

    const auto shown = messages();
    // Stops the test here if a message is missing, since the next lines read the list by index.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].first, _("Zone Complete!"));
    // Compares just the beginning, as the rest of the text depends on the reward.
    EXPECT_TRUE(shown[1].first.starts_with(_("ACHIEVEMENT:") + " " + _("Reward: "))) << shown[1].first;
    expectAllClear();
}

// Seven of the eight combinations: the test language with the tab shut runs on the desktop screen
// alone.
INSTANTIATE_TEST_SUITE_P(, BattleMessages,
                         testing::Values(Screen{Device::Android, false, "en"}, Screen{Device::Android, true, "en"},
                                         Screen{Device::Desktop, false, "en"}, Screen{Device::Desktop, true, "en"},
                                         Screen{Device::Android, true, "testlang"},
                                         Screen{Device::Desktop, true, "testlang"},
                                         Screen{Device::Desktop, false, "testlang"}));

/// The clan hall over the battle, on both screen heights.
class CoveredBattle : public testing::TestWithParam<Device>, public ClanPlay {
protected:
    CoveredBattle() : ClanPlay(GetParam()) {}

    // Counts whatever lies on the canvas, with a text or without.
    bool isAnyMessageUp() { return ui().battleUI().effectsCanvas()->numChildren() > 0; }
};

TEST_P(CoveredBattle, TheBattleBehindTheClanHallSaysNothingOnItButTheTitanFightAndTheRewardDo) {
    foundLarks();
    ASSERT_TRUE(isClanOpen());

    // A boss runs out of time behind the hall, while an achievement is earned.
    user().highestFinishedZone = 4;
    user().zoneManager().setCurZoneByHeight(5);
    user().totalKills = 100;
    user().checkAchievements();
    // Waits up to 400 steps of 100 ms, which is 40 seconds of game time, and stops as soon as the
    // boss hint is up.
    for (int step = 0; step < 400 && !ui().popupManager().hasPopups(); ++step)
        advance(100);
    ASSERT_TRUE(ui().popupManager().hasPopups()) << "no hint about the boss";
    tapText("OKAY");
    shot("messages_behind_the_clan_hall");
    EXPECT_FALSE(findText("Time's Up!"));
    EXPECT_FALSE(isAnyMessageUp());
    advance(5000);

    // The raid's fight is the battle's own again, and says how it goes.
    user().titanDamage = 1e6;
    tapText("Today's Raid");
    settle();
    tapText("Fight!");
    tapMonster();
    advance(300);
    EXPECT_TRUE(findText("Overkill!"));
    // Together with the 300 ms above, this outlasts the fight's clock.
    advance(31'000);
    EXPECT_TRUE(findText("Time's Up!"));
    advance(3000);
    settle();
    ASSERT_TRUE(findText("Collect Reward"));
    advance(3000);  // the fight's messages are gone
    EXPECT_FALSE(isAnyMessageUp());

    // The hall's own message shows on it.
    tapText("Collect Reward");
    advance(300);
    shot("messages_raid_reward");
    EXPECT_TRUE(isAnyMessageUp());
    // Compares the message with all the souls that the player owns, which fits as long as there
    // were none before this reward.
    EXPECT_TRUE(findText("+" + user().heroSouls.toString() + " Tessarins"));
}

/// A screen that comes over the battle takes the fight's messages with it, while a reward still says what it paid.
TEST_P(CoveredBattle, AScreenThatComesTakesTheFightsMessagesButNotARewards) {
    launchAtZone60();
    // Both kinds of message go to the same place and differ in their text and the flag, so the
    // flag alone decides which one is found.
    const auto sayOverTheBattle = [&](bool whileCovered) {
        battle().view().showMessage(
            {.position = {320, 320}, .text = whileCovered ? "reward" : "fight", .whileCovered = whileCovered});
    };
    sayOverTheBattle(false);
    advance(300);
    ASSERT_TRUE(findText("fight"));
    ui().gpuUI().showAchievements();
    advance(300);
    EXPECT_FALSE(findText("fight")) << "a message that was up when the screen came";

    // Now both are sent while the screen is already up, where the first message was sent before it
    // came.
    sayOverTheBattle(false);
    sayOverTheBattle(true);
    advance(300);
    EXPECT_FALSE(findText("fight"));
    EXPECT_TRUE(findText("reward"));
}

INSTANTIATE_TEST_SUITE_P(BothHeights, CoveredBattle, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return info.param == Device::Android ? "tall" : "short"; });

}  // namespace
}  // namespace ostrevan
