#pragma once

namespace ostrevan {

/// The game's own fonts. The vector face is `Fonts::HEADING`.
namespace FontEmbeds {

/// Of gold floaters.
inline constexpr const char* GOLD_FONT = "gold";
/// Of the HUD's numbers and small counters; white, so that it takes any colour.
inline constexpr const char* PLAIN_FONT = "plain";
inline constexpr const char* DAMAGE_FONT = "damage";

/// Registers the three bitmap fonts, once their atlas has loaded. A font whose files are missing is logged and left
/// out, and its texts show in a vector face.
void initBitmap();

}  // namespace FontEmbeds

}  // namespace ostrevan
