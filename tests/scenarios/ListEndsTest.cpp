#include "support/game/ListEnds.h"
#include "app/SkarvinMain.h"
#include "core/data/StaticData.h"
#include "core/numbers/BigNumber.h"
#include "framework/console/Console.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/mercenaries/Mercenary.h"
#include "models/skills/ActionBar.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <functional>
#include <string>

namespace ostrevan {
namespace {

/// The foot of a list's window may keep a rim of its frame below the last row.
constexpr double RIM = 12;
/// A list whose window reaches the screen's foot keeps a margin under its last button there.
constexpr double SCREEN_MARGIN = 16;

/// Each list dragged to its end, on both heights: its last row or button comes to rest at the foot of what the list
/// shows, just above the tab bar for a tab's list, and a list no longer than its window stays where it is.
class ListEndsPlay : public testing::TestWithParam<Device>, public PlayedGame {
public:
    ListEndsPlay() : PlayedGame(GetParam()) {}

    /// The first `count` heroes hired and unlocked, so that the heroes tab lists them and the next one.
    void hireHeroes(int count) {
        for (const auto& [uid, hero] : user().heroCollection->heroes)
            if (hero->id <= count) {
                hero->level = 10;
                hero->locked = false;
            }
    }
    void openTab(int tab) {
        advance(1000);  // the tab bar offers its tabs as it refreshes
        tapNode("tab" + std::to_string(tab));
        advance(1500);  // the slide, the first refresh and the rows that it lists
    }

    /// The one list on the stage whose name holds `name`, once dragged to its end.
    ListOnStage draggedToItsEnd(std::string_view name) {
        const auto named = [&] {
            for (ListOnStage& list : listsOnStage(stage(), {"mainPanel"}))
                if (list.name.find(name) != std::string::npos) return std::optional(std::move(list));
            return std::optional<ListOnStage>();
        };
        const auto list = named();
        if (!list) {
            ADD_FAILURE() << "no list named " << name << " on the stage";
            return {};
        }
        dragToItsEnd(*this, *list);
        return named().value_or(ListOnStage{});
    }
};

INSTANTIATE_TEST_SUITE_P(BothHeights, ListEndsPlay, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return info.param == Device::Android ? "tall" : "short"; });

TEST_P(ListEndsPlay, AListDraggedToItsEndShowsItsLastRowAtItsFoot) {
    struct Case {
        const char* list;
        std::function<void()> open;
        double rim = RIM;
    };
    const std::vector<Case> cases{
        {"heroPanel",  // the tab's rows alone
         [&] {
             hireHeroes(25);
             openTab(0);
         }},
        {"heroPanel",  // the gild screen's button closes the list, and buying all upgrades is not offered yet
         [&] {
             user().heroCollection->getById(2).epicLevel = 1;
             openTab(0);
         }},
        {"heroPanel",  // both long buttons
         [&] {
             user().numWorldResets = 2;
             openTab(0);
         }},
        {"skillPanel",
         [&] {
             for (const Skill& skill : ActionBar::skills())
                 user().unlockSkill(skill.id);
             openTab(1);
         }},
        {"shopPanel",
         [&] {
             user().rubies = 500;
             openTab(2);
         }},
        {"ancientPanel",
         [&] {
             user().heroSouls = BigNumber(1e9);
             for (const auto& [id, row] : StaticData::instance().rows<AncientRow>())
                 if (!row.nonTranscendent && !user().ancients->has(id) && user().ancients->numAncients() < 6)
                     user().ancients->purchaseAncient(id);
             openTab(3);
         }},
        {"mercenaryPanel",  // the hire button closes the roster
         [&] {
             while (user().mercenaries->getMercenaryCount() < 5)
                 user().mercenaries->addRandomMercenary();
             openTab(4);
         }},
        {"mercenaryPanel",  // a full roster, which no hire button closes
         [&] {
             while (user().mercenaries->getMercenaryCount() < Mercenaries::NUM_SLOTS)
                 user().mercenaries->addRandomMercenary();
             openTab(4);
         }},
        {"pile",  // the button under the pile closes it
         [&] {
             game().console().processInput("additem 40");
             ui().gpuUI().showItems();
             advance(500);
         },
         SCREEN_MARGIN},
        {"achievementRows",
         [&] {
             ui().gpuUI().showAchievements();
             advance(500);
         }},
        {"StatsScreenDisplay",
         [&] {
             ui().popupManager().showStats();
             advance(500);
         }},
        {"symbolHelp",
         [&] {
             ui().gpuUI().showSymbolHelp();
             advance(500);
         }},
        {"HeroInfoScreenDisplay",  // with the mouse on the desktop, over the gaps between the rows
         [&] {
             ui().popupManager().showHeroInfo(1);
             advance(500);
         }},
    };
    launch();
    user().numWorldResets = 1;
    user().gold = BigNumber("1e40");
    user().heroSouls = BigNumber(100);  // and so the symbols list the Tessarins too
    for (const Case& shown : cases) {
        shown.open();
        const ListOnStage list = draggedToItsEnd(shown.list);
        ASSERT_TRUE(list.window) << shown.list;
        EXPECT_TRUE(list.scrolls()) << shown.list << ": too short to show its end";
        const double foot = list.shown.bottom();
        EXPECT_LE(list.contentBottom, foot + 1) << shown.list << ": its last rows stay out of sight";
        EXPECT_GE(list.shownBottom, foot - shown.rim) << shown.list << ": bare ground below its last row";
        saveShot("list_end_" + std::string(shown.list) + "_" + std::to_string(static_cast<int>(screenHeight())));
        ui().popupManager().clear();
        ui().gpuUI().clearPopups();
        if (findNode("panelCloseButton")) tapNode("panelCloseButton");
        advance(1000);
    }
}

TEST_P(ListEndsPlay, AListNoLongerThanItsWindowStaysAtItsTop) {
    launch();
    hireHeroes(screenHeight() > 900 ? 2 : 1);  // the rows and the next hero's, a little shorter than the window
    openTab(0);
    const NodePtr first = findNode("hero1");
    ASSERT_TRUE(first);
    const double top = first->globalBounds().y;
    const ListOnStage list = draggedToItsEnd("heroPanel");
    EXPECT_FALSE(list.scrolls());
    EXPECT_EQ(first->globalBounds().y, top);
}

}  // namespace
}  // namespace ostrevan
