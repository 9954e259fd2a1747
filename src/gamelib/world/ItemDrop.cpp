/*
 * Moves one coin through its life: the constructor pops it out at once, the end of the sideways
 * movement brings it to rest, and `flyTo` later carries it to the counter. Coming to rest is what
 * makes it collectable. Both journeys keep their handle in `_movement`, whose callback reaches
 * back to the coin or its owner.
 */
#include "gamelib/world/ItemDrop.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUtils.h"
#include "platform/runtime/PlainRandom.h"
#include "platform/scene/motion/Tween.h"

namespace ostrevan {
namespace {

constexpr double SPIN_FPS = 60;
constexpr int RESTING_FRAME = 15;
constexpr double FLIGHT_SECONDS = 1.2;

/// Gold must be collectable even when its picture is missing.
AtlasClipPtr coinClip() {
    if (AtlasClipPtr clip = atlasReel("coin")) return clip;
    return std::make_shared<AtlasClip>(std::vector{AssetManager::instance().gpuErrorTexture});
}

}  // namespace

ItemDrop::ItemDrop(Kind kind, const BigNumber& amount, double duration)
    : _kind(kind), _amount(amount), _duration(duration), _display(coinClip()) {
    GpuUtils::alignPivot(*_display);
    // A random first frame keeps coins dropped together from spinning in step.
    _display->setCurrentFrame(plainRandom().integer(0, _display->numFrames()));
    _display->setFps(SPIN_FPS);
    pop();
}

ItemDrop::~ItemDrop() {
    // The display is shared with the layer, so letting go of the pointer alone would not take it
    // off.
    _display->dispose();
}

void ItemDrop::pop() {
    const double rise = plainRandom().real(0.25, 0.4);  // seconds
    const double landingX = plainRandom().real(-175, 175);
    const double landingY = plainRandom().real(10, 80);
    // Higher pops take longer. With a rise of 0.3 seconds the coin climbs to y = -210, falls until
    // 0.615 and is put to rest at 0.6, when the sideways movement ends.
    tween(_display, rise, {.y = -700 * rise, .ease = Ease::SineOut});
    tween(_display, 1.05 * rise, {.y = landingY, .ease = Ease::SineIn, .delay = rise});
    _movement = tween(_display, 2 * rise, {.x = landingX, .ease = Ease::Linear}, [this] { rest(); });
}

void ItemDrop::rest() {
    _isResting = true;
    _display->setCurrentFrame(RESTING_FRAME);
    _display->pause();
}

void ItemDrop::flyTo(Point target, std::function<void()> onArrival) {
    const int side = plainRandom().chance() ? 1 : -1;
    // The path bends 50 to 120 units to either side and 15 to 90 upwards, so coins collected
    // together fan out.
    const double bendX = _display->x() + side * plainRandom().integer(50, 120);
    const double bendY = _display->y() + plainRandom().integer(-90, -15);

    _display->stop();
    tween(_display, FLIGHT_SECONDS, {.scale = fromTo(0.9, 0.5), .ease = Ease::SineIn});
    _movement = tween(_display, FLIGHT_SECONDS,
                      {.x = through(bendX, target.x), .y = through(bendY, target.y), .ease = Ease::SineOut},
                      std::move(onArrival));
}

}  // namespace ostrevan
