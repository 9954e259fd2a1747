#pragma once

#include "core/data/TableModel.h"
#include "models/ancients/LevelFormulas.h"

#include <string>

namespace ostrevan {

struct AncientRow {
    std::string name;
    std::string flavorText;
    std::string effectDescription;  ///< "%1" stands for the bonus
    std::string paramName;
    std::string levelCostFormula;
    std::string levelCostParams;
    std::string levelAmountFormula;
    std::string levelAmountParams;
    int maxLevel = 0;  ///< 0: none
    int iconId = 0;
    bool nonTranscendent = false;  ///< never offered, and never rolled on equipment

    AncientFormula cost;
    AncientFormula totalCost;
    AncientFormula amount;

    static const TableSchema& table();
    void resolve();
};

/// A card: a permanent bonus that is levelled with hero souls. One that is not owned stands at level 0.
/// Prices and bonuses are those of the current user.
class Ancient : public TableModel<AncientRow> {
public:
    /// The one whose every level costs one soul.
    static constexpr int FLAT_PRICE_ID = 16;

    BigNumber level;  ///< bought levels only
    int uid = 0;
    bool locked = true;
    double purchaseTime = UNSET;
    BigNumber spentHeroSouls;  ///< the summon price and every level

    using TableModel::TableModel;
    const ModelSchema& schema() const override;

    // These two are translated.
    std::string name() const;
    std::string flavorText() const;
    const std::string& effectDescription() const { return row().effectDescription; }
    const std::string& paramName() const { return row().paramName; }
    const std::string& levelCostFormula() const { return row().levelCostFormula; }
    const std::string& levelCostParams() const { return row().levelCostParams; }
    const std::string& levelAmountFormula() const { return row().levelAmountFormula; }
    const std::string& levelAmountParams() const { return row().levelAmountParams; }
    int maxLevel() const { return row().maxLevel; }
    int iconId() const { return row().iconId; }
    bool nonTranscendent() const { return row().nonTranscendent; }

    // Levels and bonus

    /// The row of "itemBonusTypes" that adds levels to an ancient; 0 for none.
    static int bonusTypeOf(int ancientId);
    BigNumber levelsFromItems() const;
    BigNumber effectiveLevel() const { return level.add(levelsFromItems()); }
    double effectiveMaxLevel() const { return maxLevel() == 0 ? INFINITE : maxLevel(); }
    bool isMaxedOut() const { return level.gteN(effectiveMaxLevel()); }
    BigNumber getBonusAmount() const { return getBonusAmountForLevel(effectiveLevel()); }
    BigNumber getBonusAmountForLevel(BigNumber atLevel) const { return row().amount(atLevel); }

    // Buying

    BigNumber getUpgradeCost() const { return costOfLevel(level.addN(1)); }
    BigNumber currentCost() const { return getUpgradeCost(); }
    BigNumber getCostUpToLevel(BigNumber targetLevel) const;
    /// Buys `count` levels or, where the souls fall short, as many as they pay for; from level 100,000 on only all or
    /// nothing. False when nothing was bought. It may pass `maxLevel`. The caller recalculates.
    bool levelAncient(BigNumber count);
    /// The shortcuts of the flat-priced ancient; 0 for any other.
    static BigNumber getBuyableLevels(int ancientId);
    static BigNumber getBuyableLevelsCost(int ancientId) { return getBuyableLevels(ancientId); }
    BigNumber quickGetCostUpToLevel(BigNumber targetLevel) const;

    // Texts

    /// As a sentence shows a computed amount (`roundedAmount`).
    static std::string prettyDisplay(BigNumber value);
    std::string prettyEffectDisplay() const { return prettyDisplay(getBonusAmount()); }
    std::string getProcessedEffectDescription() const { return describeEffect(getBonusAmount()); }
    std::string getNextLevelEffectDescription() const;
    /// The effect owed to `includedLevels` of the effective level, plus what `addedLevels` more would bring.
    std::string getProcessedEffectDescriptionForItem(BigNumber includedLevels, BigNumber addedLevels) const;
    /// The first word of the effect, which holds the bonus.
    std::string getPercentageText() const;
    std::string getProcessedPercentageText() const { return percentageAt(effectiveLevel()); }
    /// The price and bonus of the next four levels, labelled 2 to 5, and the maximum level.
    std::string getUpgradeDescription() const;

private:
    BigNumber costOfLevel(BigNumber atLevel) const;
    std::string describeEffect(BigNumber bonus) const;
    std::string percentageAt(BigNumber atLevel) const;
};

}  // namespace ostrevan
