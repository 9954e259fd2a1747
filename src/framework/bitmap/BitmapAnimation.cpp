/*
 * Plays pictures drawn beforehand by swapping the texture and position of a single image node. The
 * players keep a fractional playhead, and during playback the image is touched only when the whole
 * frame number changes. One player is driven by the per-frame signal while on the stage, the other
 * by the time its owner passes to update.
 */
#include "framework/bitmap/BitmapAnimation.h"

#include "core/time/EnterFrameSignaller.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {

void SimpleStillBitmap::setAnimationData(BitmapFramesPtr frames) {
    _frames = std::move(frames);
    if (!_bitmap) _bitmap = add<Image>();
    show(0, 1);
}

void SimpleStillBitmap::show(std::size_t rotationIndex, int frame) {
    // Frames count from 1 but the vector from 0. A set needs at least one rotation with one frame,
    // or at throws.
    const BitmapFrame& shown = _frames->at(rotationIndex).at(static_cast<std::size_t>(frame - 1));
    _bitmap->setTexture(shown.image);
    _bitmap->setPosition(shown.offset);
}

void BitmapPlayer::setAnimationData(BitmapFramesPtr frames) {
    SimpleStillBitmap::setAnimationData(std::move(frames));
    _playhead = 1;
}

int BitmapPlayer::totalFrames() const {
    return _frames ? static_cast<int>(_frames->front().size()) : 0;
}

int BitmapPlayer::currentFrame() const {
    return _frames ? clampToInt32(_playhead) : 0;
}

void BitmapPlayer::setFrame(int frame) {
    if (!_frames) return;
    _playhead = std::clamp(frame, 1, totalFrames());
    showCurrent();
}

void BitmapPlayer::seekAndStop(int frame) {
    setFrame(frame);
    stop();
}

bool BitmapPlayer::advance(double frames, int first, int last, bool isLooping) {
    if (!_isPlaying || !_frames) return false;
    const int before = currentFrame();
    _playhead += frames;
    const bool hasPassed = currentFrame() > last;
    if (hasPassed) {
        // The overshoot is dropped: in a loop of 10 frames, 9 plus 2.5 goes back to 1, not to 1.5.
        _playhead = isLooping ? first : last;
        _isPlaying = isLooping;
    }
    if (currentFrame() != before) showCurrent();
    return hasPassed;
}

void BitmapPlayer::showCurrent() {
    // Subtracting the floor brings negative angles into one turn: -90 degrees gives 0.75, which is
    // index 6 of 8 rotations. The remainder below catches a tiny negative angle that rounds up to
    // a full turn.
    const double turns = _degrees / 360 - std::floor(_degrees / 360);
    const auto index = static_cast<std::size_t>(toInt32(turns * static_cast<double>(_frames->size())));
    show(index % _frames->size(), currentFrame());
}

void BitmapAnimation::setFPS(double fps) {
    _tickRate = fps * Runtime::FRAME_MS / 1000;
}

void BitmapAnimation::seekAndPlay(int frame, bool loop) {
    _isLooping = loop;
    setFrame(frame);
    play();
}

void BitmapAnimation::update() {
    const int before = currentFrame();
    advance(_tickRate, 1, totalFrames(), _isLooping);
    // Raised on arrival, so a last frame that lasts several signals reports once.
    if (currentFrame() != before && currentFrame() == totalFrames()) ended.emit();
}

void BitmapAnimation::stopRendering() {
    removeFromParent();
    _everyFrame.disconnect();
}

void BitmapAnimation::onStageChanged(bool isOnStage) {
    _everyFrame.disconnect();
    // The frame count is read only here, so frames have to be set before the node reaches the
    // stage.
    if (isOnStage && totalFrames() > 1) _everyFrame = EnterFrameSignaller::instance().add([this] { update(); });
}

void ControlledBitmapAnimation::seekAndPlay(int frame) {
    setFrame(frame);
    play();
}

void ControlledBitmapAnimation::update(double elapsedMs) {
    const BitmapScene scene = range();
    if (advance(elapsedMs / _frameMsec, scene.startFrame, scene.endFrame, isLooping)) hitLastFrame = true;
}

void ControlledBitmapAnimation::playScene(const std::string& name, bool loop) {
    _scene = _scenes.at(name);
    isLooping = loop;
    seekAndPlay(_scene->startFrame);
}

}  // namespace ostrevan
