#pragma once

#include "platform/scene/AtlasClip.h"
#include "platform/scene/Sprite.h"

namespace ostrevan {

class SkarvinMain;

/// The root of the GPU scene, under which the battle builds its world.
class GpuRoot : public Sprite {
public:
    GpuRoot();

    void setGame(SkarvinMain& game) { _game = &game; }

    /// The picture that stands in for one that failed to load.
    static TexturePtr errorTexture();
    /// All frames of the error atlas at one a second, turning about their middle.
    static AtlasClipPtr errorReel();
    void testLoad() {}

private:
    SkarvinMain* _game = nullptr;
};

}  // namespace ostrevan
