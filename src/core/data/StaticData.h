#pragma once

#include "core/GameError.h"
#include "core/data/TableSchema.h"

namespace ostrevan {

/// A table decoded into row structs. Models hold on to it, and let go when the document has changed under it.
struct DecodedTable {
    bool isStale = false;
};

template <class Row>
struct DecodedRows : DecodedTable {
    std::map<int, Row> rows;
};

/// The game's fixed data: one JSON document of tables of rows, loaded once at start-up.
class StaticData {
public:
    using RowPredicate = bool (*)(const Json& row);

    static StaticData& instance();

    StaticData();
    ~StaticData();

    /// Replaces the document; rows whose `_live` is false are dropped. Malformed text throws and changes no table.
    void fromJson(std::string text, bool dropDeadRows = true);
    void fromObject(Json document, bool dropDeadRows = true);
    /// The text last given to `fromJson`.
    const std::string& json() const { return _json; }
    const Json& getDecodedData() const { return *_document; }

    bool hasTable(std::string_view name) const;
    /// Throws `StaticDataException` when there is no such table; so does everything below that needs one.
    const Json& getTable(std::string_view name) const;
    /// Throws when there is no such row.
    const Json& getRow(std::string_view table, int key) const;

    /// The typed rows of a table by key, decoded on first use and valid until the document changes.
    template <class Row>
    const std::map<int, Row>& rows() {
        return decoded<Row>()->rows;
    }
    template <class Row>
    std::shared_ptr<const DecodedRows<Row>> decoded();

    /// A new model for every row of its table; none if the table is missing.
    template <class T>
    Collection<T> getAll() const {
        return modelsOf<T>(keysOf(T::Row::table().name()));
    }
    /// Every row with its key and its declared columns, by key: `getAllAsObjects(SongRow::table())`.
    Json getAllAsObjects(const TableSchema& table) const;
    /// The rows that pass, by key. The answer is remembered per table and predicate.
    const Json& filterTable(std::string_view name, RowPredicate predicate);

    /// A model with a new, empty row, by default under the key after the largest.
    template <class T>
    std::shared_ptr<T> createNewModel(std::optional<int> key = {}) {
        return modelOf<T>(addRow(T::Row::table().name(), key));
    }
    /// Changes one value of the document, for tools and tests.
    void setCell(std::string_view table, int key, std::string_view columnName, const Json& value);

    /// Writes the whole document to the log.
    void print() const;

private:
    friend class RowModel;

    template <class T>
    static std::shared_ptr<T> modelOf(int key) {
        auto model = std::make_shared<T>();
        model->id = key;
        return model;
    }
    template <class T>
    static Collection<T> modelsOf(const std::vector<int>& keys) {
        Collection<T> models;
        for (const int key : keys)
            models.emplace(key, modelOf<T>(key));
        return models;
    }

    static GameError missingRow(std::string_view table, int key);

    std::vector<int> keysOf(std::string_view table) const;
    std::vector<int> relatedKeys(const TableSchema& table, int key, const Column& link) const;
    void exportRow(const TableSchema& table, int key, Json& target) const;
    int addRow(std::string_view table, std::optional<int> key);
    void forgetDerived();

    std::string _json;
    std::unique_ptr<Json> _document;
    std::map<const TableSchema*, std::shared_ptr<DecodedTable>> _decoded;
    std::map<std::pair<const Column*, int>, std::shared_ptr<const void>> _collections;
    std::map<std::string, std::map<RowPredicate, std::unique_ptr<Json>>, std::less<>> _filtered;
    bool _cachesCollections = true;
};

template <class Row>
std::shared_ptr<const DecodedRows<Row>> StaticData::decoded() {
    const TableSchema& table = Row::table();
    if (const auto known = _decoded.find(&table); known != _decoded.end())
        return std::static_pointer_cast<const DecodedRows<Row>>(known->second);

    auto result = std::make_shared<DecodedRows<Row>>();
    codec::forEachMember(getTable(table.name()), [&](const std::string& name, const Json& source) {
        const auto key = codec::numericKey(name);
        if (!key) return;
        Row& row = result->rows[*key];
        table.decode(source, &row);
        if constexpr (requires { row.resolve(); }) row.resolve();
        if constexpr (requires { row.resolve(*key); }) row.resolve(*key);
    });
    _decoded[&table] = result;
    return result;
}

}  // namespace ostrevan
