#include "app/SkarvinMain.h"
#include "core/data/StaticData.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Translate.h"
#include "framework/console/Console.h"
#include "framework/ui/ScreenMetrics.h"
#include "layout/LayoutPlay.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Ancient.h"
#include "models/ancients/Ancients.h"
#include "models/items/Item.h"
#include "models/items/ItemBonusType.h"
#include "models/items/ItemImage.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/mercenaries/Mercenary.h"
#include "models/mercenaries/Quests.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/text/TextField.h"
#include "ui/TooltipManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace ostrevan {
namespace {

constexpr double LIVES_LONG = 10 * 24 * 3600;  // seconds: no mercenary falls during a test

/// After the first ascension, where equipment, mercenaries and the summons are all offered.
class EquipmentLayout : public LayoutPlay {
protected:
    /// Each text of the tooltip as it is drawn: its words, their size and where they stand.
    std::string tooltipAsDrawn() {
        std::string drawn;
        std::function<void(const NodePtr&)> read = [&](const NodePtr& node) {
            if (!node->isShown()) return;
            if (const auto text = std::dynamic_pointer_cast<TextField>(node)) {
                const Rect at = text->globalBounds();
                drawn += fmt::format("\"{}\" {:.1f} at {:.0f},{:.0f} {:.0f}x{:.0f}\n", text->text(),
                                     text->shownFontSize(), at.x, at.y, at.width, at.height);
            } else if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node)) {
                for (const NodePtr& child : sprite->children())
                    read(child);
            }
        };
        const NodePtr tooltip = findNode("overlay_tooltip");
        EXPECT_TRUE(tooltip) << "no tooltip is shown";
        if (tooltip) read(tooltip);
        return drawn;
    }
    /// The tooltip's body at the size that its layout gives it, under a name that takes one line. (The name itself may
    /// shrink to its width.)
    void expectTooltipAtFullSize() {
        const ClipPtr shown = TooltipManager::instance().display();
        EXPECT_EQ(shown->find<TextField>("body")->shownFontSize(),
                  Layout::create("TooltipDisplay")->find<TextField>("body")->format().size)
            << "the tooltip's body is shrunk";
        EXPECT_EQ(shown->find<TextField>("header")->numLines(), 1) << "the item's name takes more than its line";
    }

    void SetUp() override {
        launchInLanguage();
        user().numWorldResets = 1;
        user().highestFinishedZonePersist = 150;
        user().rubies = 1000;
        user().heroSouls = BigNumber("3.3e8");
        // The goals that this reaches are announced over the battle; the battle's own checks look at that.
        advance(6000);
    }

    void run(const std::string& line) { game().console().processInput(line); }
    Items& items() { return *user().items; }

    /// Every worn slot and a long pile full, the first of each with the longest item of the level.
    void fillEverySlot() {
        user().highestFinishedZone = 400;  // items of level 16, most with four bonuses
        run("additem 40");
        for (const int slot : {1, items().equipmentSlots + 1})
            items().moveItem(items().addItem(longestItem(16)), slot);
        user().attributes().recalculate();
    }

    /// The item of the most bonus lines that the game rolls, and of the longest texts: four bonuses of a point each
    /// (or of `level` points between them), found by measuring every bonus that can roll in the tooltip, and the name
    /// that stands widest in its header.
    std::shared_ptr<Item> longestItem(double level = 4) {
        TooltipManager& tooltip = TooltipManager::instance();
        const auto tooltipOf = [&](Item& item) {
            const TooltipText text = item.getTooltip();
            tooltip.showTooltip(text.header, text.body);
            return tooltip.display();
        };
        const auto header = [&] { return tooltip.display()->find<TextField>("header"); };
        const auto itemWith = [&](std::vector<int> types, int image) {
            const auto item = std::make_shared<Item>();
            item->imageId = image;
            item->type = ItemImage(image).itemType();
            item->rarity = ItemImage(image).maxRarity();
            item->level = level;
            for (std::size_t position = 0; position < types.size(); ++position) {
                const double points = position == 0 ? level - static_cast<double>(types.size() - 1) : 1;
                item->bonuses[position] = {.type = types[position], .levels = 0, .points = points};
            }
            item->recalculateStats();
            return item;
        };

        // The bonuses that a new item can roll, the tallest in the tooltip first, and of those the widest.
        std::vector<std::tuple<double, double, int>> bonuses;
        for (const auto& [type, row] : StaticData::instance().rows<ItemBonusTypeRow>()) {
            if (Ancient(row.ancientId).nonTranscendent()) continue;
            const auto item = itemWith({type}, 1);
            const NodePtr box = tooltipOf(*item);
            bonuses.emplace_back(box->height(), tooltip.display()->find<TextField>("body")->textWidth(), type);
        }
        std::ranges::sort(bonuses, std::greater{});
        std::vector<int> types;
        for (std::size_t i = 0; i < 4 && i < bonuses.size(); ++i)
            types.push_back(std::get<2>(bonuses[i]));

        // Of those four, the one that names the item, with the gear's noun, that makes the widest header.
        std::shared_ptr<Item> widest;
        double widestHeader = 0;
        for (std::size_t first = 0; first < types.size(); ++first) {
            std::vector<int> order = types;
            std::swap(order[0], order[first]);
            for (const auto& [image, row] : StaticData::instance().rows<ItemImageRow>()) {
                const auto item = itemWith(order, image);
                tooltipOf(*item);
                if (const double width = header()->textWidth(); width > widestHeader) {
                    widestHeader = width;
                    widest = item;
                }
            }
        }
        tooltip.hide();
        widest->generateName();
        return widest;
    }

    /// The card that can be summoned whose tooltip is tallest, measured with its name and its effect now and at the
    /// next level, as the tooltip tells them.
    int longestCard() {
        TooltipManager& tooltip = TooltipManager::instance();
        std::pair<double, double> most{0, 0};
        int longest = 0;
        for (const auto& [id, row] : StaticData::instance().rows<AncientRow>()) {
            if (row.nonTranscendent) continue;
            Ancient card(id);
            card.level = 1;
            tooltip.showTooltip(card.name(),
                                card.getProcessedEffectDescription() + "\n\n" + card.getNextLevelEffectDescription());
            if (const std::pair room{tooltip.display()->height(), card.getProcessedEffectDescription().size() * 1.0};
                room > most) {
                most = room;
                longest = id;
            }
        }
        tooltip.hide();
        return longest;
    }

    Point slotCentre(int slotId) {
        const NodePtr slot = findNode("slot" + std::to_string(slotId));
        EXPECT_TRUE(slot) << "slot " << slotId << " is not on screen";
        return slot ? centerOf(slot) : Point{};
    }
    /// Holds the item until it is picked up and lets it go where it was, which offers its upgrade.
    void holdAndLetGo(int slotId) {
        const Point place = slotCentre(slotId);
        press(place);
        advance(300);
        moveTo(place + Point{2, 2});
        stepFrames();
        release();
        stepFrames();
    }

    Mercenaries& roster() { return *user().mercenaries; }
    NodePtr rowPart(int slot, std::string_view part) {
        const auto row = std::dynamic_pointer_cast<Sprite>(findNode("mercenary" + std::to_string(slot)));
        const NodePtr found = row ? row->find<Node>(part) : nullptr;
        return found && found->visible() ? found : nullptr;
    }
    void openMercenaries() {
        if (findNode("mercenaryPanel")) tapNode("panelCloseButton");
        advance(500);
        tapNode("tab4");
        advance(500);  // the slide, and the first refresh
        ASSERT_TRUE(findNode("mercenaryPanel"));
    }
    /// Five mercenaries who outlive the test, in rows built anew.
    void hireFive() {
        openMercenaries();
        while (roster().getMercenaryCount() < 5)
            roster().addRandomMercenary();
        for (const auto& [slot, mercenary] : roster().mercenaries)
            mercenary->timeToDie = LIVES_LONG;
        openMercenaries();
    }
    /// An hour's quest begun an hour ago, which the mercenary came through or fell in a fifth of the way.
    void sendOnQuest(Mercenary& mercenary, bool survives) {
        if (!survives) mercenary.timeToDie = 720;
        mercenary.startQuest(RewardType::Rubies, 3, 0, 3600, 1);
        mercenary.lastQuestStartTime -= 3'601'000;
    }
};

