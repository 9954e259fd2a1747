#pragma once

#include "models/Rarity.h"
#include "models/TooltipText.h"

#include <array>
#include <string>

namespace ostrevan {

/// Levels for one ancient.
struct ItemBonus {
    int type = 0;  ///< a row of "itemBonusTypes"; 0 in an empty position
    BigNumber levels;
    double points = 0;  ///< the bonus's share of the item's level, from which `levels` follows

    bool isPresent() const { return type != 0; }
};

/// From position 1 on, without gaps.
using ItemBonuses = std::array<ItemBonus, 4>;

/// What one more upgrade would make of an item.
struct ItemUpgrade {
    ItemBonuses newBonuses;
    std::string newStatsText;
    std::string newLevelText;
    int levelsRaised = 0;
    double upgradeCost = 0;  ///< in salvage points
};

/// A piece of equipment. While it is equipped, each of its bonuses adds levels to an ancient.
/// Its texts describe it to the current user.
class Item : public Model {
public:
    static constexpr std::array<std::string_view, 5> itemTypes = {"sword", "amulet", "ring", "helm", "gloves"};
    /// Their multiplier scales the salvage value.
    static const Rarities rarities;

    std::string name;
    int uid = 0;       ///< given by the inventory
    double level = 0;  ///< the sum of the bonuses' points
    int rarity = 0;
    std::string type;
    int imageId = 0;      ///< 0 until `getImageId` has chosen
    ItemBonuses bonuses;  ///< the first one names the item
    bool isNew = true;    ///< not yet tapped on the equipment screen
    double upgradeCount = 0;

    const ModelSchema& schema() const override;
    /// Resets what a damaged save left unusable. False when nothing can be made of the item.
    bool repair();

    /// Stores the name, in the present language, and gives it.
    const std::string& generateName();
    static std::string ucaseFirst(std::string_view text);
    /// A row of "itemImages", chosen on first use and then kept.
    int getImageId();
    void generateImageId();

    double getSalvagePoints() const;
    BigNumber getAncientLevelsForBonusType(int bonusType) const;

    std::string getLevelText() const { return levelText(level); }
    std::string getStatsText() const;
    /// The levels, and in grey what the ancient owes to them, or would gain if the item were equipped.
    std::string getBonusText(BigNumber levels, BigNumber addedLevels, int ancientId) const;
    /// Refreshes `name`.
    TooltipText getTooltip();

    /// One more point for every bonus.
    ItemUpgrade getUpgradeData() const;
    /// The caller takes the price.
    void upgrade(const ItemUpgrade& offer);
    /// Works out every bonus's levels from its points.
    void recalculateStats();
    /// Works out the points of an item that was saved before there were any.
    void migrateItem();

private:
    std::string levelText(double shownLevel) const;
};

}  // namespace ostrevan
