#pragma once

#include "platform/scene/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ostrevan {

/// The names of the vector faces. Any name that is neither here nor a registered bitmap font shows as `BODY`.
namespace Fonts {
constexpr const char* BODY = "Noto Sans";
constexpr const char* HEADING = "Matiz";  ///< League Spartan ExtraBold
constexpr const char* MONOSPACE = "Courier New";
}  // namespace Fonts

/// The colour of every outline in the game's art.
constexpr std::uint32_t INK_COLOR = 0x2A1A33;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// `TextOutline{}` is the house look.
struct TextOutline {
    std::uint32_t color = INK_COLOR;
    double thickness = 0.11;  ///< beyond the letter's edge, as a share of the font size

    bool operator==(const TextOutline&) const = default;
};

/// A flat copy of the letters and their outline behind them.
struct TextShadow {
    std::uint32_t color = INK_COLOR;
    double alpha = 1;
    Point offset{0, 2};

    bool operator==(const TextShadow&) const = default;
};

/// How a field shows its text where markup says nothing else.
struct TextFormat {
    std::string font = Fonts::BODY;
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    HAlign align = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;    ///< bitmap fonts never wrap
    double leading = 0;  ///< added between lines, which are 1.25 times the size high in every vector face
    std::optional<TextOutline> outline = std::nullopt;  ///< bitmap fonts bring their own
    std::optional<TextShadow> shadow = std::nullopt;
    std::optional<std::uint32_t> background = std::nullopt;  ///< of the box
    std::optional<std::uint32_t> border = std::nullopt;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace ostrevan
