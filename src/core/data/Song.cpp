/*
 * Binds the "songs" table to SongRow and links each song to the asset row whose key stands in its
 * assetId column.
 */
#include "core/data/Song.h"

namespace ostrevan {

// Song::asset() looks the link up by the name "asset", so both strings must change together.
const TableSchema& SongRow::table() {
    static const TableSchema table("songs", {
                                                column<&SongRow::name>("name"),
                                                column<&SongRow::assetId>("assetId"),
                                                column<&SongRow::isLooped>("isLooped"),
                                                foreignKey<AssetRow>("asset", "assetId"),
                                            });
    return table;
}

const ModelSchema& Song::schema() const {
    static const ModelSchema schema("Song", RowModel::schema(), {});
    return schema;
}

}  // namespace ostrevan
