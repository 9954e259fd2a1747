/*
 * Turns keys into paths of installed files and loads pictures from them. Backgrounds and portraits
 * go through a lookup that logs a missing file, tiles through one that stays silent, and a
 * monster's sheet and descriptor share a base name.
 */
#include "gamelib/embed/ImageEmbeds.h"

#include "core/data/Asset.h"
#include "models/heroes/Hero.h"
#include "models/zones/Monster.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"

namespace ostrevan {
namespace {

TexturePtr findImage(const std::string& key) {
    return Texture::fromFile(assetPath("images/" + key + ".png"));
}

TexturePtr requiredImage(const std::string& key) {
    TexturePtr texture = findImage(key);
    if (!texture) logWarning("ImageEmbeds: there is no picture \"{}\"", key);
    return texture;
}

ImagePtr portrait(const Hero& hero, const char* suffix) {
    return std::make_shared<Image>(requiredImage(Asset(hero.assetId()).fileName() + suffix));
}

std::string monsterFile(const std::string& look, const char* extension) {
    return assetPath("monsters/" + look + extension);
}

}  // namespace

TexturePtr ImageEmbeds::getBackground(int id) {
    return requiredImage("background" + std::to_string(id));
}

ImagePtr HeroEmbeds::getHeroAvatar(const Hero& hero, bool gilded) {
    // Either condition is enough: `gilded` set to false does not take the gold from a hero with an
    // epicLevel of 1.
    return portrait(hero, gilded || hero.epicLevel > 0 ? "_gold" : "");
}

ImagePtr HeroEmbeds::getPlainAvatar(const Hero& hero) {
    return portrait(hero, "");
}

TextureAtlasPtr MonsterEmbeds::getAtlas(const Monster& monster) {
    // The fallback is tried only when the monster's own look gives null, and the empty atlas below
    // keeps the result from being null.
    for (const std::string& look : {monster.mobileAsset(), std::string(FALLBACK)})
        if (TextureAtlasPtr atlas = TextureAtlas::load(monsterFile(look, ".xml"))) return atlas;
    return std::make_shared<TextureAtlas>();
}

SheetPtr MonsterEmbeds::getSheet(const Monster& monster) {
    return Sheet::fromFile(monsterFile(monster.mobileAsset(), ".png"));
}

TexturePtr TileEmbeds::getTile(int tile, int frame) {
    return findImage(fmt::format("tile_{}_{}", tile, frame));
}

}  // namespace ostrevan
