#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/motion/Animatable.h"

namespace ostrevan {

/// An image that runs through a list of textures while a juggler gives it time. Frames are indexed from 0.
/// A new clip is playing and loops.
class AtlasClip : public Image, public Animatable {
public:
    /// Throws when there are no frames. `TextureAtlas::textures(prefix)` gives the usual list.
    explicit AtlasClip(std::vector<TexturePtr> frames, double fps = 30);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    const std::vector<TexturePtr>& frames() const { return _frames; }
    int currentFrame() const { return _currentFrame; }
    /// An index outside the clip means its nearer end.
    void setCurrentFrame(int index);
    double fps() const { return _fps; }
    void setFps(double fps);
    /// Seconds for one run through all frames.
    double totalTime() const { return numFrames() / _fps; }
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }

    void play() { _isPlaying = true; }
    void pause() { _isPlaying = false; }
    /// Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return _isPlaying && !isComplete(); }
    /// True once a clip that does not loop has shown its last frame for its full time.
    bool isComplete() const { return !_loop && _playhead >= numFrames(); }

    void advanceTime(double seconds) override;

    /// The end of the last frame, each time round.
    Signal<> completed;

protected:
    void onDispose() override { pause(); }

private:
    void showPlayhead();

    std::vector<TexturePtr> _frames;
    double _fps = 0;
    double _playhead = 0;  // in frames
    int _currentFrame = 0;
    bool _loop = true;
    bool _isPlaying = true;
};

using AtlasClipPtr = std::shared_ptr<AtlasClip>;

}  // namespace ostrevan
