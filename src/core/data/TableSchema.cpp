/*
 * Turns a row of the JSON document into typed values, driven by the table's list of columns.
 * TableSchema::decode writes value columns into the row struct through their locate functions, and
 * Column::valueIn converts a single one to JSON.
 */
#include "core/data/TableSchema.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace ostrevan {

Json Column::valueIn(const Json& row) const {
    const Json& value = member(row, name);
    switch (kind) {
    case FieldKind::STATIC_INTEGER:
    case FieldKind::STATIC_FLOAT: return hasMember(row, name) ? asNumber(value) : NOT_A_NUMBER;
    case FieldKind::STATIC_BIG_NUMBER: return codec::as<BigNumber>(value).toString();
    case FieldKind::STATIC_BIG_DECIMAL: return codec::as<BigDecimal>(value).toScientific();
    default: return value;
    }
}

const Column* TableSchema::find(std::string_view columnName) const {
    const auto found = std::ranges::find(_columns, columnName, &Column::name);
    return found == _columns.end() ? nullptr : &*found;
}

void TableSchema::decode(const Json& source, void* row) const {
    for (const Column& column : _columns) {
        if (column.isLink()) continue;
        // Only an absent double goes on, because valueIn gives it NaN. An absent int would get NaN
        // too, which reads as 0 and would overwrite the struct's default.
        if (column.kind != FieldKind::STATIC_FLOAT && !hasMember(source, column.name)) continue;

        // Flags go through their number, so that "0" is off; big numbers must not go through their text.
        const bool isNumber = column.kind == FieldKind::STATIC_FLOAT || column.kind == FieldKind::STATIC_INTEGER;
        column.type->read(isNumber ? column.valueIn(source) : member(source, column.name), column.locate(row));
    }
}

}  // namespace ostrevan
