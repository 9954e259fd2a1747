#pragma once

#include "platform/scene/Sprite.h"

namespace ostrevan {

/// A sprite with frames, numbered from 1 and optionally labelled: the looks of a button, a set of icons, a short
/// animation. A child belongs to all frames unless `showOnlyIn` says otherwise. Children of other frames are neither
/// drawn, measured nor hit, but can still be found by name. A new clip stands still on frame 1.
class Clip : public Sprite {
public:
    struct Label {
        std::string name;
        int frame = 1;
    };

    static constexpr double DEFAULT_FPS = 30;

    int totalFrames() const { return _totalFrames; }
    int currentFrame() const { return _currentFrame; }
    /// In the order of their frames.
    const std::vector<Label>& labels() const { return _labels; }
    std::optional<int> frameOf(std::string_view label) const;
    bool hasLabel(std::string_view label) const { return frameOf(label).has_value(); }
    /// The last label at or before the current frame; empty when there is none.
    std::string currentLabel() const;

    /// A number outside the clip means its nearer end.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// An unknown label is logged and leaves the frame as it is.
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(std::string_view label);
    /// A playing clip moves on by itself while it is on the stage.
    void play();
    void stop();
    bool isPlaying() const { return _isPlaying; }
    void setFps(double fps) { _fps = fps; }
    /// A clip that does not loop stops on its last frame.
    void setLoop(bool loop) { _loop = loop; }

    void setTotalFrames(int count);
    void addLabel(std::string name, int frame);
    /// Limits a child to some frames; the clip grows to hold them.
    void showOnlyIn(const NodePtr& child, std::vector<int> frames);

protected:
    void onDispose() override { stop(); }
    void onStageChanged(bool) override { updateTicking(); }

private:
    struct Part {
        std::weak_ptr<Node> node;
        std::vector<int> frames;
    };

    int frameOrCurrent(std::string_view label) const;
    void showFrame(int frame);
    void applyFrame(const Part& part);
    void updateTicking();
    void tick();

    std::vector<Part> _parts;
    std::vector<Label> _labels;
    int _totalFrames = 1;
    int _currentFrame = 1;
    double _fps = DEFAULT_FPS;
    double _framesDue = 0;
    bool _isPlaying = false;
    bool _loop = true;
    Connection _ticking;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace ostrevan
