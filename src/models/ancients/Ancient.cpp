/*
 * Prices the levels of an ancient, buys as many as the hero souls allow and describes the bonus.
 * Costs and bonuses come from formulas named in the table row; AncientRow::resolve turns the names
 * into cost, totalCost and amount, so it has to run before those are called. levelAncient tries
 * the whole order first, and if that is too dear, PurchaseSearch bisects first for the power of
 * ten and then for the level. Levels from items raise the bonus but not the price.
 */
#include "models/ancients/Ancient.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"
#include "models/items/Items.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

/// The ancient of bonus type 1, 2, ...
constexpr int ANCIENT_OF_BONUS_TYPE[] = {5,  19, 17, 22, 31, 30, 28, 27, 26, 25, 24, 23, 18,
                                         16, 15, 14, 13, 12, 11, 10, 9,  8,  6,  4,  3};

BigNumber tenToThe(double exponent) {
    return BigNumber::fromParts(1, exponent);
}

/// Levels are bought in steps that keep five digits of a level of that magnitude.
BigNumber stepAtMagnitude(double exponent) {
    // A level around 12,345,678 moves in steps of 1,000, one below 100,000 in steps of 1.
    return tenToThe(std::max(0.0, exponent - 4));
}

/// Finds how much of a purchase the souls pay for, when they do not pay for all of it.
class PurchaseSearch {
public:
    // Refers to the ancient but copies its level and the souls, so a search has to be finished
    // before either changes.
    PurchaseSearch(const Ancient& ancient, BigNumber souls) : _ancient(ancient), _level(ancient.level), _souls(souls) {}

    bool affords(BigNumber targetLevel) const { return _ancient.getCostUpToLevel(targetLevel).lte(_souls); }

    /// The level to buy up to: the present one when there is nothing to buy.
    BigNumber targetFor(BigNumber count) const {
        const BigNumber smallestStep = stepAtMagnitude(_level.power);
        if (count.lte(smallestStep)) return _level;
        const BigNumber step = stepAtMagnitude(affordableMagnitude(count.power));
        // Steps finer than the five digits of the present level are not bought.
        if (step.lt(smallestStep)) return _level;
        return affordableLevel(step).min(_level.add(count));
    }

private:
    // Looks for the exponent whose power of ten is affordable while the next is not. From level 50
    // with high at 8 and souls up to about level 2,000,000, middle is 4, then 6; 1e6 can be paid
    // and 1e7 cannot, so 6 is returned. proven is the fallback, 0 if nothing was shown to be
    // affordable.
    double affordableMagnitude(double high) const {
        double low = _level.power;
        double proven = 0;
        while (true) {
            const double middle = low + std::floor((high - low) / 2);
            if (!tenToThe(middle).gt(_level)) return proven;
            const bool isAffordable = affords(tenToThe(middle));
            if (isAffordable) {
                if (!affords(tenToThe(middle + 1))) return middle;
                proven = middle + 1;
            }
            double& bound = isAffordable ? low : high;
            // middle is rounded down, so it equals low when the bounds are one apart; without this
            // check the loop would not end.
            if (bound == middle) return proven;
            bound = middle;
        }
    }

    /// No level is cheaper than the next few, so their price bounds the purchase from above.
    BigNumber upperEstimate(BigNumber step) const {
        // The price is averaged over the next 0.1 percent of the level, at least one level. The
        // cap lies above what the magnitude search ruled out: for exponent 6 the step is 100 and
        // the cap 1e9, beyond 1e7.
        const BigNumber probe = _level.multiplyN(0.001).max(1);
        const BigNumber perLevel = _ancient.id == Ancient::FLAT_PRICE_ID
                                       ? currentUser().outsiders->ancientCostModifier()
                                       : _ancient.getCostUpToLevel(_level.add(probe)).divide(probe);
        return _level.add(_souls.divide(perLevel)).min(step.multiplyN(1e7));
    }

    // Bisects for a level that can be paid while one step more cannot. With step 1, bounds of 100
    // and 180 and souls up to level 130, middle is 140 (too dear), 120 (low becomes 121), then
    // 130, which is returned. When a bound stops moving, the answer is proven, the best level
    // known to be affordable.
    BigNumber affordableLevel(BigNumber step) const {
        BigNumber low = _level;
        BigNumber high = upperEstimate(step);
        BigNumber proven = affords(_level.add(step)) ? _level.add(step) : _level;
        while (true) {
            const BigNumber middle = low.add(high.subtract(low).divideN(2).floor());
            const BigNumber next = middle.add(step);
            if (!middle.gt(_level)) return proven;
            if (!affords(middle)) {
                if (!middle.lt(high)) return proven;
                high = middle;
            } else if (!affords(next)) {
                return middle;
            } else {
                if (!next.gt(low)) return proven;
                proven = low = next;
            }
        }
    }

    const Ancient& _ancient;
    BigNumber _level;
    BigNumber _souls;
};

}  // namespace

const TableSchema& AncientRow::table() {
    static const TableSchema table("ancients", {
                                                   column<&AncientRow::name>("name"),
                                                   column<&AncientRow::flavorText>("flavorText"),
                                                   column<&AncientRow::effectDescription>("effectDescription"),
                                                   column<&AncientRow::paramName>("paramName"),
                                                   column<&AncientRow::levelCostFormula>("levelCostFormula"),
                                                   column<&AncientRow::levelCostParams>("levelCostParams"),
                                                   column<&AncientRow::levelAmountFormula>("levelAmountFormula"),
                                                   column<&AncientRow::levelAmountParams>("levelAmountParams"),
                                                   column<&AncientRow::maxLevel>("maxLevel"),
                                                   column<&AncientRow::iconId>("iconId"),
                                                   column<&AncientRow::nonTranscendent>("nonTranscendent"),
                                               });
    return table;
}

