#pragma once

#include "framework/bitmap/BitmapAnimation.h"
#include "platform/io/BulkLoader.h"
#include "platform/scene/Clip.h"

namespace ostrevan {

struct ReelOptions {
    /// How many evenly spread angles each frame is drawn at.
    int rotations = 1;
    /// The side of every picture; 0 fits each to the clip.
    int size = 0;
    double scale = 1;
    bool firstFrameOnly = false;
};

/// Draws clips once into cached frames, and makes light nodes that show those.
/// Asking for an id that was never generated gives null and a log line.
class BitmapAnimationManager {
public:
    static BitmapAnimationManager& instance();

    virtual ~BitmapAnimationManager() = default;

    /// Runs the clip and the clips inside it through their frames. An empty id means the clip's name.
    virtual void generateFromReel(Clip& clip, std::string id, const ReelOptions& options = {});
    bool exists(const std::string& id) const { return _cache.contains(id); }

    /// The pictures with their offsets.
    BitmapFramesPtr getBitmap(const std::string& id) const;
    const std::vector<BitmapScene>* getScenes(const std::string& id) const;

    BitmapAnimationPtr createBitmapAnimation(const std::string& id) const;
    std::shared_ptr<ControlledBitmapAnimation> createControlledBitmapAnimation(const std::string& id, double fps) const;
    std::shared_ptr<SimpleStillBitmap> createStillBitmap(const std::string& id) const;

    /// Animations that still show the pictures keep them alive.
    void remove(const std::string& id) { _cache.erase(id); }
    void clear() { _cache.clear(); }

protected:
    /// A new clip of the game's own layout of that name, or of a loaded file's.
    static ClipPtr getReel(const std::string& className, const BulkLoader::Item* loader = nullptr);

private:
    template <typename Animation>
    std::shared_ptr<Animation> create(const std::string& id) const;

    std::map<std::string, BitmapFramesPtr> _cache;
    std::map<std::string, std::vector<BitmapScene>> _scenes;
};

}  // namespace ostrevan