TEST_P(EquipmentLayout, TheEquipmentScreenEmptyAndFull) {
    expectLegible({{"equipment_empty", "itemsScreen", [&] { hud().showItems(); }}});

    // Beside its price, the label of the purchase has the room of its button, and needs no shrinking for it.
    hud().showItems();
    advance(300);
    const auto getMore = std::dynamic_pointer_cast<Sprite>(findNode("getMoreButton"));
    ASSERT_TRUE(getMore);
    TextFieldPtr label;
    for (const NodePtr& part : getMore->children())
        if (const auto text = std::dynamic_pointer_cast<TextField>(part)) label = text;
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->isShrunk()) << label->text() << " shrunk to " << label->shownFontSize();
    closeAll();

    // Four worn and one in the pile, of the longest tooltip that an item of its level can have, which reaches down to
    // the pile's buttons. It shows the same every time, whole and at its full size.
    run("additem 4");
    items().addItem(longestItem());
    const auto tapThePile = [&] {
        hud().showItems();
        advance(300);
        tapNode("slot" + std::to_string(items().equipmentSlots + 1));
    };
    std::vector<std::string> openings;
    expectLegible({
        {"equipment_one_in_the_pile_tooltip", "overlay_tooltip",
         [&] {
             tapThePile();
             advance(300);
             expectTooltipAtFullSize();
             openings.push_back(tooltipAsDrawn());
         }},
        {"equipment_one_in_the_pile_tooltip_again", "overlay_tooltip",
         [&] {
             tapThePile();
             advance(300);
             // Its press hides the tooltip, and its release shows it again.
             tapNode("slot" + std::to_string(items().equipmentSlots + 1));
             advance(300);
             openings.push_back(tooltipAsDrawn());
         }},
    });
    ASSERT_GE(openings.size(), 2U);  // the presses of each moment bring it about again
    EXPECT_EQ(openings[0], openings[1]) << "the second opening draws the tooltip otherwise";

    fillEverySlot();
    const int pileSlot = items().equipmentSlots + 1;
    expectLegible({
        {"equipment_full", "itemsScreen", [&] { hud().showItems(); }},
        {"equipment_worn_tooltip", "overlay_tooltip",
         [&] {
             hud().showItems();
             advance(300);
             tapNode("slot1");
         }},
        {"equipment_pile_tooltip", "overlay_tooltip",
         [&] {
             hud().showItems();
             advance(300);
             tapNode("slot" + std::to_string(pileSlot));
         }},
        {"relic_upgrade", "currentStats",
         [&] {
             hud().showItems();
             advance(300);
             holdAndLetGo(1);
         }},
        {"salvage_question", _("Yes"),
         [&] {
             hud().showItems();
             advance(300);
             dragListsToTheirEnds(*this);  // the button closes the pile
             tapNode("salvageButton");
         }},
    });
    expectLegible(scrolledToTheirEnds({{"equipment_full", "getMoreButton", [&] { hud().showItems(); }}}));
}

