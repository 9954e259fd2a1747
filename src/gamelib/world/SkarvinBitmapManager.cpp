/*
 * Library clips are turned into bitmaps stored under string ids, and the animation getters make
 * their nodes from the bitmap with the matching id. Stills are generated on first request by
 * `stillOf`, while `animationOf` on its own only looks an id up, so the looping clips need
 * `loadAll` first. `getOstrevanTile` and `getTileGpuImage` bypass that store: one hands out the
 * clip itself, the other wraps an embedded texture.
 */
#include "gamelib/world/SkarvinBitmapManager.h"

#include "gamelib/embed/ImageEmbeds.h"
#include "models/items/Item.h"
#include "models/items/ItemImage.h"
#include "models/zones/Zone.h"
#include "platform/runtime/Runtime.h"

#include <fmt/core.h>

namespace ostrevan {
namespace {

/// A clip is drawn without its own pivot and scale, so it is drawn inside a holder.
ClipPtr holding(const ClipPtr& clip, int frameCount) {
    auto holder = std::make_shared<Clip>();
    holder->addChild(clip);
    holder->setTotalFrames(frameCount);
    return holder;
}

int tileFrame(const Zone& zone) {
    // Frames count from 1: level 7 with 3 frames gives 7 % 3 + 1 = 2. The `max` prevents a
    // division by zero when the zone reports no frames, and the result is then 1.
    return zone.level % std::max(zone.framesTotal(), 1) + 1;
}

std::string tileId(const Zone& zone, double scale) {
    // The scale is part of the id, so each scale has its own bitmap, and a removal must name the
    // scale that was used to generate it.
    return fmt::format("zoneTile_{}_{}_{}", zone.tile(), tileFrame(zone), scale);
}

}  // namespace

SkarvinBitmapManager& SkarvinBitmapManager::instance() {
    return singleton<SkarvinBitmapManager>();
}

void SkarvinBitmapManager::loadAll() {
    // The holder takes over the clip's frame count, so the whole loop is drawn and not just one
    // picture. A clip that is not found is skipped.
    for (const auto& [id, className] :
         {std::pair{ATTENTION, "Attention"}, {POWER_BOMB, "PowerBomb"}, {CLEAVE, "Cleave"}})
        if (const ClipPtr clip = getReel(className)) generateFromReel(*holding(clip, clip->totalFrames()), id);
}

BitmapAnimationPtr SkarvinBitmapManager::getAncient(int frame) {
    return stillOf(fmt::format("ancient_{}", frame), "AllAncients", frame);
}

BitmapAnimationPtr SkarvinBitmapManager::getItem(Item& item) {
    const ItemImage image(item.getImageId());
    return stillOf(fmt::format("item_{}_{}", image.imagePrefix(), image.imageFrame()), image.imagePrefix(),
                   image.imageFrame());
}

ClipPtr SkarvinBitmapManager::getOstrevanTile(const Zone& zone, double scale) const {
    ClipPtr tile = getReel("OstrevanTiles");
    if (tile) {
        tile->setScale(scale);
        tile->gotoAndStop(zone.tile());
    }
    return tile;
}

BitmapAnimationPtr SkarvinBitmapManager::getRandomHit() const {
    return plainRandom().chance() ? getHit1() : getHit2();
}

BitmapAnimationPtr SkarvinBitmapManager::getTileDisplayBitmap(const Zone& zone, double scale) {
    return stillOf(tileId(zone, scale), fmt::format("Type{}", zone.tile()), 1, scale);
}

void SkarvinBitmapManager::removeTileDisplayBitmap(const Zone& zone, double scale) {
    remove(tileId(zone, scale));
}

ImagePtr SkarvinBitmapManager::getTileGpuImage(const Zone& zone) const {
    const TexturePtr texture = TileEmbeds::getTile(zone.tile(), tileFrame(zone));
    return texture ? std::make_shared<Image>(texture) : nullptr;
}

BitmapAnimationPtr SkarvinBitmapManager::animationOf(const std::string& id) const {
    BitmapAnimationPtr animation = createBitmapAnimation(id);
    if (animation) animation->setFPS(Clip::DEFAULT_FPS);
    return animation;
}

BitmapAnimationPtr SkarvinBitmapManager::stillOf(const std::string& id, const std::string& className, int frame,
                                                 double scale) {
    if (!exists(id)) {
        const ClipPtr clip = getReel(className);
        // Nothing is stored in this case, so the next request looks for the clip again.
        if (!clip) return nullptr;
        clip->gotoAndStop(frame);
        clip->setScale(scale);
        generateFromReel(*holding(clip, 1), id);
    }
    return animationOf(id);
}

}  // namespace ostrevan
