/*
 * Binds outsider rows to their table columns, lists the fields of an outsider's own state, and
 * works out its prices and texts. The row's formula names become callable functions in resolve,
 * and price and bonus calculations depend on that having run. Display texts are translated on each
 * call, so they are not stored in the object.
 */
#include "models/ancients/Outsider.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "platform/runtime/Text.h"

namespace ostrevan {

const TableSchema& OutsiderRow::table() {
    static const TableSchema table("outsiders", {
                                                    column<&OutsiderRow::name>("name"),
                                                    column<&OutsiderRow::title>("title"),
                                                    column<&OutsiderRow::flavorText>("flavorText"),
                                                    column<&OutsiderRow::effectDescription>("effectDescription"),
                                                    column<&OutsiderRow::levelCostFormula>("levelCostFormula"),
                                                    column<&OutsiderRow::levelAmountFormula>("levelAmountFormula"),
                                                    column<&OutsiderRow::maxLevel>("maxLevel"),
                                                    column<&OutsiderRow::iconId>("iconId"),
                                                });
    return table;
}

// Must run after the columns are filled and before cost or amount is called, since an empty
// function throws. An unknown name does not fail here but at the first call.
void OutsiderRow::resolve() {
    cost = outsiderFormula(levelCostFormula);
    amount = outsiderFormula(levelAmountFormula);
}

const ModelSchema& Outsider::schema() const {
    static const ModelSchema schema("Outsider", RowModel::schema(),
                                    {
                                        field<&Outsider::level>("level"),
                                        field<&Outsider::uid>("uid"),
                                        field<&Outsider::spentAncientSouls>("spentAncientSouls"),
                                    });
    return schema;
}

std::string Outsider::name() const {
    return _(row().name);
}

std::string Outsider::title() const {
    return _(row().title);
}

std::string Outsider::flavorText() const {
    return _(row().flavorText);
}

// Adds the price of each level from the next one up to and including the target. From level 0 to 3
// the quadratic formula gives 1 + 3 + 5 = 9. A target at or below the present level gives 0, and
// maxLevel is not checked.
double Outsider::getCostUpToLevel(int targetLevel) const {
    double sum = 0;
    for (double next = level + 1; next <= targetLevel; ++next)
        sum += row().cost(next);
    return sum;
}

// The text is translated while it still holds the placeholder; with the number already in it, the
// lookup would be given a different text at each level.
std::string Outsider::describeEffectAt(double atLevel) const {
    return replaceFirst(lookUpTranslation(effectDescription()), "%1", roundedAmount(row().amount(atLevel)));
}

}  // namespace ostrevan
