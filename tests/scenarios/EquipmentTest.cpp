/*
 * Plays the equipment screen, the chests that hand out items and the upgrade offer by tapping,
 * carrying and pressing keys, and compares the result with the player's own data. Slots 1 to 4 are
 * worn and raise the ancients' levels; from slot 5 on lies the pile, which can be salvaged to pay
 * for upgrades. Console commands such as additem set up the items, so the slot numbers used in a
 * test follow from how many were added. A restart builds the player's items anew, so what is to be
 * compared across one is copied out first.
 */
#include "app/SkarvinMain.h"
#include "framework/console/Console.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "models/UserData.h"
#include "models/ancients/Ancient.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/items/Items.h"
#include "platform/runtime/NumberText.h"
#include "platform/scene/Clip.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <set>
#include <string>

namespace ostrevan {

namespace {

// Serves both as the gtest suffix and as the end of each shot's file name, so the two devices do
// not overwrite each other's pictures.
std::string nameOf(Device device) {
    return device == Device::Android ? "tall" : "short";
}

/// The ancient that the bonus type's levels go to.
int ancientOf(int bonusType) {
    // Takes the first id from 1 to 40 whose type matches. Without a match the result is 0, which
    // lies outside the ids searched, so the caller can test for it.
    for (int id = 1; id <= 40; ++id)
        if (Ancient::bonusTypeOf(id) == bonusType) return id;
    return 0;
}

}  // namespace

/// Plays on both screen heights, for the layouts must fit each.
class EquipmentPlay : public testing::TestWithParam<Device>, public PlayedGame {
public:
    EquipmentPlay() : PlayedGame(GetParam()) {}

    void shot(const std::string& name) { saveShot("equipment_" + name + "_" + nameOf(GetParam())); }
    void run(const std::string& line) { game().console().processInput(line); }
    // Looked up at each call, so that it follows the user whom a restart brings; a reference kept
    // across one would not.
    Items& items() { return *user().items; }
    bool isOpen(std::string_view uid) { return ui().popupManager().getPopup(uid) != nullptr; }

    /// A player who has ascended once, with a bonus item waiting ahead.
    void launchAscended() {
        launch();
        // With these two values the bonus item waits in zone 99 or 101, as the first test checks.
        user().numWorldResets = 1;
        user().highestFinishedZonePersist = 150;
    }

    void openItems() {
        advance(300);  // the HUD offers its buttons every tenth frame
        tapNode("itemsButton");
        advance(100);
        ASSERT_TRUE(findNode("itemsScreen"));
    }

    // A function with a return value cannot use ASSERT, so a missing slot is recorded as a failure
    // and a default point is returned in place of dereferencing null.
    Point slotCentre(int slotId) {
        const NodePtr slot = findNode("slot" + std::to_string(slotId));
        EXPECT_TRUE(slot) << "slot " << slotId << " is not on screen";
        return slot ? centerOf(slot) : Point{};
    }

