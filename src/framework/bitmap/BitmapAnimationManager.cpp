/*
 * Turns a live clip into cached textures, by rotation and then by step, and builds light nodes on
 * top of them. generateFromReel fills two tables under the same id, one with the pictures and one
 * with the scenes read from the clip's labels. The create methods look up the pictures first and
 * share them with the new node, so an id has to be generated before a node can be made from it.
 */
#include "framework/bitmap/BitmapAnimationManager.h"

#include "framework/ui/CreationUtils.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <cmath>
#include <numbers>

namespace ostrevan {
namespace {

struct Playhead {
    Clip* clip;
    int startFrame;
};

// Notes where each clip stands before any of them is moved. Only clips that are direct children of
// clips are reached; one inside another kind of node is not collected.
void collectPlayheads(Clip& clip, std::vector<Playhead>& playheads) {
    playheads.push_back({&clip, clip.currentFrame()});
    for (const NodePtr& child : clip.children())
        if (auto* nested = dynamic_cast<Clip*>(child.get())) collectPlayheads(*nested, playheads);
}

BitmapFrame drawFrame(const Clip& clip, double angle, const ReelOptions& options) {
    const Matrix scaling = Matrix::scaling(options.scale, options.scale);
    // The bounds leave out the angle, so all rotations of a step share one size and offset. At
    // scale 2, a left edge at -10.2 becomes -20.4 and the offset -20, so the picture is shifted
    // right by 20 whole pixels.
    const Rect bounds = scaling.apply(clip.localBounds());
    const Point offset{std::ceil(bounds.x), std::ceil(bounds.y)};
    const double side = options.size;
    const Point size = side > 0           ? Point{side, side}
                       : bounds.isEmpty() ? Point{1, 1}
                                          : Point{std::ceil(bounds.width), std::ceil(bounds.height)};
    const Matrix transform = scaling.then(Matrix::rotation(angle)).then(Matrix::translation(-offset.x, -offset.y));
    return {Texture::fromNode(clip, size.x, size.y, transform), offset};
}

std::vector<BitmapScene> scenesOf(const Clip& clip) {
    std::vector<BitmapScene> scenes;
    for (const Clip::Label& label : clip.labels()) {
        // A scene is first taken to run to the clip's end, then cut short by the next label:
        // labels at 1 and 11 of 30 frames give 1 to 10 and 11 to 30. This relies on labels coming
        // in frame order.
        if (!scenes.empty()) scenes.back().endFrame = label.frame - 1;
        scenes.push_back({label.name, label.frame, clip.totalFrames()});
    }
    return scenes;
}

// The result points into the table, so it is valid only until that entry is erased.
template <typename Table>
const typename Table::mapped_type* lookUp(const Table& table, const std::string& id) {
    if (const auto entry = table.find(id); entry != table.end()) return &entry->second;
    logWarning("BitmapAnimationManager: nothing is cached under \"{}\"", id);
    return nullptr;
}

}  // namespace

BitmapAnimationManager& BitmapAnimationManager::instance() {
    return singleton<BitmapAnimationManager>();
}

// The clip is not put back afterwards: it keeps the scale set here and stays stopped at the last
// step drawn. Step 0 is the frame it stood on, so its labels match the cached frame numbers only
// if it comes in on frame 1.
void BitmapAnimationManager::generateFromReel(Clip& clip, std::string id, const ReelOptions& options) {
    clip.setScale(options.scale);
    std::vector<Playhead> playheads;
    collectPlayheads(clip, playheads);

    const int frameCount = options.firstFrameOnly ? 1 : clip.totalFrames();
    const int rotations = std::max(options.rotations, 1);
    BitmapFrames frames;
    for (int rotation = 0; rotation < rotations; ++rotation) {
        frames.emplace_back();
        for (int step = 0; step < frameCount; ++step) {
            // Each clip loops at its own length from its own start: one of 4 frames that stood on
            // 3 shows 3, 4, 1, 2. Every rotation repeats the same steps, so a frame number means
            // the same pose at any angle.
            for (const auto& [each, startFrame] : playheads)
                each->gotoAndStop((startFrame - 1 + step) % each->totalFrames() + 1);
            frames.back().push_back(drawFrame(clip, 2 * std::numbers::pi * rotation / rotations, options));
        }
    }

    if (id.empty()) id = clip.name();
    // A repeated id gets a new set; nodes made earlier go on sharing the old one.
    _cache[id] = std::make_shared<const BitmapFrames>(std::move(frames));
    _scenes[id] = scenesOf(clip);
}

BitmapFramesPtr BitmapAnimationManager::getBitmap(const std::string& id) const {
    const BitmapFramesPtr* frames = lookUp(_cache, id);
    return frames ? *frames : nullptr;
}

const std::vector<BitmapScene>* BitmapAnimationManager::getScenes(const std::string& id) const {
    return lookUp(_scenes, id);
}

template <typename Animation>
std::shared_ptr<Animation> BitmapAnimationManager::create(const std::string& id) const {
    BitmapFramesPtr frames = getBitmap(id);
    if (!frames) return nullptr;
    auto animation = std::make_shared<Animation>();
    animation->setAnimationData(std::move(frames));
    return animation;
}

BitmapAnimationPtr BitmapAnimationManager::createBitmapAnimation(const std::string& id) const {
    return create<BitmapAnimation>(id);
}

std::shared_ptr<ControlledBitmapAnimation>
BitmapAnimationManager::createControlledBitmapAnimation(const std::string& id, double fps) const {
    auto animation = create<ControlledBitmapAnimation>(id);
    if (!animation) return nullptr;
    animation->setFPS(fps);
    // Finding the pictures implies that this entry exists, because both tables are filled
    // together.
    for (const BitmapScene& scene : _scenes.at(id))
        animation->addScene(scene);
    return animation;
}

std::shared_ptr<SimpleStillBitmap> BitmapAnimationManager::createStillBitmap(const std::string& id) const {
    return create<SimpleStillBitmap>(id);
}

ClipPtr BitmapAnimationManager::getReel(const std::string& className, const BulkLoader::Item* loader) {
    return loader ? CreationUtils::createObjectFromLoader(className, *loader)
                  : CreationUtils::createObjectFromClassName(className);
}

}  // namespace ostrevan
