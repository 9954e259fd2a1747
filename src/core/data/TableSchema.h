#pragma once

#include "core/model/ModelSchema.h"

namespace ostrevan {

class TableSchema;

/// One static field of a table: a value that is decoded into a member of the row struct, or a link to other rows.
struct Column {
    std::string_view name;
    FieldKind kind;

    const FieldType* type = nullptr;
    void* (*locate)(void* row) = nullptr;

    const TableSchema& (*related)() = nullptr;
    std::string_view keyColumn = {};
    std::string_view joinTable = {};
    std::string_view targetColumn = {};

    bool isLink() const { return related != nullptr; }
    /// A value column of the document's row, converted to its kind.
    Json valueIn(const Json& row) const;
};

/// Declares a value column. The member is a `std::string`, `double`, `int`, `bool`, `BigNumber` or `BigDecimal`.
/// Where a row lacks the column a `double` is NaN and the others keep the struct's default.
template <auto Member>
constexpr Column column(std::string_view name) {
    using Traits = MemberTraits<decltype(Member)>;
    using T = typename Traits::Type;
    constexpr FieldKind kind = std::is_same_v<T, double>       ? FieldKind::STATIC_FLOAT
                               : std::is_integral_v<T>         ? FieldKind::STATIC_INTEGER
                               : std::is_same_v<T, BigNumber>  ? FieldKind::STATIC_BIG_NUMBER
                               : std::is_same_v<T, BigDecimal> ? FieldKind::STATIC_BIG_DECIMAL
                                                               : FieldKind::STATIC_STRING;
    return {name, kind, &FIELD_TYPE<T>,
            [](void* row) -> void* { return &(static_cast<typename Traits::Owner*>(row)->*Member); }};
}

/// The row of another table that this row's `keyColumn` names; a key of 0 names none.
template <class RelatedRow>
constexpr Column foreignKey(std::string_view name, std::string_view keyColumn) {
    return {.name = name, .kind = FieldKind::STATIC_FOREIGN_KEY, .related = RelatedRow::table, .keyColumn = keyColumn};
}

/// The rows of another table whose `keyColumn` holds this row's key, or those that this row's "_<name>Index" lists.
template <class RelatedRow>
constexpr Column oneToMany(std::string_view name, std::string_view keyColumn) {
    return {.name = name, .kind = FieldKind::STATIC_COLLECTION, .related = RelatedRow::table, .keyColumn = keyColumn};
}

/// The rows that `targetColumn` names in those rows of `joinTable` whose `joinColumn` holds this row's key, or those
/// that this row's "_<name>Index" lists.
template <class RelatedRow>
constexpr Column manyToMany(std::string_view name, std::string_view joinColumn, std::string_view joinTable,
                            std::string_view targetColumn) {
    return {.name = name,
            .kind = FieldKind::STATIC_M2M_COLLECTION,
            .related = RelatedRow::table,
            .keyColumn = joinColumn,
            .joinTable = joinTable,
            .targetColumn = targetColumn};
}

/// The columns of one table, as its row struct declares them:
///
///     struct SongRow {
///         std::string name;
///         int assetId = 0;
///         static const TableSchema& table();
///     };
///
///     const TableSchema& SongRow::table() {
///         static const TableSchema table("songs", {column<&SongRow::name>("name"), ...});
///         return table;
///     }
///
/// A row struct may have `void resolve()` or `void resolve(int id)`, which runs once after the row is decoded: the
/// place to parse parameter texts and to look up formulas by name.
class TableSchema {
public:
    TableSchema(std::string_view name, std::initializer_list<Column> columns) : _name(name), _columns(columns) {}

    std::string_view name() const { return _name; }
    const std::vector<Column>& columns() const { return _columns; }
    const Column* find(std::string_view columnName) const;
    /// Fills the row struct at `row` from the document's row.
    void decode(const Json& source, void* row) const;

private:
    std::string_view _name;
    std::vector<Column> _columns;
};

}  // namespace ostrevan
