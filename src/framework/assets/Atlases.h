#pragma once

#include "platform/scene/AtlasClip.h"

#include <string_view>

// The game's atlases by their rows in the table "assets", and short ways to a picture from one.

namespace ostrevan {

struct AtlasIds {
    int texture;
    int xml;
};

inline constexpr AtlasIds GENERAL_ATLAS{188, 189};
inline constexpr AtlasIds HEROES_ATLAS{194, 195};
inline constexpr AtlasIds BMP_FONTS_ATLAS{198, 199};
inline constexpr AtlasIds ITEMS_ATLAS{202, 203};
inline constexpr AtlasIds TITAN_PORTRAIT_ATLAS{214, 215};
inline constexpr int CLAN_TEXTURE_ID = 212;

/// Null when the atlas has no such frame.
TexturePtr atlasTexture(std::string_view frame, AtlasIds atlas = GENERAL_ATLAS);
/// An image with its top left corner at `position`.
ImagePtr atlasImage(std::string_view frame, Point position = {}, AtlasIds atlas = GENERAL_ATLAS);
/// An image with its pivot in its middle, and that at `centre`.
ImagePtr centredImage(std::string_view frame, Point centre = {}, AtlasIds atlas = GENERAL_ATLAS);
/// Null when no frame begins with `prefix`.
AtlasClipPtr atlasReel(std::string_view prefix, AtlasIds atlas = GENERAL_ATLAS);

/// The name of one of a numbered set of frames: "hud_button" and 6 give "hud_button0006".
std::string numberedFrame(std::string_view prefix, int number);

}  // namespace ostrevan
