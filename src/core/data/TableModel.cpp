/*
 * Answers lookups of columns and links by name for a model that stands on one table row, going to
 * the shared StaticData instance for the data. A name is first resolved to its Column through the
 * table's schema; value columns are then read from the document's row, while links become lists of
 * keys. The templates relatedAll and related build models from those keys, and remembered decides
 * whether a built collection is kept.
 */
#include "core/data/TableModel.h"

#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

const ModelSchema& RowModel::schema() const {
    static const ModelSchema schema("RowModel", Model::schema(), {field<&RowModel::id>("id")});
    return schema;
}

int RowModel::rowsInTable() const {
    return static_cast<int>(StaticData::instance().getTable(staticTable()).size());
}

Json RowModel::getStatic(std::string_view name) const {
    const Column& column = declaredColumn(name);
    if (!column.isLink()) return column.valueIn(StaticData::instance().getRow(staticTable(), id));

    const std::vector<int> keys = relatedKeys(column);
    // A collection gives an array, [] when empty; a foreign key unwraps its one entry, so {7}
    // gives 7 and no key gives null.
    if (column.kind != FieldKind::STATIC_FOREIGN_KEY) return keys;
    return keys.empty() ? Json() : Json(keys.front());
}

void RowModel::setStatic(std::string_view name, const Json& value) {
    logDebug("Warning: Setting static data fields will disable internal model caching.");
    logDebug("This should never be executed by users.");
    StaticData& data = StaticData::instance();
    // Cleared ahead of the checks, so a call that throws below still leaves collections
    // unremembered.
    data._cachesCollections = false;

    data.getRow(staticTable(), id);  // a missing row is the first thing to report
    const Column* column = table().find(name);
    if (!column) throw GameError(fmt::format("Undefined static property '{}'", name));
    if (column->kind == FieldKind::STATIC_COLLECTION)
        throw ModelException("Collection setting needs to be implemented");
    if (column->kind == FieldKind::STATIC_M2M_COLLECTION)
        throw ModelException("M2M Collection setting needs to be implemented");
    // A foreign key is written where it is stored: a link whose keyColumn is "assetId" changes
    // that column, not one under the link's own name.
    data.setCell(staticTable(), id, column->isLink() ? column->keyColumn : name, value);
}

void RowModel::toStaticObject(Json& target) const {
    StaticData::instance().exportRow(table(), id, target);
}

void RowModel::throwMissingRow() const {
    throw StaticData::missingRow(staticTable(), id);
}

const Column& RowModel::declaredColumn(std::string_view name) const {
    if (const Column* column = table().find(name)) return *column;
    throw GameError(
        fmt::format("Unregistered static property '{}' in '[object {}]' model", name, schema().className()));
}

std::vector<int> RowModel::relatedKeys(const Column& link) const {
    if (!link.isLink()) throw ModelException("Unknown static data type.");
    return StaticData::instance().relatedKeys(table(), id, link);
}

std::shared_ptr<const void> RowModel::remembered(const Column& link,
                                                 const std::function<std::shared_ptr<const void>()>& make) const {
    StaticData& data = StaticData::instance();
    // With the flag off, collections already held are bypassed, not erased.
    if (link.kind != FieldKind::STATIC_COLLECTION || !data._cachesCollections) return make();

    // Keyed by the Column's address, so a schema's columns must stay where they are for as long as
    // entries exist.
    std::shared_ptr<const void>& models = data._collections[{&link, id}];
    if (!models) models = make();
    return models;
}

}  // namespace ostrevan