void AncientRow::resolve() {
    cost = ancientFormula(levelCostFormula, levelCostParams);
    // A cost formula needs a partner of the same name plus PartialSum, which gives the running
    // total over the levels.
    totalCost = ancientFormula(levelCostFormula + "PartialSum", levelCostParams);
    amount = ancientFormula(levelAmountFormula, levelAmountParams);
}

const ModelSchema& Ancient::schema() const {
    static const ModelSchema schema("Ancient", RowModel::schema(),
                                    {
                                        field<&Ancient::level>("level"),
                                        field<&Ancient::uid>("uid"),
                                        field<&Ancient::locked>("locked"),
                                        field<&Ancient::purchaseTime>("purchaseTime"),
                                        field<&Ancient::spentHeroSouls>("spentHeroSouls"),
                                    });
    return schema;
}

std::string Ancient::name() const {
    return _(row().name);
}

std::string Ancient::flavorText() const {
    return _(row().flavorText);
}

// Types count from 1, which leaves 0 for an ancient that has none: ancient 5 is type 1, ancient 19
// is type 2.
int Ancient::bonusTypeOf(int ancientId) {
    const auto found = std::ranges::find(ANCIENT_OF_BONUS_TYPE, ancientId);
    return found == std::end(ANCIENT_OF_BONUS_TYPE) ? 0 : static_cast<int>(found - ANCIENT_OF_BONUS_TYPE) + 1;
}

BigNumber Ancient::levelsFromItems() const {
    const int bonusType = bonusTypeOf(id);
    return bonusType == 0 ? BigNumber() : currentUser().items->getAncientLevelsForBonusType(bonusType);
}

BigNumber Ancient::costOfLevel(BigNumber atLevel) const {
    return row().cost(atLevel).multiplyN(currentUser().outsiders->ancientCostModifier()).withoutDust().ceil();
}

// Subtracts two running totals, so the work does not grow with the count: from 10 to 13 it is the
// price of levels 11 to 13. It is rounded once, while costOfLevel rounds up level by level, so
// sums of the two can differ.
BigNumber Ancient::getCostUpToLevel(BigNumber targetLevel) const {
    const BigNumber listPrice = row().totalCost(targetLevel).subtract(row().totalCost(level));
    return listPrice.multiplyN(currentUser().outsiders->ancientCostModifier()).round();
}

bool Ancient::levelAncient(BigNumber count) {
    if (!count.gtN(0)) return false;
    UserData& user = currentUser();
    const PurchaseSearch search(*this, user.heroSouls);
    BigNumber target = level.add(count);
    // A large order must also afford its first thousand, lest a cost curve that dips lets it through.
    constexpr double LARGE_ORDER = 1000;
    if (!search.affords(target) || (count.gteN(LARGE_ORDER) && !search.affords(level.addN(LARGE_ORDER)))) {
        target = search.targetFor(count);
        count = target.subtract(level).round();
        if (!count.gtN(0)) return false;
    }
    // The price counts from the present level, so it has to be worked out before the levels are
    // added.
    user.ancients->buyLevels(id, count, getCostUpToLevel(target));
    return true;
}

BigNumber Ancient::getBuyableLevels(int ancientId) {
    return ancientId == FLAT_PRICE_ID ? currentUser().heroSouls : BigNumber();
}

BigNumber Ancient::quickGetCostUpToLevel(BigNumber targetLevel) const {
    return id == FLAT_PRICE_ID ? targetLevel.subtract(level).max(0) : BigNumber();
}

std::string Ancient::describeEffect(BigNumber bonus) const {
    return replaceFirst(lookUpTranslation(effectDescription()), "%1", roundedAmount(bonus));
}

std::string Ancient::getNextLevelEffectDescription() const {
    return describeEffect(getBonusAmountForLevel(level.addN(1).add(levelsFromItems())));
}

// Adds the bonus that the included levels already supply to what the added ones would bring. At
// effective level 20 with 5 included and 3 added, that is the bonus at 23 less the bonus at 15.
std::string Ancient::getProcessedEffectDescriptionForItem(BigNumber includedLevels, BigNumber addedLevels) const {
    const BigNumber present = effectiveLevel();
    const BigNumber bonus = getBonusAmountForLevel(present);
    const BigNumber owed = bonus.subtract(getBonusAmountForLevel(present.subtract(includedLevels)));
    const BigNumber gained = getBonusAmountForLevel(present.add(addedLevels)).subtract(bonus);
    return describeEffect(owed.add(gained));
}

// Takes the text up to the first space; percentageAt needs the %1 to be in that part.
std::string Ancient::getPercentageText() const {
    return split(effectDescription(), ' ').front();
}

std::string Ancient::percentageAt(BigNumber atLevel) const {
    return replaceFirst(getPercentageText(), "%1", roundedAmount(getBonusAmountForLevel(atLevel)));
}

std::string Ancient::getUpgradeDescription() const {
    std::string text;
    BigNumber next = level;
    for (int label = 2; label <= 5; ++label) {
        next.plusEquals(1);
        // The cost goes by the bought level alone, the bonus also by the levels from items.
        text += _("Cost for lvl %s: %s, bonus becomes %s\n", label, shortenNumber(costOfLevel(next)),
                  percentageAt(next.add(levelsFromItems())));
    }
    return text + _("Maximum Level: %s", maxLevel() == 0 ? _("None") : numberToText(maxLevel())) + "\n";
}

}  // namespace ostrevan