TEST_P(EquipmentLayout, TheChestsAndTheSummons) {
    const auto openChests = [&] {
        // The first of them the longest item of its level, whose tooltip the moment shows.
        std::vector<std::shared_ptr<Item>> bought = user().purchaseThreeItems();
        bought.front() = longestItem(bought.front()->level);
        items().addItem(bought.front());
        popups().showUnpackItems(bought);
        advance(300);
        for (const char* chest : {"chest0", "chest1", "chest2"})
            tapNode(chest);
        advance(600);
    };
    expectLegible({
        {"chests_shut", _("Tap to open!"), [&] { popups().showUnpackItems(user().purchaseThreeItems()); }},
        {"chests_open", "itemIcon0", openChests},
        {"chest_item_tooltip", "overlay_tooltip",
         [&] {
             openChests();
             tapNode("itemIcon0");
         }},
    });

    const auto tapCard = [&](bool isLast) {
        popups().showAncientChoice();
        advance(300);
        std::vector<int> ids;
        for (const auto& [id, ancient] : user().ancients->getAncientsToChooseFrom())
            if (findNode("card" + std::to_string(id))) ids.push_back(id);
        ASSERT_FALSE(ids.empty()) << "no card to summon";
        tapNode("card" + std::to_string(isLast ? ids.back() : ids.front()));
    };
    expectLegible({
        {"summon", "AncientChoiceScreenDisplay", [&] { popups().showAncientChoice(); }},
        {"summon_first_card", "acceptCost", [&] { tapCard(false); }},
        {"summon_last_card", "acceptCost", [&] { tapCard(true); }},
    });
}

