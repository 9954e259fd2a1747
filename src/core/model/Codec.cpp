/*
 * Converts single values between C++ types and JSON, and supplies the small JSON operations on
 * which the header's templates for maps, lists and optionals are built. Reading chooses a
 * conversion by the kind of the JSON value or leaves it to the shared number and text helpers.
 */
#include "core/model/Codec.h"

#include "platform/runtime/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

/// The JSON writer would write null, which reads back as 0: a sum past the largest real would lose all it had. It
/// stays as large as a real can be instead, and NaN, which stands for "not set yet", is written as what it reads as.
double writable(double value) {
    if (std::isnan(value)) return 0;
    constexpr double LARGEST = std::numeric_limits<double>::max();
    return std::isinf(value) ? std::copysign(LARGEST, value) : value;
}

}  // namespace

void codec::write(Json& out, bool value) {
    out = value;
}

void codec::write(Json& out, int value) {
    out = value;
}

void codec::write(Json& out, double value) {
    out = writable(value);
}

void codec::write(Json& out, const std::string& value) {
    out = value;
}

void codec::write(Json& out, const BigNumber& value) {
    out = value.toString();
}

void codec::write(Json& out, const BigDecimal& value) {
    out = value.toScientific();
}

void codec::write(Json& out, const Scalar& value) {
    // A monostate matches neither branch below, so this null is what it leaves.
    out = nullptr;
    std::visit(
        [&]<class T>(const T& held) {
            // Goes back through the double overload, since a plain assignment would bypass
            // writable and let NaN through.
            if constexpr (std::is_same_v<T, double>)
                write(out, held);
            else if constexpr (!std::is_same_v<T, std::monostate>)
                out = held;
        },
        value);
}

void codec::read(const Json& in, bool& value) {
    value = isTruthy(in);
}

void codec::read(const Json& in, int& value) {
    value = toInt32(asNumber(in));
}

void codec::read(const Json& in, double& value) {
    value = asNumber(in);
}

void codec::read(const Json& in, std::string& value) {
    value = asText(in);
}

void codec::read(const Json& in, BigNumber& value) {
    // Text goes to BigNumber directly, as a detour through a double would lose digits. What is
    // neither text nor number, such as true or null, becomes 0.
    if (in.is_string())
        value.fromString(in.get_ref<const std::string&>());
    else
        value.fromFloat(in.is_number() ? asNumber(in) : 0);
}

void codec::read(const Json& in, BigDecimal& value) {
    value = BigDecimal(asText(in));
}

void codec::read(const Json& in, Scalar& value) {
    if (in.is_null())
        value = std::monostate();
    else if (in.is_boolean())
        value = isTruthy(in);
    else if (in.is_number())
        value = asNumber(in);
    else
        value = asText(in);
}

std::optional<int> codec::numericKey(std::string_view key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole text must be used up: "12" gives 12, but "12a", "+5", "" and a number too large
    // for int give nothing. "007" gives 7, so in a map with int keys it shares an entry with "7",
    // and the one visited later wins.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return number;
}

bool codec::isNull(const Json& in) {
    return in.is_null();
}

void codec::makeNull(Json& out) {
    out = nullptr;
}

void codec::makeObject(Json& out) {
    out = Json::object();
}

void codec::makeList(Json& out) {
    out = Json::array();
}

Json& codec::addMember(Json& object, const std::string& key) {
    return object[key];
}

Json& codec::addMember(Json& object, int key) {
    return object[std::to_string(key)];
}

Json& codec::addElement(Json& list) {
    // The new element is null until it is written. The reference holds only until the list grows
    // again, so fill it before adding the next.
    return list.emplace_back();
}

void codec::forEachMember(const Json& in, const std::function<void(const std::string&, const Json&)>& visit) {
    // Without this, items() would present a lone text or number as one member with an empty key.
    if (!in.is_structured()) return;
    for (const auto& entry : in.items())
        visit(entry.key(), entry.value());
}

}  // namespace ostrevan
