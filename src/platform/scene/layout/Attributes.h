#pragma once

#include "platform/scene/Color.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ostrevan {

/// The names that a part of a layout can use: its own, and those of the scopes around it.
class LayoutScope {
public:
    explicit LayoutScope(const LayoutScope* outer = nullptr) : _outer(outer) {}

    void set(std::string name, double value) { _numbers[std::move(name)] = value; }
    void set(std::string name, std::string value) { _strings[std::move(name)] = std::move(value); }
    /// The same names, standing inside another scope.
    LayoutScope within(const LayoutScope& outer) const;

    double evaluate(std::string_view expression) const;
    /// Replaces each "{name}" with that string and each "{expression}" with its value.
    std::string substitute(std::string_view text) const;

private:
    double numberNamed(std::string_view name) const;
    const std::string* findString(std::string_view name) const;

    const LayoutScope* _outer;
    std::map<std::string, double, std::less<>> _numbers;
    std::map<std::string, std::string, std::less<>> _strings;
};

/// The attributes of one element, each with the scope in which it was written. Reading an attribute uses it up, so
/// that whatever is left in the end is a slip of the pen. A malformed value throws std::invalid_argument.
class Attributes {
public:
    /// Of two values for one name the first holds.
    void add(std::string name, std::string_view value, const LayoutScope& scope);

    std::optional<std::string> text(std::string_view name);
    std::optional<double> number(std::string_view name);
    /// A list of `count` numbers; a single one stands for all.
    std::optional<std::vector<double>> numbers(std::string_view name, std::size_t count);
    /// A list of any length; empty when there is none.
    std::vector<double> numbers(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    /// "#RRGGBB", "#RRGGBBAA" or "none".
    std::optional<Color> color(std::string_view name);
    /// "#RRGGBB"; "none" is as good as no attribute.
    std::optional<std::uint32_t> rgb(std::string_view name);
    /// The place of the value among `choices`.
    std::optional<int> choice(std::string_view name, std::initializer_list<std::string_view> choices);

    void expectAllRead() const;

private:
    struct Value {
        std::string text;
        const LayoutScope* scope;
    };

    std::optional<Value> take(std::string_view name);

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace ostrevan
