#pragma once

#include "core/numbers/BigNumber.h"
#include "core/text/Printf.h"
#include "core/utils/Search.h"

#include <span>
#include <string>

namespace ostrevan {

/// Odds and ends that need no screen; those for display nodes are in `framework/utils/`.
namespace MiscUtils {

/// The last value whose field equals `wanted`.
template <class Map, class Field, class T>
Search::MaybeValue<Map> searchCollection(const Map& collection, Field field, const T& wanted) {
    const auto matches = Search::getAllWithMatch(collection, field, wanted);
    return matches.empty() ? Search::MaybeValue<Map>() : matches.back();
}

template <class Map>
int lengthOfObject(const Map& collection) {
    return Search::countObject(collection);
}
template <class Map>
int lengthOfObject(const std::optional<Map>& collection) {
    return collection ? Search::countObject(*collection) : 0;
}

/// A value picked by the plain random source.
template <class Map>
Search::MaybeValue<Map> chooseInObject(const Map& collection) {
    return Search::getRandomInList(collection);
}

enum class SortOrder { Ascending, Descending };

/// The values sorted on a field, as numbers or as texts by the field's type. Ties keep the order of their keys, and
/// a field that is NaN comes last.
template <class Map, class Field>
Search::Values<Map> sortObject(const Map& collection, Field field, SortOrder order = SortOrder::Ascending) {
    Search::Values<Map> values;
    for (const auto& [key, value] : collection)
        values.push_back(value);
    std::stable_sort(values.begin(), values.end(), [&](const auto& first, const auto& second) {
        const auto& a = std::invoke(field, first);
        const auto& b = std::invoke(field, second);
        const bool aIsNaN = a != a;  // NOLINT(misc-redundant-expression): true only for NaN
        const bool bIsNaN = b != b;  // NOLINT(misc-redundant-expression)
        if (aIsNaN || bIsNaN) return !aIsNaN;
        return order == SortOrder::Ascending ? a < b : b < a;
    });
    return values;
}

template <class T>
std::vector<T>& shuffleArray(std::vector<T>& list) {
    for (std::size_t count = list.size(); count > 1; --count)
        std::swap(list[count - 1], list[Search::randomPosition(count)]);
    return list;
}

/// "-1,234,567".
std::string commaFormat(int number);
/// "st", "nd", "rd" or "th"; empty below 1.
std::string_view getOrdinalSuffix(int number);
/// Reads "2015-03-07 23:59:01", a local time.
std::optional<CalendarDate> convertMySQLTimeStampToASDate(std::string_view text);
double sum(std::span<const double> numbers);
/// True during the first `windowMs` of every `periodMs` of the runtime's counter.
bool requiresUpdate(int periodMs, double windowMs);
/// `total` in `parts` whole shares, the larger ones first: 10 in 3 gives 4, 3, 3.
std::vector<double> getEvenlyPartitionedGroupOfIntegers(int parts, double total);
std::vector<BigNumber> getEvenlyPartitionedGroupOfIntegerBigNumbers(int parts, BigNumber total);
/// A triangle wave: 1 at time 0, 0 after `period`, 1 again after two.
double oscillate(double time, double period);

}  // namespace MiscUtils

}  // namespace ostrevan
