#pragma once

#include "core/data/TableModel.h"
#include "models/heroes/Attributes.h"

#include <string>

namespace ostrevan {

struct HeroRow {
    std::string name;
    std::string description;
    double listedAttack = 0;  ///< the column "baseAttack", which the rules do not read
    double baseClickDamage = 0;
    double baseGoldPerSecond = 0;
    double baseCost = 0;
    std::string attackFormula;
    std::string clickDamageFormula;
    std::string goldPerSecondFormula;
    std::string costFormula;
    std::string specialSkill;
    std::string specialSkillDescription;
    int assetId = 0;

    double baseAttack = 0;  ///< follows from the cost and the id

    static const TableSchema& table();
    void resolve(int id);
};

/// An adventurer: a row of "heroes" with the player's level, gilds and damage multiplier.
/// Damage and prices are those of the current user.
class Hero : public TableModel<HeroRow> {
public:
    /// The hero who raises tap damage instead of dealing damage by himself.
    static constexpr int CLICK_HERO_ID = 1;

    int level = 0;  ///< 0 until hired
    int uid = 0;
    bool locked = true;
    BigNumber damageMultiplier = 1;  ///< from upgrades and level milestones
    int epicLevel = 0;               ///< gilds

    using TableModel::TableModel;
    const ModelSchema& schema() const override;

    // The three texts are translated.
    std::string name() const;
    std::string description() const;
    std::string specialSkillDescription() const;
    const std::string& specialSkill() const { return row().specialSkill; }
    double baseAttack() const { return row().baseAttack; }
    double baseClickDamage() const { return row().baseClickDamage; }
    double baseGoldPerSecond() const { return row().baseGoldPerSecond; }
    double baseCost() const { return row().baseCost; }
    const std::string& attackFormula() const { return row().attackFormula; }
    const std::string& clickDamageFormula() const { return row().clickDamageFormula; }
    const std::string& goldPerSecondFormula() const { return row().goldPerSecondFormula; }
    const std::string& costFormula() const { return row().costFormula; }
    int assetId() const { return row().assetId; }

    BigNumber currentAttack() const { return getCurrentAttribute(Attribute::Attack); }
    BigNumber currentClickDamage() const { return getCurrentAttribute(Attribute::ClickDamage); }
    BigNumber currentGoldPerSecond() const { return getCurrentAttribute(Attribute::GoldPerSecond); }
    BigNumber nextAttack() const;
    BigNumber nextClickDamage() const;
    BigNumber getCurrentAttribute(Attribute attribute) const;
    double getBaseAttribute(Attribute attribute) const;
    /// Empty for an attribute that heroes do not have.
    std::string_view getAttributeFormula(Attribute attribute) const;
    /// The damage per second of all heroes, without the damage skill.
    BigNumber getDpsPercentOfTotal() const;

    /// The price of the next level.
    BigNumber currentCost() const { return getCostUpToLevel(level + 1); }
    BigNumber getCostUpToLevel(int targetLevel) const;
    void addLevel(int count) { level += count; }
    /// Unlocks the hero for good once `gold` exceeds the next level's price. Gives `locked`.
    bool updateLock(const BigNumber& gold);

    /// The damage factor of the gilds.
    BigNumber getEpicBonus() const;
    /// That factor in whole percent.
    std::string getDiscountString() const;
    bool hasHalloweenSkin() const;
};

/// From level 200 on, every 25th level multiplies the damage of heroes 2 to 40.
namespace heroMilestones {

inline constexpr int FIRST_LEVEL = 200;
inline constexpr int STEP = 25;
/// The levels up to here make up the late-game table that old saves are credited with.
inline constexpr int LAST_TABLE_LEVEL = 4100;

/// What reaching exactly `level` multiplies the hero's damage by; 1 where there is no milestone.
double factorAt(int heroId, int level);
/// The factors of all levels above `fromLevel` up to and including `toLevel`.
BigNumber factorBetween(int heroId, int fromLevel, int toLevel);

}  // namespace heroMilestones

}  // namespace ostrevan
