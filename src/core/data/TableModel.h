#pragma once

#include "core/data/StaticData.h"
#include "core/model/Model.h"

namespace ostrevan {

/// What every model over a row of the static data can do, whatever its table. Derive from `TableModel`.
class RowModel : public Model {
public:
    /// The key of the row, saved as "id". It may be changed at any time.
    int id = 0;

    const ModelSchema& schema() const override;
    virtual const TableSchema& table() const = 0;

    std::string_view staticTable() const { return table().name(); }
    static std::string_view staticPrimaryKey() { return "id"; }
    int rowsInTable() const;
    int sizeOfTable() const { return rowsInTable(); }

    /// A column by name, straight from the document; a link gives the key or keys that it leads to. For tools: the
    /// game reads `row()`.
    Json getStatic(std::string_view name) const;
    /// Writes a column (for a foreign key, the related key) into the document. Never for players: from then on
    /// `relatedAll` remembers nothing.
    void setStatic(std::string_view name, const Json& value);
    /// Adds this row, and every row that it leads to, to a document of the static-data form.
    void toStaticObject(Json& target) const;

    /// A new model of the row that the named foreign key leads to, or null.
    template <class T>
    std::shared_ptr<T> related(std::string_view name) const {
        const auto keys = relatedKeys(declaredColumn(name));
        return keys.empty() ? nullptr : StaticData::modelOf<T>(keys.front());
    }

    /// The models that the named one-to-many (made once, then shared) or many-to-many link leads to.
    template <class T>
    std::shared_ptr<const Collection<T>> relatedAll(std::string_view name) const {
        const Column& link = declaredColumn(name);
        const auto make = [&] {
            return std::make_shared<const Collection<T>>(StaticData::modelsOf<T>(relatedKeys(link)));
        };
        return std::static_pointer_cast<const Collection<T>>(remembered(link, make));
    }

protected:
    [[noreturn]] void throwMissingRow() const;

private:
    const Column& declaredColumn(std::string_view name) const;
    std::vector<int> relatedKeys(const Column& link) const;
    std::shared_ptr<const void> remembered(const Column& link,
                                           const std::function<std::shared_ptr<const void>()>& make) const;
};

/// A model over one row of the table that `RowType` declares (see `TableSchema`). It is only a key, so it is cheap
/// to make; a subclass may add saved fields, with `RowModel::schema()` as their base.
template <class RowType>
class TableModel : public RowModel {
public:
    using Row = RowType;

    TableModel() = default;
    explicit TableModel(int key) { id = key; }

    const TableSchema& table() const final { return Row::table(); }

    /// The typed row under `id`: three comparisons once it has been found. Throws when the table or the row is missing.
    const Row& row() const {
        if (!_table || _rowId != id || _table->isStale) [[unlikely]]
            findRow();
        return *_row;
    }

private:
    void findRow() const {
        auto decoded = StaticData::instance().decoded<Row>();
        const auto found = decoded->rows.find(id);
        if (found == decoded->rows.end()) throwMissingRow();
        _row = &found->second;
        _rowId = id;
        _table = std::move(decoded);
    }

    mutable std::shared_ptr<const DecodedTable> _table;
    mutable const Row* _row = nullptr;
    mutable int _rowId = 0;
};

}  // namespace ostrevan
