/*
 * Turns a bonus's points into ancient levels, following the scaling word in its row of static
 * data. The word gives a degree, and the degree selects which root of the points is taken.
 */
#include "models/items/ItemBonusType.h"

#include "core/text/Translate.h"

#include <cmath>

namespace ostrevan {

const TableSchema& ItemBonusTypeRow::table() {
    static const TableSchema table("itemBonusTypes",
                                   {
                                       column<&ItemBonusTypeRow::ancientId>("ancientId"),
                                       column<&ItemBonusTypeRow::name>("name"),
                                       column<&ItemBonusTypeRow::scaling>("scaling"),
                                       column<&ItemBonusTypeRow::levelAmountFormula>("levelAmountFormula"),
                                       column<&ItemBonusTypeRow::effectDescription>("effectDescription"),
                                       column<&ItemBonusTypeRow::maxLevel>("maxLevel"),
                                   });
    return table;
}

std::string ItemBonusType::name() const {
    return _(row().name);
}

int ItemBonusType::degree() const {
    if (scaling() == "linear") return 1;
    if (scaling() == "quadratic") return 2;
    if (scaling() == "cubic") return 3;
    throw GameError("Unknown scaling type '" + scaling() + "'");
}

// Undoes the power given by `degree`: 16 points make 16 levels when linear, 4 when quadratic and
// about 2.52 when cubic. An unknown scaling has already thrown, so the default case stands for
// degree 3 alone.
BigNumber ItemBonusType::levelsForPoints(double points) const {
    switch (degree()) {
    case 1: return points;
    case 2: return std::sqrt(points);
    default: return std::pow(points, 1.0 / 3);  // not cbrt: saved items carry this one's last digit
    }
}

}  // namespace ostrevan
