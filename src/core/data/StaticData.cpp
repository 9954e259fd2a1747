/*
 * Holds the game's tables as one JSON document and answers lookups, filters and exports from it.
 * Rows sit under their key written as text, so int keys are converted on the way in and out.
 * Decoded tables, collections and filter results are caches derived from the document, and
 * whatever changes the document must call forgetDerived() afterwards. Links between tables are
 * resolved by relatedKeys(), which exportRow() uses to pull in the rows that a row refers to.
 */
#include "core/data/StaticData.h"

#include "core/utils/Debug.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

// A row without `_live` counts as alive; only a value that reads as 0 marks it dead.
bool isDead(const Json& row) {
    const Json& live = member(row, "_live");
    return !live.is_null() && asNumber(live) == 0;
}

void dropDeadRowsOf(Json& table) {
    if (!table.is_object()) return;
    for (auto row = table.begin(); row != table.end();)
        row = isDead(*row) ? table.erase(row) : std::next(row);
}

bool pointsAt(const Json& row, std::string_view column, int key) {
    // A missing or null column points at nothing, not even at key 0.
    const Json& value = member(row, column);
    return !value.is_null() && asNumber(value) == key;
}

}  // namespace

StaticData& StaticData::instance() {
    return singleton<StaticData>();
}

StaticData::StaticData() : _document(std::make_unique<Json>(Json::object())) {}

// Models can share a decoded table beyond this object's life, so the tables are marked stale here
// too.
StaticData::~StaticData() {
    forgetDerived();
}

void StaticData::fromJson(std::string text, bool dropDeadRows) {
    _json = std::move(text);
    fromObject(parseJson(_json), dropDeadRows);
}

void StaticData::fromObject(Json document, bool dropDeadRows) {
    // The check and the pruning work on the parameter, so a document of the wrong shape throws
    // before the current one is touched.
    if (!document.is_object()) throw StaticDataException("The static data is not an object.");
    if (dropDeadRows)
        for (Json& table : document)
            dropDeadRowsOf(table);
    *_document = std::move(document);
    forgetDerived();
}

bool StaticData::hasTable(std::string_view name) const {
    // A member that is present but not an object is treated as a missing table.
    return member(*_document, name).is_object();
}

const Json& StaticData::getTable(std::string_view name) const {
    if (!hasTable(name)) throw StaticDataException(fmt::format("Table '{}' does not exist.", name));
    return member(*_document, name);
}

const Json& StaticData::getRow(std::string_view table, int key) const {
    const Json& row = member(getTable(table), std::to_string(key));
    if (!row.is_object()) throw missingRow(table, key);
    return row;
}

GameError StaticData::missingRow(std::string_view table, int key) {
    return GameError(fmt::format("Key '{}' does not exist in table '{}'.", key, table));
}

Json StaticData::getAllAsObjects(const TableSchema& table) const {
    // Seeded with an empty object so that a table without rows yields {} and not null. exportRow()
    // also adds linked rows from other tables to this document, but only the requested table is
    // returned.
    Json document = {{table.name(), Json::object()}};
    for (const int key : keysOf(table.name()))
        exportRow(table, key, document);
    return document[table.name()];
}

// The cache is keyed by the function's address, so a predicate must judge by the row alone. The
// returned reference is valid until the document next changes.
const Json& StaticData::filterTable(std::string_view name, RowPredicate predicate) {
    const Json& table = getTable(name);
    std::unique_ptr<Json>& remembered = _filtered[std::string(name)][predicate];
    if (!remembered) {
        Json passed = Json::object();
        for (const auto& [key, row] : table.items())
            if (predicate(row)) passed[key] = row;
        remembered = std::make_unique<Json>(std::move(passed));
    }
    return *remembered;
}

void StaticData::setCell(std::string_view table, int key, std::string_view columnName, const Json& value) {
    getRow(table, key);  // throws rather than let the line below make a row
    (*_document)[table][std::to_string(key)][columnName] = value;
    forgetDerived();
}

void StaticData::print() const {
    Debug::traceObject(*_document);
}

std::vector<int> StaticData::keysOf(std::string_view table) const {
    std::vector<int> keys;
    codec::forEachMember(member(*_document, table), [&](const std::string& name, const Json&) {
        if (const auto key = codec::numericKey(name)) keys.push_back(*key);
    });
    // Sorted as numbers, so 2 comes before 10, which text order would reverse. addRow() relies on
    // the largest key being last.
    std::ranges::sort(keys);
    return keys;
}

// A foreign key is read from the row itself, with 0 meaning no link. A collection is taken from
// the row's own `_<name>Index` array if it has one, in the order stored there; otherwise a table
// is searched for rows that point back at this key.
std::vector<int> StaticData::relatedKeys(const TableSchema& table, int key, const Column& link) const {
    const Json& row = getRow(table.name(), key);
    if (link.kind == FieldKind::STATIC_FOREIGN_KEY) {
        const int relatedKey = codec::as<int>(member(row, link.keyColumn));
        return relatedKey == 0 ? std::vector<int>() : std::vector{relatedKey};
    }
    if (const Json& index = member(row, fmt::format("_{}Index", link.name)); index.is_array())
        return codec::as<std::vector<int>>(index);

    const bool isJoined = link.kind == FieldKind::STATIC_M2M_COLLECTION;
    std::vector<int> keys;
    // With a join table, a row holding 7 in keyColumn and 3 in targetColumn links key 7 to key 3.
    // Without one, the related table is searched and the matching rows' own names are the keys.
    for (const auto& [name, candidate] : getTable(isJoined ? link.joinTable : link.related().name()).items())
        if (pointsAt(candidate, link.keyColumn, key))
            keys.push_back(codec::as<int>(isJoined ? member(candidate, link.targetColumn) : Json(name)));
    std::ranges::sort(keys);
    return keys;
}

void StaticData::exportRow(const TableSchema& table, int key, Json& target) const {
    Json& exported = target[table.name()][std::to_string(key)];
    // Indexing has just created a null entry if the row was new, so anything else was exported
    // before. As the id is set before links are followed, rows that refer to each other in a
    // circle do not recurse forever.
    if (!exported.is_null()) return;

    exported["id"] = key;
    for (const Column& column : table.columns()) {
        if (column.kind == FieldKind::STATIC_M2M_COLLECTION) throw GameError("This has not been tested at all");
        if (!column.isLink()) {
            exported[column.name] = column.valueIn(getRow(table.name(), key));
            continue;
        }
        for (const int relatedKey : relatedKeys(table, key, column))
            exportRow(column.related(), relatedKey, target);
    }
}

int StaticData::addRow(std::string_view table, std::optional<int> key) {
    const Json& existing = getTable(table);
    if (!key) {
        const std::vector<int> keys = keysOf(table);
        // Keys 3 and 9 give 10; a table that is empty or has only negative keys gives 1. Adding
        // 1.0 makes the sum a double, so the largest int does not overflow.
        key = clampToInt32((keys.empty() ? 0 : std::max(keys.back(), 0)) + 1.0);
    }
    const std::string name = std::to_string(*key);
    if (existing.contains(name))
        throw GameError(fmt::format("Tried to create a new model using key '{}' but it already exists", name));

    (*_document)[table][name] = Json::object();
    forgetDerived();
    return *key;
}

void StaticData::forgetDerived() {
    // Clearing the map drops only this object's share of each table, so models that still hold one
    // learn from the flag that it is outdated.
    for (const auto& [schema, table] : _decoded)
        table->isStale = true;
    _decoded.clear();
    _collections.clear();
    _filtered.clear();
}

}  // namespace ostrevan
