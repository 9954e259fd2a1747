/*
 * Binds the rows of the item picture table to their columns and translates the noun that a row
 * carries.
 */
#include "models/items/ItemImage.h"

#include "core/text/Translate.h"

namespace ostrevan {

const TableSchema& ItemImageRow::table() {
    static const TableSchema table("itemImages", {
                                                     column<&ItemImageRow::name>("name"),
                                                     column<&ItemImageRow::itemType>("itemType"),
                                                     column<&ItemImageRow::imagePrefix>("imagePrefix"),
                                                     column<&ItemImageRow::imageFrame>("imageFrame"),
                                                     column<&ItemImageRow::minRarity>("minRarity"),
                                                     column<&ItemImageRow::maxRarity>("maxRarity"),
                                                 });
    return table;
}

// Translated at each call, not when the table is read, so a caller that stores the result keeps
// the language of that moment.
std::string ItemImage::name() const {
    return _(row().name);
}

}  // namespace ostrevan