    /// Holds the item until it is picked up, carries it in steps and lets go.
    void carry(Point from, Point to) {
        press(from);
        advance(300);
        // Moves in ten equal steps with frames between them, so the scene follows the item along
        // the way. Dividing by 10.0 keeps the fraction, and the last step, 10 / 10.0 = 1, lands
        // exactly on the target. With from equal to to, the item is let go over its own slot.
        for (int step = 1; step <= 10; ++step) {
            moveTo(from + (to - from) * (step / 10.0));
            stepFrames();
        }
        release();
        stepFrames();
    }
};

INSTANTIATE_TEST_SUITE_P(BothHeights, EquipmentPlay, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(EquipmentPlay, TheBonusMonsterLeavesAChestWhoseItemRaisesAnAncientOnceWorn) {
    launchAscended();
    run("additem 4");  // the worn row is full, so what comes next goes to the pile
    const int zone = items().getBonusItemZone();
    ASSERT_TRUE(zone == 99 || zone == 101) << zone;
    run("goto " + std::to_string(zone));
    user().instaClickKill = true;

    tapMonsterUntil([&] { return isOpen("unpackItems"); }, 200);
    // Four worn items and the found one make five, which puts the find into slot 5, the first of
    // the pile.
    ASSERT_EQ(items().length(), 5);
    const std::shared_ptr<Item> found = items().getItemInSlot(5);
    ASSERT_TRUE(found);
    EXPECT_TRUE(findText("You've defeated a King Quibbet, and found a new Equipment! King Quibbets only spawn once "
                         "per Transcend."));
    EXPECT_FALSE(findNode("chest1")) << "one item, one chest";
    EXPECT_FALSE(findText("OKAY")) << "the popup closes only once the chest is open";
    shot("chest_shut");

    tapNode("chest0");
    EXPECT_FALSE(findNode("itemIcon0")) << "the chest opens before the item shows";
    advance(600);
    ASSERT_TRUE(findNode("itemIcon0"));
    tapNode("itemIcon0");
    EXPECT_TRUE(TooltipManager::instance().visible());
    shot("chest_open");
    tapText("OKAY");
    EXPECT_FALSE(isOpen("unpackItems"));
    EXPECT_TRUE(found->isNew) << "looking at a chest's item is not looking at it on the equipment screen";

    // The found item goes on in place of the worn one that gives its ancient least.
    const int bonusType = found->bonuses[0].type;
    const int ancientId = ancientOf(bonusType);
    ASSERT_NE(ancientId, 0);
    run("purchaseAncient " + std::to_string(ancientId));
    const Ancient& ancient = user().ancients->getAncient(ancientId);
    // Starts from slot 1 and lets a strictly lower value take over, so a tie keeps the earlier
    // slot. Replacing a stronger item instead could lower the ancient's total and fail the
    // comparison after the swap.
    int target = 1;
    for (int slot = 2; slot <= 4; ++slot)
        if (items().getItemInSlot(slot)->getAncientLevelsForBonusType(bonusType).lt(
                items().getItemInSlot(target)->getAncientLevelsForBonusType(bonusType)))
            target = slot;
    const std::shared_ptr<Item> replaced = items().getItemInSlot(target);
    // Copied before the swap, because ancient is a live reference and its value changes with what
    // is worn.
    const BigNumber levelsBefore = ancient.levelsFromItems();

    openItems();
    EXPECT_TRUE(findNode("newMark"));
    shot("screen");
    carry(slotCentre(5), slotCentre(target));
    // Compares pointers: the very same item has moved, not a copy of it.
    EXPECT_EQ(items().getItemInSlot(target), found);
    EXPECT_EQ(items().getItemInSlot(5), replaced) << "the two swap";
    EXPECT_TRUE(ancient.levelsFromItems().gt(levelsBefore));
    EXPECT_FALSE(findNode("carriedItem"));

    // An upgrade is offered by letting go where there is no other slot; without Kessarites it is refused.
    const Point worn = slotCentre(target);
    carry(worn, worn);
    ASSERT_TRUE(isOpen("relicUpgrade"));
    shot("upgrade_offer");
    const double levelBefore = found->level;
    // The offer opens whether or not the player can pay. The cost is checked after the Yes, and
    // the refusal must leave the level as it was.
    tapText("Yes");
    EXPECT_TRUE(isOpen("message")) << "not enough kessarites";
    EXPECT_EQ(found->level, levelBefore);
    tapText("Okay");
    EXPECT_TRUE(findNode("itemsScreen")->visible());
    EXPECT_FALSE(findNode("panelHolder")) << "the tab panel stays hidden under the screen";

    // Salvaging the pile pays for the upgrade.
    const double pileValue = items().getJunkPileSalvagePoints();
    tapNode("salvageButton");
    ASSERT_TRUE(isOpen("confirm"));
    tapText("Yes");
    EXPECT_EQ(items().salvageLength(), 0);
    // The pile was the one item that the swap had sent to slot 5, and the points started from
    // nothing, so the total equals the pile's value exactly.
    EXPECT_EQ(items().salvagePoints, pileValue);
    EXPECT_FALSE(findNode("salvageButton")) << "nothing is left to salvage";
    const auto shownPoints = std::dynamic_pointer_cast<TextField>(findNode("salvageCount"));
    ASSERT_TRUE(shownPoints);
    EXPECT_EQ(shownPoints->text(), numberToText(pileValue));

    const BigNumber levelsWorn = ancient.levelsFromItems();
    // Taken before the upgrade, so that the points left can be checked against the price the offer
    // asked: pileValue - cost.
    const double cost = found->getUpgradeData().upgradeCost;
    carry(slotCentre(target), slotCentre(target));
    tapText("Yes");
    EXPECT_EQ(found->level, levelBefore + found->getUpgradeData().levelsRaised);
    EXPECT_EQ(items().salvagePoints, pileValue - cost);
    EXPECT_TRUE(ancient.levelsFromItems().gt(levelsWorn));

    tapNode("closeButton");
    EXPECT_FALSE(findNode("itemsScreen"));
    // Level and uid are copied out, since the restart loads the items from the save and the old
    // pointer would say nothing about the loaded one.
    const double upgradedLevel = found->level;
    const int foundUid = found->uid;
    restart();
    ASSERT_TRUE(items().getItemInSlot(target));
    EXPECT_EQ(items().getItemInSlot(target)->uid, foundUid);
    EXPECT_EQ(items().getItemInSlot(target)->level, upgradedLevel);
    EXPECT_EQ(items().salvagePoints, pileValue - cost);
    // Five items less the one salvaged.
    EXPECT_EQ(items().length(), 4);
    EXPECT_EQ(items().getBonusItemZone(), Items::NO_ZONE) << "one bonus item per ascension";
}

TEST_P(EquipmentPlay, TimeAwayBringsTheBonusItemWithoutAChest) {
    launchAscended();
    // A hero far too strong for these zones, so that the time away carries the player past both
    // places where the bonus item may wait.
    Hero& strongest = user().heroCollection->getById(30);
    strongest.level = 1000;
    strongest.damageMultiplier = 1e12;
    // The hero's fields were written directly, so the totals that depend on them are recalculated
    // by hand.
    user().attributes().recalculate();
    goToBackground();
    quit();
    // 3,600,000 ms is one hour. The clock moves after the game has quit, so the whole hour counts
    // as time away.
    clock().advance(3'600'000);
    restartRuntime();
    launch();
    // 101 is the later of the two possible bonus zones, so going beyond it means that the item was
    // met whichever zone held it.
    ASSERT_GT(user().highestFinishedZone, 101);
    EXPECT_EQ(items().length(), 1) << "the bonus zone was passed while away";
    EXPECT_FALSE(isOpen("unpackItems")) << "what time away brings needs no chest";
    // Nothing else was added in this test, so the bonus item is the player's first and goes to
    // slot 1, still marked as new.
    EXPECT_TRUE(items().getItemInSlot(1)->isNew);
}

TEST_P(EquipmentPlay, TheShopBringsThreeItemsInChestsWhileTheScreenFollows) {
    launchAscended();
    run("additem 1");
    // Enough for two purchases and not for a third: 100 - 35 = 65, then 65 - 35 = 30, which is
    // below the price. The last tap on Get More depends on that shortage.
    user().rubies = 100;
    openItems();
    EXPECT_TRUE(findText("35")) << "the price shows beside the button";
    tapNode("getMoreButton");
    ASSERT_TRUE(findText("Spend 35 Voskites on Lost Property?"));
    tapText("Yes");
    ASSERT_TRUE(isOpen("unpackItems"));
    // One item from the console and three bought make four, so the new ones fill slots 2 to 4.
    EXPECT_EQ(items().length(), 4);
    EXPECT_EQ(user().rubies, 65);
    EXPECT_TRUE(findNode("slot4")) << "the screen behind shows the new items";
    EXPECT_TRUE(findNode("chest2"));
    shot("three_chests");

    // The chests open in any order; the buttons come with the last.
    tapNode("chest2");
    tapNode("chest0");
    advance(600);
    EXPECT_FALSE(findText("OKAY"));
    tapNode("chest0");  // an opened chest takes no more taps
    tapNode("chest1");
    advance(600);
    EXPECT_TRUE(findText("OKAY"));

    // From the chests, three more, with the screen behind following.
    tapText("Get More");
    tapText("Yes");
    ASSERT_TRUE(isOpen("unpackItems"));
    EXPECT_EQ(items().length(), 7);
    EXPECT_EQ(user().rubies, 30);
    EXPECT_TRUE(findNode("slot7")) << "the equipment screen shows what was bought";

    // Without the Voskites for more, the chests offer a way to get them.
    for (const char* chest : {"chest0", "chest1", "chest2"})
        tapNode(chest);
    advance(600);
    tapText("Get More");
    EXPECT_TRUE(isOpen("buyRubies"));
    EXPECT_EQ(items().length(), 7);
    // The key closes the shop and the equipment screen together, so the screen has to be opened
    // again for the next part.
    pressKey(Key::BACK);
    ASSERT_FALSE(findNode("itemsScreen"));
    openItems();
    // Seven items were there already, so the three new ones take slots 8 to 10.
    run("additem 3");
    runtime().dispatch([this] { ui().popupManager().showUnpackItems({items().getItemInSlot(8)}); });
    stepFrames();

    // The back key may close the chests while one is still opening.
    tapNode("chest0");
    pressKey(Key::BACK);
    // The opening needs no more than 600 ms, so by now its end has come with the popup already
    // closed. Whatever it still set off would have shown itself.
    advance(1000);
    EXPECT_FALSE(isOpen("unpackItems"));
    // The items belong to the player before the chests appear. The popup merely shows them, so
    // closing it early takes nothing away.
    EXPECT_EQ(items().length(), 10) << "closing early loses nothing";
    EXPECT_TRUE(items().getItemInSlot(8)->isNew);
    EXPECT_FALSE(findNode("itemsScreen")) << "the key reaches the screen as well";
}

TEST_P(EquipmentPlay, AnItemThatComesWhileTheScreenIsOpenShowsOnceItsChestCloses) {
    launchAscended();
    // Five items fill slots 1 to 5, so the sixth slot appears with the item that comes next.
    run("additem 5");
    openItems();
    ASSERT_FALSE(findNode("slot6"));
    runtime().dispatch([this] {
        items().addItem(items().getNextAscensionItem());  // the heroes have killed the bonus monster meanwhile
        // Slot 6 holds the item just added, so the two steps cannot change places.
        ui().popupManager().showUnpackItems({items().getItemInSlot(6)});
    });
    stepFrames();
    tapNode("chest0");
    advance(600);
    tapText("OKAY");
    EXPECT_TRUE(findNode("slot6"));
}

TEST_P(EquipmentPlay, AnItemThatTheConsoleAddsShowsOnTheOpenScreenAtOnce) {
    launchAscended();
    run("additem 4");
    openItems();
    ASSERT_FALSE(findNode("slot5"));
    run("additem 1");
    stepFrames();
    EXPECT_TRUE(findNode("slot5"));
    // Bringing in the new slot must not close the screen that shows it.
    EXPECT_TRUE(findNode("itemsScreen"));
}

TEST_P(EquipmentPlay, AnEmptySlotShowsAHollowUntilAnItemTakesIt) {
    launchAscended();
    run("additem 2");
    openItems();
    // Yields false as well when the slot or its hollow is missing, so that a test compares plain
    // answers and dereferences no null.
    const auto showsHollow = [&](int slotId) {
        const auto slot = std::dynamic_pointer_cast<Sprite>(findNode("slot" + std::to_string(slotId)));
        const NodePtr hollow = slot ? slot->childByName("emptySlot") : nullptr;
        return hollow && hollow->visible();
    };
    EXPECT_FALSE(showsHollow(1));
    EXPECT_TRUE(showsHollow(3));
    // Two items fill slots 1 and 2, so slot 4 is empty and its middle shows the hollow alone.
    const Point middle = slotCentre(4);
    const std::uint32_t pixel = screenshot().at(static_cast<int>(middle.x), static_cast<int>(middle.y));
    // Takes the lowest of the three colour bytes; the shift binds tighter than the mask. White,
    // 0xFFFFFF, gives 0xFF and fails, while 0xFFFFC0 gives 0xC0 and passes, so one darker channel
    // is enough.
    EXPECT_LT(std::min({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF}), 0xE0U)
        << "no blank white square: " << std::hex << pixel;
    shot("empty_slots");

    // Slot 3 is empty, so this is a move and not a swap: nothing comes back to slot 1.
    carry(slotCentre(1), slotCentre(3));
    EXPECT_TRUE(showsHollow(1)) << "the slot that the item left";
    EXPECT_FALSE(showsHollow(3));
}

TEST_P(EquipmentPlay, ACarriedItemLetGoOutsideTheWindowAsksForAnUpgradeAndTheBackKeyDropsIt) {
    launchAscended();
    run("additem 6");
    openItems();
    const std::shared_ptr<Item> carried = items().getItemInSlot(6);

    // The mouse leaves the window with the item and is released out there.
    press(slotCentre(6));
    advance(300);
    // The y axis points down, so -40 lies above the window's upper edge.
    moveTo({700, -40});
    stepFrames();
    release();
    stepFrames();
    EXPECT_TRUE(isOpen("relicUpgrade")) << "no slot took it";
    EXPECT_EQ(items().getItemInSlot(6), carried);
    tapText("No");

    // Between two slots that both overlap, the earlier one takes the item.
    const std::shared_ptr<Item> first = items().getItemInSlot(1);
    // The midpoint is equally far from both slots, so neither is favoured by position and their
    // order has to decide.
    carry(slotCentre(6), (slotCentre(1) + slotCentre(2)) * 0.5);
    EXPECT_EQ(items().getItemInSlot(1), carried);
    EXPECT_EQ(items().getItemInSlot(6), first);

    // The back key during a carry closes the screen with the item still in hand.
    press(slotCentre(6));
    advance(300);
    pressKey(Key::BACK);
    // The release arrives when the screen is already gone. It must neither put the item into a
    // slot nor bring up the upgrade offer.
    release();
    stepFrames();
    EXPECT_FALSE(findNode("itemsScreen"));
    EXPECT_EQ(items().getItemInSlot(6), first) << "nothing moves";
    EXPECT_FALSE(isOpen("relicUpgrade"));

    // With the offer open, the back key closes it and the screen, and answers nothing.
    items().salvagePoints = 100;
    openItems();
    // first has been in slot 6 since the swap above, so it is the item carried and offered next.
    const double level = first->level;
    carry(slotCentre(6), slotCentre(6));
    ASSERT_TRUE(isOpen("relicUpgrade"));
    pressKey(Key::BACK);
    stepFrames();
    EXPECT_FALSE(isOpen("relicUpgrade"));
    EXPECT_FALSE(findNode("itemsScreen"));
    EXPECT_EQ(first->level, level) << "nothing is upgraded";
    // With points in hand, an upgrade paid for by mistake would show as a change in this number.
    EXPECT_EQ(items().salvagePoints, 100);
}

TEST_P(EquipmentPlay, AFullPileOfFourBonusItemsScrollsToItsLastButton) {
    launchAscended();
    user().highestFinishedZone = 400;  // items of level 16, most with four bonuses
    run("additem 40");
    openItems();
    shot("full_pile");

    const NodePtr button = findNode("getMoreButton");
    ASSERT_TRUE(button);
    // A fling glides on after the finger lifts, so each one gets 1500 ms to come to rest before
    // the next drag begins.
    for (int fling = 0; fling < 4; ++fling) {
        drag({320, screenHeight() - 150}, {320, 300}, 300);
        advance(1500);
    }
    // The lower edge must fall within the last 60 units of the screen. Further down the button
    // would be cut off; further up the pile would have scrolled past its end.
    const double bottom = button->globalBounds().bottom();
    EXPECT_LT(bottom, screenHeight()) << "the last button shows whole";
    EXPECT_GT(bottom, screenHeight() - 60) << "and the pile has scrolled to its end";
    shot("full_pile_end");

    // The last of the forty slots, tapped while the list is scrolled, so the tap has to find it
    // where it is now drawn.
    tapNode("slot40");
    EXPECT_TRUE(TooltipManager::instance().visible());
    shot("tooltip");
}

TEST_P(EquipmentPlay, ThePriceOfThreeItemsSitsOnItsButtonInEveryLanguage) {
    launchAscended();
    run("additem 6");
    for (const std::string language : {"en", "testlang"}) {
        if (language != "en") restartIn(language);
        openItems();
        const auto button = std::dynamic_pointer_cast<Sprite>(findNode("getMoreButton"));
        const NodePtr price = findNode("itemsPrice");
        ASSERT_TRUE(button && price);
        // Relies on the order of the button's children: the face comes first and the label last.
        // Adding a child at either end changes what is measured here.
        const Rect face = button->children().front()->globalBounds();
        const auto label = std::dynamic_pointer_cast<TextField>(button->children().back());
        ASSERT_TRUE(label);
        // The price's parent holds the gem along with the amount, so the checks cover both and not
        // just the number.
        const Rect gemAndAmount = price->parent()->globalBounds();
        // Two opposite corners inside the face mean that the whole rectangle is. The 1 is taken
        // off to reach the last pixel covered: from x 10 with width 20, right() is 30 and that
        // pixel is 29.
        EXPECT_TRUE(face.contains({gemAndAmount.x, gemAndAmount.y}) &&
                    face.contains({gemAndAmount.right() - 1, gemAndAmount.bottom() - 1}))
            << language << ": the price lies on the button";
        EXPECT_NEAR(gemAndAmount.center().y, label->globalBounds().center().y, 1)
            << language << ": on the label's line";
        // These bounds are in the label's own coordinates, so the label's x on screen is added
        // below. The words are measured and not the field, which may be wider than its text.
        const Rect words = label->textBounds();
        EXPECT_LT(label->globalBounds().x + words.right(), gemAndAmount.x) << language << ": after the label";
        shot("get_three_" + language);
        tapNode("closeButton");
        advance(300);
    }
}

TEST_P(EquipmentPlay, AShutChestStaysShutUnderThePointerAndIdlesFromAnyFrame) {
    launchAscended();
    // A set drops repeats and keeps its numbers sorted, so its size counts the different frames,
    // and its two ends are the lowest and the highest seen.
    std::set<int> firstFrames;
    // If the first frame is drawn evenly from 14, a given one is missed in all 300 openings with a
    // chance of (13/14)^300, about 2 in 10 billion, so the checks at the end can demand every
    // frame.
    for (int opening = 0; opening < 300; ++opening) {
        // Buys directly from the user, without the screen and its confirmation, and hands the
        // three items to the popup.
        ui().popupManager().showUnpackItems(user().purchaseThreeItems());
        const auto chest = std::dynamic_pointer_cast<Clip>(findNode("chest1"));
        ASSERT_TRUE(chest);
        const auto idle = chest->child<Clip>("idle");
        // The clip may be longer than 14 frames; the checks below expect it to start within the
        // first 14 all the same.
        ASSERT_GE(idle->totalFrames(), 14);
        firstFrames.insert(idle->currentFrame());
        if (opening == 0) expectShutUntilTapped(chest, "equipment_chest_under_pointer_" + nameOf(GetParam()));
        pressKey(Key::BACK);
        // Empties the pile in each round, or 300 openings of three items would heap up 900.
        user().items->salvageAllJunk();
    }
    EXPECT_EQ(*firstFrames.begin(), 1);
    EXPECT_EQ(*firstFrames.rbegin(), 14) << "the last frame too";
    // Fourteen different whole numbers with 1 as the lowest and 14 as the highest leave no gap, so
    // each frame in between has come up too.
    EXPECT_EQ(firstFrames.size(), 14u);
}

}  // namespace ostrevan
