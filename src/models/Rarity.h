#pragma once

#include "core/random/Random.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ostrevan {

struct Rarity {
    std::string_view name;  ///< untranslated
    double multiplier;
    double chance;           ///< a weight
    std::string_view color;  ///< of texts, for the colour markup
    std::uint32_t bgColor;
};

/// The eight rarities of equipment or of mercenaries, numbered from 1.
struct Rarities {
    static constexpr int COUNT = 8;

    std::array<Rarity, COUNT> rows;

    /// Throws for a number outside 1 to 8.
    const Rarity& operator[](int rarity) const { return rows.at(static_cast<std::size_t>(rarity) - 1); }

    /// One draw.
    int draw(Random& roller) const {
        std::array<double, COUNT> weights;
        for (std::size_t i = 0; i < COUNT; ++i)
            weights[i] = rows[i].chance;
        return roller.weightedPosition(weights) + 1;
    }
};

}  // namespace ostrevan
