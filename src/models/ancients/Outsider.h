/*
 * Describes an outsider as a shared table row plus the player's own level and spending. Prices and
 * bonuses are not stored: each call feeds the level to the row's formulas, so they follow a level
 * change at once. The class only calculates; paying and raising the level are left to its users.
 */
#pragma once

#include "core/data/TableModel.h"
#include "models/ancients/LevelFormulas.h"

#include <string>

namespace ostrevan {

struct OutsiderRow {
    std::string name;
    std::string title;
    std::string flavorText;
    std::string effectDescription;  ///< "%1" stands for the bonus
    std::string levelCostFormula;
    std::string levelAmountFormula;
    int maxLevel = 0;  ///< 0: none
    int iconId = 0;

    // Takes the level being bought and returns the price of that one level, not a running total.
    OutsiderFormula cost;
    // Takes the level reached and returns the whole bonus at that level.
    OutsiderFormula amount;

    static const TableSchema& table();
    void resolve();
};

/// A bonus that is levelled with ancient souls and outlasts every reset.
class Outsider : public TableModel<OutsiderRow> {
public:
    double level = 0;
    int uid = 0;
    double spentAncientSouls = 0;

    using TableModel::TableModel;
    const ModelSchema& schema() const override;

    // These three are translated.
    std::string name() const;
    std::string title() const;
    std::string flavorText() const;
    const std::string& effectDescription() const { return row().effectDescription; }
    const std::string& levelCostFormula() const { return row().levelCostFormula; }
    const std::string& levelAmountFormula() const { return row().levelAmountFormula; }
    int maxLevel() const { return row().maxLevel; }
    int iconId() const { return row().iconId; }

    // Adds nothing to the level, unlike an ancient, which also counts levels from equipment.
    double effectiveLevel() const { return level; }
    // Turns the table's 0 into infinity, so that a comparison with the level needs no special
    // case.
    double effectiveMaxLevel() const { return maxLevel() == 0 ? INFINITE : maxLevel(); }
    double getBonusAmount() const { return row().amount(level); }
    double getUpgradeCost() const { return row().cost(level + 1); }
    double getCostUpToLevel(int targetLevel) const;

    std::string getProcessedEffectDescription() const { return describeEffectAt(level); }
    std::string getNextLevelEffectDescription() const { return describeEffectAt(level + 1); }
    /// As a sentence shows a computed amount (`roundedAmount`).
    static std::string prettyDisplay(double value);

private:
    std::string describeEffectAt(double atLevel) const;
};

}  // namespace ostrevan