TEST_P(EquipmentLayout, TheMercenariesWithAQuipShowing) {
    hireFive();
    expectLegible("mercenaries", "mercenaryPanel");

    // The first and the last row in view, clear of the tab bar.
    std::map<double, int> inView;
    for (const auto& [slot, mercenary] : roster().mercenaries)
        if (const NodePtr button = rowPart(slot, "questButton"); button && centerOf(button).y < screenHeight() - 100)
            inView[centerOf(button).y] = slot;
    ASSERT_GE(inView.size(), 2u);
    for (const auto& [where, slot] : {std::pair{"first", inView.begin()->second}, {"last", inView.rbegin()->second}}) {
        tap(rowPart(slot, "questButton"));
        advance(600);
        ASSERT_TRUE(findNode("quest1")) << "no quest offered";
        expectLegible(std::string("quest_choice_") + where, "quest1");
        tapNode("quest1");
        advance(300);
        expectLegible(std::string("quest_choice_picked_") + where, _("Accept"));
        tapText(_("Accept"));
        advance(300);
        expectLegible(std::string("quip_on_the_") + where + "_row", "quipText");
        advance(3500);  // the quip fades
    }
    expectLegible(scrolledToTheirEnds({{"mercenaries", "mercenaryPanel", [&] { openMercenaries(); }}}));
}

TEST_P(EquipmentLayout, TheTooltipsOfTheRowsAndOfTheJunkPile) {
    const int card = longestCard();
    user().ancients->purchaseAncient(card);
    hireFive();
    const int firstMercenary = roster().mercenaries.begin()->first;
    user().persistentVars->showItemHelp = true;
    expectLegible({
        {"card_tooltip", "overlay_tooltip",
         [&] {
             tapNode("tab3");
             advance(500);
             // The card's portrait, clear of its button
             const NodePtr row = findNode("ancient" + std::to_string(card));
             ASSERT_TRUE(row) << "no row of the card";
             tap(row->globalMatrix().apply(Point{58, 66}));
         }},
        {"mercenary_tooltip", "overlay_tooltip",
         [&] {
             openMercenaries();
             tap(rowPart(firstMercenary, "name"));
         }},
        {"junk_pile_help", "overlay_tooltip",
         [&] {
             hud().showItems();
             advance(300);
             tapNode("itemHelp");
         }},
    });
}

TEST_P(EquipmentLayout, TheMercenariesBackFromTheirQuests) {
    hireFive();
    std::vector<std::shared_ptr<Mercenary>> hired;
    for (const auto& [slot, mercenary] : roster().mercenaries)
        hired.push_back(mercenary);
    const auto& [back, lucky, lost, fallen] = std::tie(hired[0], hired[1], hired[2], hired[3]);
    sendOnQuest(*back, true);
    for (const auto& dead : {lucky, lost, fallen})
        sendOnQuest(*dead, false);
    lucky->statId = Mercenary::BONUS_LIVES;
    lucky->bonusLives = 2;
    lost->bonusLives = fallen->bonusLives = 0;
    user().rubies = 1000;
    openMercenaries();
    expectLegible("mercenaries_back_and_fallen", "mercenaryPanel");

    // Each row with the message of what was done, and as it stands once that has gone.
    const auto answer = [&](const std::string& moment, int slot, const char* button, const char* reply) {
        NodePtr tapped = rowPart(slot, button);
        ASSERT_TRUE(tapped) << "no " << button << " on row " << slot;
        if (centerOf(tapped).y > screenHeight() - 100) {  // under the tab bar
            dragListsToTheirEnds(*this);
            tapped = rowPart(slot, button);
            ASSERT_TRUE(tapped) << "no " << button << " on row " << slot << " at the list's end";
        }
        tap(tapped);
        advance(300);
        expectLegible(moment + "_question", _(reply));
        tapText(_(reply));
        advance(500);
        expectLegible(moment + "_said", "message");
        advance(4000);  // the message fades
        expectLegible(moment, "mercenaryPanel");
    };
    tap(rowPart(back->slotId, "questButton"));
    advance(500);
    expectLegible("mercenary_collected_said", "message");
    advance(4000);
    expectLegible("mercenary_collected", "mercenaryPanel");
    TooltipManager::instance().hide();
    answer("revived_with_a_life", lucky->slotId, "reviveButton", "Yes");
    // The short stage shows the first two rows only, and the list's drag moves them out of reach.
    if (GetParam().device == Device::Desktop) return;
    answer("buried", lost->slotId, "buryButton", "Yes");
    answer("revived_for_voskites", fallen->slotId, "reviveButton", "Yes");
    answer("removed", back->slotId, "dismissButton", "Yes");
}

LAYOUT_CASES(EquipmentLayout);

}  // namespace
}  // namespace ostrevan
