/*
 * Makes the root of the GPU scene and hands out the picture and the clip shown for art that failed
 * to load.
 */
#include "app/GpuRoot.h"

#include "framework/assets/AssetManager.h"
#include "platform/io/Files.h"
#include "platform/scene/TextureAtlas.h"

namespace ostrevan {

namespace {

struct ErrorArt {
    TexturePtr texture;
    TextureAtlasPtr atlas;
};

/// Read once, on the first root. A game that lacks it keeps the asset manager's own stand-in.
ErrorArt& errorArt() {
    static ErrorArt art;
    return art;
}

}  // namespace

GpuRoot::GpuRoot() {
    ErrorArt& art = errorArt();
    if (art.atlas) return;
    try {
        art.atlas = TextureAtlas::load(assetPath("atlases/error.xml"));
        art.texture = Texture::fromFile(assetPath("atlases/error.png"));
    } catch (const std::exception&) {
        // A picture that fails after its atlas was read takes the atlas with it, so the two are
        // set together or both null. The next root then tries again.
        art = {};
    }
}

TexturePtr GpuRoot::errorTexture() {
    const ErrorArt& art = errorArt();
    return art.texture ? art.texture : AssetManager::instance().gpuErrorTexture;
}

AtlasClipPtr GpuRoot::errorReel() {
    const ErrorArt& art = errorArt();
    std::vector<TexturePtr> frames = art.atlas ? art.atlas->textures() : std::vector<TexturePtr>{};
    // With no atlas, or one without textures, the reel still gets one frame.
    if (frames.empty()) frames.push_back(errorTexture());
    auto reel = std::make_shared<AtlasClip>(std::move(frames), 1);
    reel->setPivot(32, 32);
    return reel;
}

}  // namespace ostrevan
