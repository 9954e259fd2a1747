#pragma once

#include "core/numbers/BigDecimal.h"
#include "core/numbers/BigNumber.h"
#include "platform/io/Json.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostrevan {

/// A plain value whose type is only known when the game runs.
using Scalar = std::variant<std::monostate, bool, double, std::string>;

/// How the plain types of fields and columns turn into JSON and back.
///
/// Reading never fails: whatever a document holds is converted to the member's type. Null is 0, false, "" or
/// `nullopt`; a number reads from its text and a text from its number; an `int` wraps, and NaN is 0.
///
/// A number is never written as null: NaN is written as 0, and an infinite one as the largest real of its sign.
namespace codec {

void write(Json& out, bool value);
void write(Json& out, int value);
void write(Json& out, double value);
void write(Json& out, const std::string& value);
void write(Json& out, const BigNumber& value);
void write(Json& out, const BigDecimal& value);
void write(Json& out, const Scalar& value);
template <class Key, class T, class Order>
void write(Json& out, const std::map<Key, T, Order>& entries);
template <class T>
void write(Json& out, const std::vector<T>& list);
template <class T>
void write(Json& out, const std::optional<T>& value);

void read(const Json& in, bool& value);
void read(const Json& in, int& value);
void read(const Json& in, double& value);
void read(const Json& in, std::string& value);
void read(const Json& in, BigNumber& value);
void read(const Json& in, BigDecimal& value);
void read(const Json& in, Scalar& value);
template <class T, class Order>
void read(const Json& in, std::map<std::string, T, Order>& entries);
template <class T>
void read(const Json& in, std::map<int, T>& entries);
template <class T>
void read(const Json& in, std::vector<T>& list);
template <class T>
void read(const Json& in, std::optional<T>& value);

/// An enumeration is its number. Reading does not check that the number has a name.
template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
void write(Json& out, Enum value) {
    write(out, static_cast<int>(value));
}

template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
void read(const Json& in, Enum& value) {
    int number = 0;
    read(in, number);
    value = static_cast<Enum>(number);
}

/// `in` as a T.
template <class T>
T as(const Json& in) {
    T value{};
    read(in, value);
    return value;
}

/// The whole number that a key spells, if it does.
std::optional<int> numericKey(std::string_view key);

// What the templates below need of a JSON value, so that this header can do without the library's.
bool isNull(const Json& in);
void makeNull(Json& out);
void makeObject(Json& out);
void makeList(Json& out);
Json& addMember(Json& object, const std::string& key);
Json& addMember(Json& object, int key);
Json& addElement(Json& list);
/// Visits the members of an object or, under their positions, the elements of a list; other values have none.
void forEachMember(const Json& in, const std::function<void(const std::string& key, const Json& value)>& visit);

template <class Key, class T, class Order>
void write(Json& out, const std::map<Key, T, Order>& entries) {
    makeObject(out);
    for (const auto& [key, value] : entries)
        write(addMember(out, key), value);
}

template <class T, class Order>
void read(const Json& in, std::map<std::string, T, Order>& entries) {
    entries.clear();
    forEachMember(in, [&](const std::string& key, const Json& value) { entries[key] = as<T>(value); });
}

/// Entries whose key is no whole number are left out.
template <class T>
void read(const Json& in, std::map<int, T>& entries) {
    entries.clear();
    forEachMember(in, [&](const std::string& key, const Json& value) {
        if (const auto number = numericKey(key)) entries[*number] = as<T>(value);
    });
}

template <class T>
void write(Json& out, const std::vector<T>& list) {
    makeList(out);
    for (const T& value : list)
        write(addElement(out), value);
}

template <class T>
void read(const Json& in, std::vector<T>& list) {
    list.clear();
    forEachMember(in, [&](const std::string&, const Json& value) { list.push_back(as<T>(value)); });
}

template <class T>
void write(Json& out, const std::optional<T>& value) {
    if (value)
        write(out, *value);
    else
        makeNull(out);
}

template <class T>
void read(const Json& in, std::optional<T>& value) {
    if (isNull(in))
        value.reset();
    else
        read(in, value.emplace());
}

}  // namespace codec

/// The class and the type of a pointer to a data member.
template <class>
struct MemberTraits;
template <class Class, class T>
struct MemberTraits<T Class::*> {
    using Owner = Class;
    using Type = T;
};

}  // namespace ostrevan
