#pragma once

#include "core/data/Asset.h"

namespace ostrevan {

struct SongRow {
    std::string name;
    int assetId = 0;
    bool isLooped = false;

    static const TableSchema& table();
};

/// A piece of music.
class Song : public TableModel<SongRow> {
public:
    using TableModel::TableModel;

    const ModelSchema& schema() const override;

    const std::string& name() const { return row().name; }
    int assetId() const { return row().assetId; }
    bool isLooped() const { return row().isLooped; }
    /// Null for a song without a file.
    std::shared_ptr<Asset> asset() const { return related<Asset>("asset"); }
};

}  // namespace ostrevan
