#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

#include <any>
#include <map>

namespace ostrevan {

/// One drawing of a clip, and where its top left corner lies from the clip's origin.
struct BitmapFrame {
    TexturePtr image;
    Point offset;
};

/// By rotation, then by frame. Every animation of one id shares them.
using BitmapFrames = std::vector<std::vector<BitmapFrame>>;
using BitmapFramesPtr = std::shared_ptr<const BitmapFrames>;

/// The frames from one label of a clip up to the next, counted from 1.
struct BitmapScene {
    std::string name;
    int startFrame = 1;
    int endFrame = 1;

    bool operator==(const BitmapScene&) const = default;
};

/// Shows the first of a clip's cached frames.
class SimpleStillBitmap : public Sprite {
public:
    const ImagePtr& bitmap() const { return _bitmap; }
    virtual void setAnimationData(BitmapFramesPtr frames);

protected:
    void onDispose() override { _frames.reset(); }
    void show(std::size_t rotationIndex, int frame);

    BitmapFramesPtr _frames;

private:
    ImagePtr _bitmap;
};

/// What both kinds of animation share: a playhead over cached frames, counted from 1.
class BitmapPlayer : public SimpleStillBitmap {
public:
    void setAnimationData(BitmapFramesPtr frames) override;

    int totalFrames() const;
    int currentFrame() const;
    bool isPlaying() const { return _isPlaying; }
    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }

    /// A number outside the animation means its nearer end.
    void setFrame(int frame);
    void seekAndStop(int frame);
    /// Chooses among the cached rotations from the next change of frame on; the node itself does not turn.
    void setFrameRotation(double degrees) { _degrees = degrees; }

protected:
    /// Moves the playhead on, going back to `first` or stopping when it passes `last`. True when it did pass.
    bool advance(double frames, int first, int last, bool isLooping);

private:
    void showCurrent();

    double _playhead = 0;
    double _degrees = 0;
    bool _isPlaying = true;
};

/// Steps through cached frames on the per-frame signal while it is on the stage, so it freezes with the game.
class BitmapAnimation : public BitmapPlayer {
public:
    /// Frames advanced at each signal.
    double tickRate() const { return _tickRate; }
    void setFPS(double fps);
    void seekAndPlay(int frame, bool loop = true);
    void update();
    void stopRendering();

    /// The last frame has come up.
    Signal<> ended;
    /// Free for the owner's use.
    std::map<std::string, std::any> userData;

protected:
    void onStageChanged(bool isOnStage) override;

private:
    double _tickRate = 1;
    bool _isLooping = true;
    Connection _everyFrame;
};

using BitmapAnimationPtr = std::shared_ptr<BitmapAnimation>;

/// Steps through cached frames, or one scene of them, when its owner gives it time.
class ControlledBitmapAnimation : public BitmapPlayer {
public:
    double frameMsec() const { return _frameMsec; }
    void setFPS(double fps) { _frameMsec = 1000 / fps; }
    void seekAndPlay(int frame);
    void update(double elapsedMs);

    void addScene(const BitmapScene& scene) { _scenes[scene.name] = scene; }
    /// Throws for a name that was not added.
    void playScene(const std::string& name, bool loop);
    bool isPlayingScene() const { return _scene.has_value(); }
    std::string sceneName() const { return range().name; }
    bool isOnFirstFrameOfScene() const { return currentFrame() == range().startFrame; }
    bool isOnLastFrameOfScene() const { return currentFrame() == range().endFrame; }

    bool isLooping = false;
    /// Set when playback passes the last frame, and left for the owner to clear.
    bool hitLastFrame = false;

private:
    BitmapScene range() const { return _scene.value_or(BitmapScene{.endFrame = totalFrames()}); }

    double _frameMsec = 33.333;
    std::map<std::string, BitmapScene> _scenes;
    std::optional<BitmapScene> _scene;
};

}  // namespace ostrevan
