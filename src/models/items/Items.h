#pragma once

#include "models/items/Item.h"

#include <optional>

namespace ostrevan {

/// The player's equipment. Slots 1 to `equipmentSlots` are worn, the rest is the junk pile.
/// Nothing here recalculates.
class Items : public DynamicCollectionContainer {
public:
    static constexpr int MAX_SLOTS = 200;
    static constexpr int NO_SLOT = -1;
    static constexpr int NO_ZONE = -1;

    Collection<Item> items;    ///< by uid
    std::map<int, int> slots;  ///< slot to uid
    int equipmentSlots = 0;    ///< the migration sets it
    double salvagePoints = 0;
    bool gotAscensionItem = false;
    // The migration makes the generators.
    std::shared_ptr<Random> ascensionItemsRoller;
    std::shared_ptr<Random> guildItemsRoller;
    std::shared_ptr<Random> bonusZoneRoller;

    const ModelSchema& schema() const override;
    /// Drops or resets what a damaged save left unusable, generators included: the migration comes after it.
    void repair();

    // Slots

    /// Throws when there is no such item.
    const std::shared_ptr<Item>& getItem(int uid) const;
    /// Null for a free slot.
    std::shared_ptr<Item> getItemInSlot(int slotId) const;
    std::optional<int> getSlotFromItem(int uid) const;
    bool isEquipped(int uid) const;
    /// The lowest one, or `NO_SLOT`.
    int getFreeSlot() const;
    int length() const { return static_cast<int>(items.size()); }
    bool hasNewItem() const;
    /// Of the equipped items together.
    BigNumber getAncientLevelsForBonusType(int bonusType) const;

    /// Gives the item its uid, which is the result (-1 for null), and the lowest free slot, if there is one.
    int addItem(const std::shared_ptr<Item>& item);
    /// Swaps with the item in the target slot, if any.
    void moveItem(int uid, int targetSlotId);
    void moveUnslottedItems();

    // Salvage

    /// Credits the item's salvage value.
    void deleteItem(int uid);
    void salvageAllJunk();
    double getJunkPileSalvagePoints() const;
    /// How many more items there are than can be worn.
    int salvageLength() const;

    // New items

    /// A new item that is not added yet. A bought one is levelled by the best zone ever, a found one by this run's.
    std::shared_ptr<Item> getNextAscensionItem(bool bought = false);
    /// Adds and gives this ascension's bonus item.
    std::shared_ptr<Item> onGetAscensionItem();
    std::shared_ptr<Item> buyAscensionItem();
    /// Hides a new bonus item and salvages the junk pile.
    void onAscend();
    /// Where this ascension's bonus item waits, never in a boss zone; or `NO_ZONE`. Asking moves no generator.
    int getBonusItemZone() const;

private:
    std::vector<int> junkUids() const;
};

}  // namespace ostrevan
