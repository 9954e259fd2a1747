#include "app/SkarvinMain.h"
#include "core/data/StaticData.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Translate.h"
#include "framework/console/Console.h"
#include "layout/LayoutPlay.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/skills/ActionBar.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <array>

namespace ostrevan {
namespace {

class BattleLayout : public LayoutPlay {
protected:
    void SetUp() override { launchInLanguage(); }

    /// The battle, and each tab that the game offers now.
    std::vector<Moment> everyTab() {
        static constexpr std::array PANELS{"heroPanel", "skillPanel", "shopPanel", "ancientPanel", "mercenaryPanel"};
        std::vector<Moment> moments{{"battle", "monsterName", [] {}}};
        for (std::size_t tab = 0; tab < PANELS.size(); ++tab)
            if (const std::string name = "tab" + std::to_string(tab); findNode(name))
                moments.push_back({name, PANELS[tab], [this, name] { tapNode(name); }});
        return moments;
    }

    /// Kills the zone's last monster, which also earns the first achievement, and checks as the messages stand.
    void finishTheFirstZone(const std::string& moment) {
        tapMonsterUntil([&] { return user().highestFinishedZone >= 1; });
        for (const double after : {100.0, 600.0, 1400.0}) {
            advance(after);
            expectLegible(moment + "_" + std::to_string(static_cast<int>(after)), "zoneMessage");
        }
    }

    /// What the battle hears when a goal is reached.
    void earnAnAchievement() {
        user().gotAchievement.emit(*user().getStaticAchievements().front());
        advance(300);
    }

    /// A boss of zone 5 outlasts its timer. The hint that this offers is a moment of its own: it would stand in
    /// front of what the battle and the screens over it show.
    void letTheBossWin(const std::string& moment, const std::string& shows) {
        user().persistentVars->showBossDefeatHelp = false;
        game().console().processInput("goto 5");
        advance(1000);
        // The timer runs out after half a minute, and the message stays up a while
        advance(31'000);
        expectLegible(moment, shows);
    }
};

TEST_P(BattleLayout, EveryTabEarlyAndLate) {
    expectLegible(everyTab());
    arrangeLateGame();
    expectLegible(renamed(everyTab(), "late_"));
    expectLegible(scrolledToTheirEnds(renamed(everyTab(), "late_")));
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
    expectLegible("zone_complete_panel_closed", "zoneMessage");
    letTheBossWin("times_up", _("Time's Up!"));
}

/// Behind the screens that switch the floaters off the battle says nothing; behind the others what it says lies on
/// none of their texts and buttons.
TEST_P(BattleLayout, MessagesBehindACoveringScreenLieOnNothingOfIt) {
    struct Cover {
        std::string name;
        std::string shows;
        std::function<void()> open;
        bool silencesTheBattle;
    };
    const std::vector<Cover> covers{
        {"options", _("Options"), [&] { popups().showOptions(); }, false},
        {"hero_info", "HeroInfoScreenDisplay", [&] { popups().showHeroInfo(1); }, false},
        {"achievements", "achievementScreen", [&] { hud().showAchievements(); }, true},
        {"equipment", "itemsScreen", [&] { hud().showItems(); }, true},
        {"gilds", "gildScreen", [&] { hud().showGildScreen(); }, true},
        {"symbols", "symbolHelp", [&] { hud().showSymbolHelp(); }, true},
    };
    for (const Cover& cover : covers) {
        cover.open();
        advance(1000);
        letTheBossWin("times_up_behind_" + cover.name, cover.shows);
        if (cover.silencesTheBattle) {
            EXPECT_FALSE(findText(_("Time's Up!"))) << cover.name;
        }
        earnAnAchievement();
        expectLegible("achievement_behind_" + cover.name, cover.shows);
        closeAll();
    }
}

TEST_P(BattleLayout, TheModeToggleExplainsItself) {
    user().highestFinishedZonePersist = 10;
    advance(500);
    for (const char* panel : {"", "_heroes_open"}) {
        if (*panel) {
            tapNode("tab0");
            advance(500);
        }
        for (int tap = 0; tap < 2; ++tap) {
            tapNode("progressionButton");
            advance(300);
            expectLegible((user().progressMode ? "progression_mode_tooltip" : "farm_mode_tooltip") + std::string(panel),
                          user().progressMode ? _("Progression Mode") : _("Farm Mode"));
        }
    }
}

LAYOUT_CASES(BattleLayout);

}  // namespace
}  // namespace ostrevan
