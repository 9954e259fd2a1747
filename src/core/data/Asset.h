#pragma once

#include "core/data/TableModel.h"

namespace ostrevan {

struct AssetRow {
    std::string name;
    std::string folder;
    std::string fileName;
    std::string fileExtension;
    double pivotX = 0;
    double pivotY = 0;
    double version = 0;

    static const TableSchema& table();
};

/// The file behind a sprite sheet, an atlas, a font or a sound.
class Asset : public TableModel<AssetRow> {
public:
    using TableModel::TableModel;

    const ModelSchema& schema() const override;

    const std::string& name() const { return row().name; }
    const std::string& folder() const { return row().folder; }
    const std::string& fileName() const { return row().fileName; }
    const std::string& fileExtension() const { return row().fileExtension; }
    /// NaN for a picture without a pivot.
    double pivotX() const { return row().pivotX; }
    double pivotY() const { return row().pivotY; }
    double version() const { return row().version; }

    /// The path below the asset folder: "sprites/hero.png", or "sprites/hero_v3.png" when versioned.
    std::string getUrl(bool versioned = false) const;
};

}  // namespace ostrevan
