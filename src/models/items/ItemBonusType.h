#pragma once

#include "core/data/TableModel.h"

#include <string>

namespace ostrevan {

struct ItemBonusTypeRow {
    int ancientId = 0;
    std::string name;
    std::string scaling;  ///< "linear", "quadratic" or "cubic"
    std::string levelAmountFormula;
    std::string effectDescription;
    int maxLevel = 0;

    static const TableSchema& table();
};

/// One kind of bonus on equipment: levels for one ancient.
class ItemBonusType : public TableModel<ItemBonusTypeRow> {
public:
    using TableModel::TableModel;

    /// Translated.
    std::string name() const;
    int ancientId() const { return row().ancientId; }
    const std::string& scaling() const { return row().scaling; }
    const std::string& levelAmountFormula() const { return row().levelAmountFormula; }
    const std::string& effectDescription() const { return row().effectDescription; }
    int maxLevel() const { return row().maxLevel; }

    /// 1, 2 or 3: levels to this power are points. Throws for an unknown scaling.
    int degree() const;
    BigNumber levelsForPoints(double points) const;
};

}  // namespace ostrevan
