#pragma once

#include <cstdint>

namespace ostrevan {

/// A colour with channels from 0 to 1; the alpha is not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color fromRgb(std::uint32_t rgb, double alpha = 1) {
        constexpr float FULL = 255;
        return {static_cast<float>(rgb >> 16 & 0xFF) / FULL, static_cast<float>(rgb >> 8 & 0xFF) / FULL,
                static_cast<float>(rgb & 0xFF) / FULL, static_cast<float>(alpha)};
    }

    friend bool operator==(const Color&, const Color&) = default;
};

/// Shows each channel as channel x multiplier + offset. Multipliers and offsets run from 0 to 1.
struct ColorTransform {
    float redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
    float redOffset = 0, greenOffset = 0, blueOffset = 0;

    /// Multiplies by 0xRRGGBB, so white changes nothing.
    static constexpr ColorTransform multiply(std::uint32_t rgb) {
        const Color color = Color::fromRgb(rgb);
        return {color.r, color.g, color.b};
    }
    /// Moves every colour towards 0xRRGGBB: not at all at amount 0, the whole way at 1.
    static constexpr ColorTransform tint(std::uint32_t rgb, double amount) {
        const Color part = Color::fromRgb(rgb, amount);
        const float kept = 1 - part.a;
        return {kept, kept, kept, part.r * part.a, part.g * part.a, part.b * part.a};
    }

    bool hasOffset() const { return redOffset > 0 || greenOffset > 0 || blueOffset > 0; }
    Color apply(Color c) const {
        return {c.r * redMultiplier + redOffset, c.g * greenMultiplier + greenOffset, c.b * blueMultiplier + blueOffset,
                c.a};
    }
    /// This transform first, `next` after it.
    ColorTransform then(const ColorTransform& next) const {
        const Color offset = next.apply({redOffset, greenOffset, blueOffset});
        return {redMultiplier * next.redMultiplier,
                greenMultiplier * next.greenMultiplier,
                blueMultiplier * next.blueMultiplier,
                offset.r,
                offset.g,
                offset.b};
    }

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

enum class BlendMode : std::uint8_t { Normal, Add };

}  // namespace ostrevan
