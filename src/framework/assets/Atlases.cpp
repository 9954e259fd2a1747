/*
 * Thin shortcuts that pass an atlas's pair of asset ids to the shared AssetManager and place what
 * comes back.
 */
#include "framework/assets/Atlases.h"

#include "framework/assets/AssetManager.h"
#include "framework/gpu/GpuUtils.h"

#include <fmt/core.h>

namespace ostrevan {

TexturePtr atlasTexture(std::string_view frame, AtlasIds atlas) {
    return AssetManager::instance().getTextureFromAtlas(atlas.texture, atlas.xml, frame);
}

ImagePtr atlasImage(std::string_view frame, Point position, AtlasIds atlas) {
    ImagePtr image = AssetManager::instance().getImageFromAtlas(atlas.texture, atlas.xml, frame);
    // This needs no null check, since the asset manager answers a missing frame with an empty
    // image.
    image->setPosition(position);
    return image;
}

ImagePtr centredImage(std::string_view frame, Point centre, AtlasIds atlas) {
    ImagePtr image = atlasImage(frame, centre, atlas);
    GpuUtils::alignPivot(*image);
    return image;
}

AtlasClipPtr atlasReel(std::string_view prefix, AtlasIds atlas) {
    return AssetManager::instance().getGpuReel(atlas.texture, atlas.xml, prefix);
}

std::string numberedFrame(std::string_view prefix, int number) {
    // Four digits is the least width: 6 gives 0006, while 12345 stays whole.
    return fmt::format("{}{:04}", prefix, number);
}

}  // namespace ostrevan
