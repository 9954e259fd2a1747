/*
 * Turns elapsed seconds into a fractional playhead, from which `showPlayhead` picks the texture.
 * Setting a frame goes through the same path.
 */
#include "platform/scene/AtlasClip.h"

#include <cmath>
#include <stdexcept>

namespace ostrevan {

AtlasClip::AtlasClip(std::vector<TexturePtr> frames, double fps) : _frames(std::move(frames)) {
    if (_frames.empty()) throw std::invalid_argument("A clip needs at least one frame");
    setFps(fps);
    showPlayhead();
}

void AtlasClip::setCurrentFrame(int index) {
    _playhead = std::clamp(index, 0, numFrames() - 1);
    showPlayhead();
}

void AtlasClip::setFps(double fps) {
    // Written as a negation so that NaN is refused as well.
    if (!(fps > 0)) throw std::invalid_argument("A clip's frame rate must be above 0");
    _fps = fps;
}

void AtlasClip::stop() {
    pause();
    setCurrentFrame(0);
}

void AtlasClip::advanceTime(double seconds) {
    if (!isPlaying() || !(seconds > 0)) return;
    _playhead += seconds * _fps;
    const bool reachedEnd = _playhead >= numFrames();
    // Looping keeps the overshoot: with 10 frames, 10.5 becomes 0.5. Otherwise the playhead rests
    // at `numFrames()`, which `isComplete` tests.
    if (reachedEnd) _playhead = _loop ? std::fmod(_playhead, numFrames()) : numFrames();
    showPlayhead();
    // Comes last, so a listener's `stop` is not overwritten.
    if (reachedEnd) completed.emit();
}

void AtlasClip::showPlayhead() {
    _currentFrame = std::min(static_cast<int>(_playhead), numFrames() - 1);
    setTexture(_frames[static_cast<std::size_t>(_currentFrame)]);
}

}  // namespace ostrevan
