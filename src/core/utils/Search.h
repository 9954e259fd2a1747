#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace ostrevan {

/// Queries over the values of a map, in the order of its keys. A `field` is a pointer to a member or any function of
/// a value.
namespace Search {

template <class Map>
using Values = std::vector<typename Map::mapped_type>;
template <class Map>
using MaybeValue = std::optional<typename Map::mapped_type>;

/// A position below `count` from the plain random source.
std::size_t randomPosition(std::size_t count);

template <class Map, class Field, class T>
Values<Map> getAllWithMatch(const Map& collection, Field field, const T& wanted) {
    Values<Map> matches;
    for (const auto& entry : collection) {
        const auto& value = entry.second;
        if constexpr (requires { value == nullptr; })
            if (value == nullptr) continue;
        if (std::invoke(field, value) == wanted) matches.push_back(value);
    }
    return matches;
}

/// The first match.
template <class Map, class Field, class T>
MaybeValue<Map> searchObject(const Map& collection, Field field, const T& wanted) {
    const auto matches = getAllWithMatch(collection, field, wanted);
    return matches.empty() ? MaybeValue<Map>() : matches.front();
}

template <class Map>
int countObject(const Map& collection) {
    return static_cast<int>(collection.size());
}

/// Appends to `into` each value of the field that it does not hold yet.
template <class Map, class Field,
          class T = std::remove_cvref_t<std::invoke_result_t<Field, const typename Map::mapped_type&>>>
std::vector<T> countUniqueProperties(const Map& collection, Field field, std::vector<T> into = {}) {
    for (const auto& [key, value] : collection) {
        const T& property = std::invoke(field, value);
        if (std::find(into.begin(), into.end(), property) == into.end()) into.push_back(property);
    }
    return into;
}

template <class Map>
MaybeValue<Map> getRandomInList(const Map& collection) {
    if (collection.empty()) return std::nullopt;
    return std::next(collection.begin(), static_cast<std::ptrdiff_t>(randomPosition(collection.size())))->second;
}

}  // namespace Search

}  // namespace ostrevan
