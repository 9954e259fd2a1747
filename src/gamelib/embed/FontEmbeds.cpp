/*
 * Joins two halves for each bitmap font, a region of the shared atlas and an XML descriptor read
 * from disk, both found by the font's name.
 */
#include "gamelib/embed/FontEmbeds.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/Atlases.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/scene/text/BitmapFont.h"

namespace ostrevan {

void FontEmbeds::initBitmap() {
    for (const char* name : {GOLD_FONT, PLAIN_FONT, DAMAGE_FONT}) {
        const TexturePtr region = atlasTexture(name, BMP_FONTS_ATLAS);
        const auto descriptor = readFile(assetPath(fmt::format("fonts/{}.xml", name)));
        // The error texture counts as missing too, so no font gets registered on it.
        if (descriptor && region && region != AssetManager::instance().gpuErrorTexture)
            BitmapFont::registerFont(name, region, *descriptor);
        else
            logWarning("FontEmbeds: the bitmap font \"{}\" is missing", name);
    }
}

}  // namespace ostrevan
