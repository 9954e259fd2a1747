/*
 * Binds the "assets" table to the fields of AssetRow and builds a file's path from the row's
 * folder, name and extension.
 */
#include "core/data/Asset.h"

namespace ostrevan {

// Built on the first call and shared afterwards. StaticData files its decoded tables under this
// object's address, so each call has to return the same one.
const TableSchema& AssetRow::table() {
    static const TableSchema table("assets", {
                                                 column<&AssetRow::name>("name"),
                                                 column<&AssetRow::folder>("folder"),
                                                 column<&AssetRow::fileName>("fileName"),
                                                 column<&AssetRow::fileExtension>("fileExtension"),
                                                 column<&AssetRow::pivotX>("pivotX"),
                                                 column<&AssetRow::pivotY>("pivotY"),
                                                 column<&AssetRow::version>("version"),
                                             });
    return table;
}

const ModelSchema& Asset::schema() const {
    static const ModelSchema schema("Asset", RowModel::schema(), {});
    return schema;
}

std::string Asset::getUrl(bool versioned) const {
    // A versioned path gets the suffix even when the row's version is 0, which gives "_v0".
    const std::string suffix = versioned ? "_v" + numberToText(version()) : "";
    return folder() + '/' + fileName() + suffix + '.' + fileExtension();
}

}  // namespace ostrevan
