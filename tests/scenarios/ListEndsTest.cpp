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

/// The game as a list's story begins: a player one Transcend in, with Drell to spare and Tessarins, so that the
/// symbols list those too.
class ListsOnStage : public PlayedGame {
public:
    explicit ListsOnStage(Device device) : PlayedGame(device) {}

    void start() {
        launch();
        user().numWorldResets = 1;
        user().gold = BigNumber("1e40");
        user().heroSouls = BigNumber(100);
    }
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

/// One list, and how a player comes to see it long enough to scroll.
struct ListCase {
    const char* story;  ///< names the test
    const char* list;
    std::function<void(ListsOnStage&)> open;
    double rim = RIM;
};

const ListCase LIST_CASES[] = {
    {"HeroRows", "heroPanel",
     [](ListsOnStage& play) {
         play.hireHeroes(25);
         play.openTab(0);
     }},
    {"HeroRowsAndGildButton", "heroPanel",  // buying all upgrades is not offered yet
     [](ListsOnStage& play) {
         play.hireHeroes(25);
         play.user().heroCollection->getById(2).epicLevel = 1;
         play.openTab(0);
     }},
    {"HeroRowsAndBothLongButtons", "heroPanel",
     [](ListsOnStage& play) {
         play.hireHeroes(25);
         play.user().heroCollection->getById(2).epicLevel = 1;
         play.user().numWorldResets = 2;
         play.openTab(0);
     }},
    {"Skills", "skillPanel",
     [](ListsOnStage& play) {
         for (const Skill& skill : ActionBar::skills())
             play.user().unlockSkill(skill.id);
         play.openTab(1);
     }},
    {"Shop", "shopPanel",
     [](ListsOnStage& play) {
         play.user().rubies = 500;
         play.openTab(2);
     }},
    {"Cards", "ancientPanel",
     [](ListsOnStage& play) {
         UserData& user = play.user();
         user.heroSouls = BigNumber(1e9);
         for (const auto& [id, row] : StaticData::instance().rows<AncientRow>())
             if (!row.nonTranscendent && !user.ancients->has(id) && user.ancients->numAncients() < 6)
                 user.ancients->purchaseAncient(id);
         play.openTab(3);
     }},
    {"RosterAndHireButton", "mercenaryPanel",
     [](ListsOnStage& play) {
         while (play.user().mercenaries->getMercenaryCount() < 5)
             play.user().mercenaries->addRandomMercenary();
         play.openTab(4);
     }},
    {"FullRoster", "mercenaryPanel",  // which no hire button closes
     [](ListsOnStage& play) {
         while (play.user().mercenaries->getMercenaryCount() < Mercenaries::NUM_SLOTS)
             play.user().mercenaries->addRandomMercenary();
         play.openTab(4);
     }},
    {"JunkPile", "pile",  // the button under the pile closes it
     [](ListsOnStage& play) {
         play.game().console().processInput("additem 40");
         play.ui().gpuUI().showItems();
         play.advance(500);
     },
     SCREEN_MARGIN},
    {"Achievements", "achievementRows",
     [](ListsOnStage& play) {
         play.ui().gpuUI().showAchievements();
         play.advance(500);
     }},
    {"Statistics", "StatsScreenDisplay",
     [](ListsOnStage& play) {
         play.ui().popupManager().showStats();
         play.advance(500);
     }},
    {"Symbols", "symbolHelp",
     [](ListsOnStage& play) {
         play.ui().gpuUI().showSymbolHelp();
         play.advance(500);
     }},
    {"HeroInfo", "HeroInfoScreenDisplay",  // with the mouse on the desktop, over the gaps between the rows
     [](ListsOnStage& play) {
         play.ui().popupManager().showHeroInfo(1);
         play.advance(500);
     }},
};

void PrintTo(const ListCase& listCase, std::ostream* out) {
    *out << listCase.story;
}

std::string heightName(Device device) {
    return device == Device::Android ? "tall" : "short";
}

/// Each list dragged to its end, on both heights, each from a game of its own: its last row or button comes to rest
/// at the foot of what the list shows, just above the tab bar for a tab's list.
class ListEndsPlay : public testing::TestWithParam<std::tuple<ListCase, Device>>, public ListsOnStage {
public:
    ListEndsPlay() : ListsOnStage(std::get<Device>(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(EachList, ListEndsPlay,
                         testing::Combine(testing::ValuesIn(LIST_CASES),
                                          testing::Values(Device::Android, Device::Desktop)),
                         [](const auto& info) {
                             return std::string(std::get<ListCase>(info.param).story) + "_" +
                                    heightName(std::get<Device>(info.param));
                         });

TEST_P(ListEndsPlay, AListDraggedToItsEndShowsItsLastRowAtItsFoot) {
    const ListCase& shown = std::get<ListCase>(GetParam());
    start();
    shown.open(*this);
    const ListOnStage list = draggedToItsEnd(shown.list);
    ASSERT_TRUE(list.window);
    EXPECT_TRUE(list.scrolls()) << "too short to show its end";
    const double foot = list.shown.bottom();
    EXPECT_LE(list.contentBottom, foot + 1) << "its last rows stay out of sight";
    EXPECT_GE(list.shownBottom, foot - shown.rim) << "bare ground below its last row";
    saveShot("list_end_" + std::string(shown.story) + "_" + std::to_string(static_cast<int>(screenHeight())));
}

/// A list no longer than its window, dragged up and down, stays where it rested.
class ShortListPlay : public testing::TestWithParam<Device>, public ListsOnStage {
public:
    ShortListPlay() : ListsOnStage(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(BothHeights, ShortListPlay, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return heightName(info.param); });

TEST_P(ShortListPlay, AListNoLongerThanItsWindowStaysAtItsTop) {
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
