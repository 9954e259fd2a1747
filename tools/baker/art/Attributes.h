#pragma once

#include "art/Variables.h"
#include "bake/Text.h"

namespace ostrevan::baker {

/// An element's attributes. Each step of the expansion takes those that it understands; the rest are plain SVG.
struct Attributes {
    Variables values;

    bool has(std::string_view name) const { return values.contains(name); }

    std::optional<std::string> take(std::string_view name) {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return std::move(values.extract(found).mapped());
    }

    /// `otherwise` also stands for an empty attribute.
    double takeNumber(std::string_view name, double otherwise = 0) {
        const std::string text = take(name).value_or("");
        return text.empty() ? otherwise : number(text);
    }

    bool takeFlag(std::string_view name) { return holds(take(name).value_or("")); }
};

}  // namespace ostrevan::baker
