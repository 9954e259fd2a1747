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
#include "platform/scene/text/TextField.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/mercenaries/MercenaryEntry.h"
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

    /// The messages up over the battle, each with where it is drawn: a message where its letters are, a quip's
    /// balloon whole, with its tail.
    std::vector<std::pair<std::string, Rect>> messagesUp() {
        std::vector<std::pair<std::string, Rect>> found;
        for (const NodePtr& shown : ui().battleUI().effectsCanvas()->children()) {
            const auto sprite = std::dynamic_pointer_cast<Sprite>(shown);
            if (!sprite) continue;
            if (const auto field = sprite->find<TextField>("message"))
                found.emplace_back(field->text(), field->globalMatrix().apply(field->textBounds()));
            else if (const auto quip = sprite->find<TextField>("quipText"))
                found.emplace_back(quip->text(), sprite->globalBounds());
        }
        return found;
    }

    /// No message lies on the monster's life bar, its wings included, or on the rim of the open panel: they are
    /// what the player watches, though they hold no text.
    void expectClearOfTheLifeBarAndTheRim(const std::string& moment, std::size_t expectedMessages) {
        const std::vector<std::pair<std::string, Rect>> shown = messagesUp();
        EXPECT_EQ(shown.size(), expectedMessages) << moment;
        const NodePtr lifeBar = findNode("monsterLifeBar");
        ASSERT_TRUE(lifeBar) << moment;
        const std::pair<std::string, Rect> watched[]{{"the life bar", lifeBar->globalBounds()},
                                                     {"the panel's rim", BattleGeometry::panelRim()}};
        for (const auto& [text, area] : shown)
            for (const auto& [name, other] : watched)
                EXPECT_FALSE(area.intersection(other).width > 0.5 && area.intersection(other).height > 0.5)
                    << moment << ": \"" << text << "\" lies on " << name;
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
        {"heroes_with_the_gild_button", "gildedButton",
         [&] {
             user().numWorldResets = 1;  // again, when it is brought about after the next moment
             openHeroes();
         }},
        {"heroes_with_both_long_buttons", "buyAllButton",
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

/// A mercenary is hired while the new one introduces itself and a goal is reached: three messages where an open
/// panel leaves the monster little room, which at 853 is none between its life bar and the panel.
TEST_P(BattleLayout, MessagesBesideTheMonstersLifeBar) {
    user().numWorldResets = 1;                // the mercenaries are offered
    user().highestFinishedZonePersist = 150;  // and the clan banner shows
    user().rubies = 1000;
    advance(6000);  // the goals that this reaches are announced and gone
    tapNode("tab4");
    advance(500);  // the free recruit says who they are
    ASSERT_TRUE(findNode(MercenaryEntry::QUIP_NAME));

    tapNode("hireButton");
    tapText(_("Yes"));
    earnAnAchievement();
    expectLegible("hired_as_an_achievement_is_earned", std::string(MercenaryEntry::QUIP_NAME));
    expectClearOfTheLifeBarAndTheRim("hired_as_an_achievement_is_earned", 3);
}

LAYOUT_CASES(BattleLayout);

}  // namespace
}  // namespace ostrevan
