#pragma once

#include "core/data/TableModel.h"

#include <string>

namespace ostrevan {

struct ItemImageRow {
    std::string name;
    std::string itemType;
    std::string imagePrefix;
    int imageFrame = 0;
    int minRarity = 0;
    int maxRarity = 0;

    static const TableSchema& table();
};

/// A picture for one kind of gear in a range of rarities, and the noun that goes with it.
class ItemImage : public TableModel<ItemImageRow> {
public:
    using TableModel::TableModel;

    /// Translated.
    std::string name() const;
    const std::string& itemType() const { return row().itemType; }
    const std::string& imagePrefix() const { return row().imagePrefix; }
    int imageFrame() const { return row().imageFrame; }
    int minRarity() const { return row().minRarity; }
    int maxRarity() const { return row().maxRarity; }
};

}  // namespace ostrevan
