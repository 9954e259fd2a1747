#pragma once

#include "core/data/TableModel.h"

#include <string>

namespace ostrevan {

struct PremiumItemRow {
    std::string name;
    std::string description;
    double cost = 0;

    static const TableSchema& table();
};

/// One item of the premium shop.
class PremiumItem : public TableModel<PremiumItemRow> {
public:
    static constexpr int REFRESHER_ID = 3;

    using TableModel::TableModel;

    // Neither is translated: the shop does that when it fills them in.
    const std::string& name() const { return row().name; }
    const std::string& description() const { return row().description; }
    /// The cooldown refresher costs the row's price for each skill that it would make ready.
    double cost() const;
};

}  // namespace ostrevan
