#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/TextureAtlas.h"

// The catalogues of the pictures that are installed with the game and are found by a key instead of an asset id.

namespace ostrevan {

class Hero;
class Monster;

namespace ImageEmbeds {

/// The battle background of an id from 1 to 13, 640 x 1136; null, with a log line, for any other.
TexturePtr getBackground(int id);

}  // namespace ImageEmbeds

namespace HeroEmbeds {

/// The portrait, 140 x 140; the gilded one when the hero has a gild or `gilded` asks for it.
/// A missing picture is logged and gives an empty image.
ImagePtr getHeroAvatar(const Hero& hero, bool gilded = false);
/// The portrait without gilding, whatever the hero has.
ImagePtr getPlainAvatar(const Hero& hero);

}  // namespace HeroEmbeds

namespace MonsterEmbeds {

/// Shown for a monster whose sheet or descriptor is missing.
inline constexpr const char* FALLBACK = "dollop";

/// A new atlas of the monster's sheet and descriptor, else of the fallback's, else an empty one.
TextureAtlasPtr getAtlas(const Monster& monster);
/// The monster's own sheet, which its atlases share while it is held; null when it is missing.
SheetPtr getSheet(const Monster& monster);

}  // namespace MonsterEmbeds

namespace TileEmbeds {

/// Null for a tile without a picture of its own, and none has one yet.
TexturePtr getTile(int tile, int frame);

}  // namespace TileEmbeds

}  // namespace ostrevan
