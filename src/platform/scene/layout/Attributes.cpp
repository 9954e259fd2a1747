/*
 * Holds the raw attribute texts of a layout with the scope each was written in, and converts them
 * when they are asked for. Typed readers go through `take`, which removes the entry and fills in
 * its placeholders; numbers are then evaluated in that same scope. Scopes form a chain searched
 * from the inside out. Unusable values raise `std::invalid_argument`.
 */
#include "platform/scene/layout/Attributes.h"

#include "platform/runtime/NumberText.h"
#include "platform/scene/layout/Expression.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace ostrevan {

namespace {

[[noreturn]] void reject(std::string_view name, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("'{}' must be {}", name, wanted));
}

/// As 0xRRGGBBAA.
std::uint32_t readColor(std::string_view name, std::string_view text) {
    if (text == "none") return 0;
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    // The length is tested first, so empty text is never indexed. Comparing the end of parsing
    // with `end` rejects a partly valid value such as "#12345G".
    if ((!hasAlpha && text.size() != std::string_view("#RRGGBB").size()) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        reject(name, "#RRGGBB, #RRGGBBAA or none");
    // Without alpha the colour counts as opaque: "#336699" becomes 0x336699FF.
    return hasAlpha ? value : value << 8 | 0xFF;
}

}  // namespace

// The copy only points to `outer`, which therefore has to outlive it. Names in the copy hide the
// same names further out.
LayoutScope LayoutScope::within(const LayoutScope& outer) const {
    LayoutScope moved = *this;
    moved._outer = &outer;
    return moved;
}

double LayoutScope::evaluate(std::string_view expression) const {
    // The namespace is spelled out because the member of the same name would hide the free
    // function.
    return ostrevan::evaluate(expression, [this](std::string_view name) { return numberNamed(name); });
}

std::string LayoutScope::substitute(std::string_view text) const {
    std::string result;
    for (;;) {
        const std::size_t open = text.find('{');
        // With no opening brace this search starts at npos and fails too, so one test ends the
        // loop. An unclosed brace stays in the text as it is.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) return result.append(text);
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        const std::string* string = findString(inner);
        // A string from any scope wins over a number of that name, even one further in. For
        // "x{a}y" with the string a = "B" this appends "xB" and leaves "y" to be scanned; the
        // inserted text is not searched for braces.
        result.append(text.substr(0, open)).append(string ? *string : numberToText(evaluate(inner)));
        text.remove_prefix(close + 1);
    }
}

double LayoutScope::numberNamed(std::string_view name) const {
    for (const LayoutScope* scope = this; scope; scope = scope->_outer)
        if (const auto found = scope->_numbers.find(name); found != scope->_numbers.end()) return found->second;
    throw std::invalid_argument(fmt::format("'{}' is not a known number", name));
}

const std::string* LayoutScope::findString(std::string_view name) const {
    for (const LayoutScope* scope = this; scope; scope = scope->_outer)
        if (const auto found = scope->_strings.find(name); found != scope->_strings.end()) return &found->second;
    return nullptr;
}

void Attributes::add(std::string name, std::string_view value, const LayoutScope& scope) {
    // The first value added under a name stays and later ones are ignored, so overriding values
    // must be added first. `scope` is kept by pointer and must live until the value is read.
    _values.try_emplace(std::move(name), Value{std::string(value), &scope});
}

// An attribute can be read once: a second request finds nothing. `expectAllRead` depends on this
// removal.
std::optional<Attributes::Value> Attributes::take(std::string_view name) {
    const auto found = _values.find(name);
    if (found == _values.end()) return std::nullopt;
    Value value = std::move(_values.extract(found).mapped());
    value.text = value.scope->substitute(value.text);
    return value;
}

std::optional<std::string> Attributes::text(std::string_view name) {
    const auto value = take(name);
    return value ? std::optional(value->text) : std::nullopt;
}

std::optional<double> Attributes::number(std::string_view name) {
    const auto value = take(name);
    return value ? std::optional(value->scope->evaluate(value->text)) : std::nullopt;
}

std::vector<double> Attributes::numbers(std::string_view name) {
    std::vector<double> list;
    // Placeholders are already filled in here, so a single one can supply several items.
    if (const auto value = take(name))
        for (const std::string_view item : splitList(value->text))
            list.push_back(value->scope->evaluate(item));
    return list;
}

std::optional<std::vector<double>> Attributes::numbers(std::string_view name, std::size_t count) {
    std::vector<double> list = numbers(name);
    if (list.empty()) return std::nullopt;
    // One number stands for all: with a count of 4, "5" gives 5, 5, 5, 5, whereas two numbers are
    // rejected.
    if (list.size() == 1) return std::vector(count, list.front());
    if (list.size() != count) reject(name, fmt::format("{} numbers", count));
    return list;
}

std::optional<bool> Attributes::flag(std::string_view name) {
    const auto index = choice(name, {"false", "true", "0", "1"});
    // The true words sit at the odd positions 1 and 3.
    return index ? std::optional(*index % 2 == 1) : std::nullopt;
}

std::optional<Color> Attributes::color(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const std::uint32_t rgba = readColor(name, *value);
    // "#33669980" splits into 0x336699 and an alpha of 128 / 255, about 0.5; "none" gives alpha 0.
    return Color::fromRgb(rgba >> 8, (rgba & 0xFF) / 255.0);
}

std::optional<std::uint32_t> Attributes::rgb(std::string_view name) {
    const auto value = text(name);
    // Here "none" counts as absent, unlike in `color`, and any alpha digits are dropped.
    return value && *value != "none" ? std::optional(readColor(name, *value) >> 8) : std::nullopt;
}

std::optional<int> Attributes::choice(std::string_view name, std::initializer_list<std::string_view> choices) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const auto found = std::ranges::find(choices, *value);
    if (found == choices.end()) reject(name, fmt::format("one of {}", fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

// Call this after the last reader, when whatever is left was asked for by nobody.
void Attributes::expectAllRead() const {
    if (!_values.empty()) throw std::invalid_argument(fmt::format("'{}' means nothing here", _values.begin()->first));
}

}  // namespace ostrevan
