#include "app/SkarvinMain.h"
#include "core/data/StaticData.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Translate.h"
#include "framework/console/Console.h"
#include "layout/LayoutPlay.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/skills/ActionBar.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {
namespace {

class BattleLayout : public LayoutPlay {
protected:
    void SetUp() override { launchInLanguage(); }

    /// The battle, and each tab that the game offers now.
    std::vector<Moment> everyTab() {
        std::vector<Moment> moments{{"battle", [] {}}};
        for (int tab = 0; tab < 5; ++tab)
            if (const std::string name = "tab" + std::to_string(tab); findNode(name))
                moments.push_back({name, [this, name] { tapNode(name); }});
        return moments;
    }

    /// Kills the zone's last monster, which also earns the first achievement, and checks as the messages stand.
    void finishTheFirstZone(const std::string& moment) {
        tapMonsterUntil([&] { return user().highestFinishedZone >= 1; });
        for (const double after : {100.0, 600.0, 1400.0}) {
            advance(after);
            expectLegible(moment + "_" + std::to_string(static_cast<int>(after)));
        }
    }

    /// What the battle hears when a goal is reached.
    void earnAnAchievement() {
        user().gotAchievement.emit(*user().getStaticAchievements().front());
        advance(300);
    }

    /// A boss of zone 5 outlasts its timer.
    void letTheBossWin(const std::string& moment) {
        game().console().processInput("goto 5");
        advance(1000);
        // The timer runs out after half a minute, and the message stays up a while
        advance(31'000);
        expectLegible(moment);
    }
};

TEST_P(BattleLayout, EveryTabEarlyAndLate) {
    expectLegible(everyTab());
    arrangeLateGame();
    expectLegible(renamed(everyTab(), "late_"));
    expectLegible(scrolledToTheirEnds(renamed(everyTab(), "late_")));
}

/// Every adventurer hired at zone 100, the list dragged to its end, where the long buttons close it: first the gild
/// screen's alone, then with buying all upgrades, which the second Transcend offers.
TEST_P(BattleLayout, TheHeroesListAtItsEnd) {
    user().seeZone100Tip();
    game().console().processInput("goto 100");
    for (const auto& [uid, hero] : user().heroCollection->heroes) {
        hero->level = 150;
        hero->locked = false;
    }
    user().heroCollection->getById(2).epicLevel = 3;
    user().gold = BigNumber("1e40");
    user().numWorldResets = 1;
    user().attributes().recalculate();
    const auto openHeroes = [&] {
        if (findNode("heroPanel")) tapNode("panelCloseButton");
        advance(500);
        tapNode("tab0");
    };
    expectLegible(scrolledToTheirEnds({
        {"heroes_with_the_gild_button", openHeroes},
        {"heroes_with_both_long_buttons",
         [&] {
             user().numWorldResets = 2;
             openHeroes();
         }},
    }));
}

TEST_P(BattleLayout, MessagesThatComeAtOnceStandClear) {
    tapNode("tab0");
    finishTheFirstZone("zone_complete_heroes_open");
    tapNode("zone2");
    tapMonsterUntil([&] { return user().highestFinishedZone >= 2; });
    advance(3000);
    tapNode("panelCloseButton");
    tapNode("zone3");
    tapMonsterUntil([&] { return user().highestFinishedZone >= 3; });
    advance(200);
    expectLegible("zone_complete_panel_closed");
    letTheBossWin("times_up");
}

/// Behind the screens that switch the floaters off the battle says nothing; behind the others what it says lies on
/// none of their texts and buttons.
TEST_P(BattleLayout, MessagesBehindACoveringScreenLieOnNothingOfIt) {
    struct Cover {
        std::string name;
        std::function<void()> open;
        bool silencesTheBattle;
    };
    const std::vector<Cover> covers{
        {"options", [&] { popups().showOptions(); }, false},
        {"hero_info", [&] { popups().showHeroInfo(1); }, false},
        {"achievements", [&] { hud().showAchievements(); }, true},
        {"equipment", [&] { hud().showItems(); }, true},
        {"gilds", [&] { hud().showGildScreen(); }, true},
        {"symbols", [&] { hud().showSymbolHelp(); }, true},
    };
    for (const Cover& cover : covers) {
        cover.open();
        advance(1000);
        letTheBossWin("times_up_behind_" + cover.name);
        if (cover.silencesTheBattle) {
            EXPECT_FALSE(findText(_("Time's Up!"))) << cover.name;
        }
        earnAnAchievement();
        expectLegible("achievement_behind_" + cover.name);
        closeAll();
    }
}

TEST_P(BattleLayout, TheModeToggleExplainsItself) {
    user().highestFinishedZonePersist = 10;
    advance(500);
    tapNode("progressionButton");
    advance(300);
    expectLegible(user().progressMode ? "progression_mode_tooltip" : "farm_mode_tooltip");
    tapNode("progressionButton");
    advance(300);
    expectLegible(user().progressMode ? "progression_mode_tooltip" : "farm_mode_tooltip");
}

LAYOUT_CASES(BattleLayout);

}  // namespace
}  // namespace ostrevan
