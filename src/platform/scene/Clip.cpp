/*
 * Keeps a current frame and marks which children belong to it. Every change of frame goes through
 * `showFrame`, which updates the limited children. While the clip plays on a stage, `tick` runs at
 * each `enterFrame` and turns its frame rate into whole frames to advance.
 */
#include "platform/scene/Clip.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace ostrevan {

std::optional<int> Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(_labels, label, &Label::name);
    return found == _labels.end() ? std::nullopt : std::optional(found->frame);
}

std::string Clip::currentLabel() const {
    // Finds the first label past the current frame; the one before it applies. With labels at 1
    // and 5, frame 7 gives the one at 5.
    const auto after = std::ranges::upper_bound(_labels, _currentFrame, {}, &Label::frame);
    return after == _labels.begin() ? std::string() : std::prev(after)->name;
}

void Clip::gotoAndStop(int frame) {
    showFrame(frame);
    stop();
}

void Clip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void Clip::gotoAndStop(std::string_view label) {
    gotoAndStop(frameOrCurrent(label));
}

void Clip::gotoAndPlay(std::string_view label) {
    gotoAndPlay(frameOrCurrent(label));
}

void Clip::play() {
    _isPlaying = true;
    updateTicking();
}

void Clip::stop() {
    _isPlaying = false;
    _framesDue = 0;
    updateTicking();
}

void Clip::setTotalFrames(int count) {
    _totalFrames = std::max(count, 1);
    // Pulls the current frame back inside when the clip has shrunk.
    showFrame(_currentFrame);
}

void Clip::addLabel(std::string name, int frame) {
    _totalFrames = std::max(_totalFrames, frame);
    // Keeps the labels sorted by frame, which `currentLabel` relies on; labels on the same frame
    // stay in the order they were added.
    _labels.insert(std::ranges::upper_bound(_labels, frame, {}, &Label::frame), {std::move(name), frame});
}

void Clip::showOnlyIn(const NodePtr& child, std::vector<int> frames) {
    for (const int frame : frames)
        _totalFrames = std::max(_totalFrames, frame);
    // Applied at once, because `showFrame` does nothing until the frame changes.
    applyFrame(_parts.emplace_back(Part{child, std::move(frames)}));
}

int Clip::frameOrCurrent(std::string_view label) const {
    const std::optional<int> frame = frameOf(label);
    if (!frame) logWarning("The clip '{}' has no frame labelled '{}'", name(), label);
    return frame.value_or(_currentFrame);
}

void Clip::showFrame(int frame) {
    frame = std::clamp(frame, 1, _totalFrames);
    if (frame == _currentFrame) return;
    _currentFrame = frame;
    for (const Part& part : _parts)
        applyFrame(part);
}

void Clip::applyFrame(const Part& part) {
    const NodePtr node = part.node.lock();
    // A child that has moved to another parent is left alone.
    if (node && node->parent() == this)
        node->_isInFrame = std::ranges::find(part.frames, _currentFrame) != part.frames.end();
}

// Must follow each change of `_isPlaying` or of the stage. The connection check keeps a second
// `play` from doubling the speed.
void Clip::updateTicking() {
    if (!_isPlaying || !stage())
        _ticking.disconnect();
    else if (!_ticking.isConnected())
        _ticking = Runtime::current().enterFrame.connect([this] { tick(); });
}

void Clip::tick() {
    // At 30 fps each step adds half a frame, so the clip advances on every second one; the
    // remainder carries over.
    _framesDue += _fps * Runtime::FRAME_MS / 1000;
    for (; _framesDue >= 1; _framesDue -= 1) {
        if (_currentFrame == _totalFrames && !_loop) return stop();
        // Frames count from 1: of 5 frames, 4 leads to 5, and 5 wraps to 1.
        showFrame(_currentFrame % _totalFrames + 1);
    }
}

}  // namespace ostrevan
