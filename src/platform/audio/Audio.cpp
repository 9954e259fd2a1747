/*
 * Plays sounds by the clock and lets the output device merely follow. `Audio::play` makes a
 * `Voice`, keeps it in its list and returns a `Playback` that controls and owns the playing. A
 * timer calls `Audio::update`, which has each voice add up its played time, move its fade and
 * report its end. A voice leaves the list once it is neither active nor holding a channel.
 */
#include "platform/audio/Audio.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ostrevan {
namespace {

/// The device runs a little behind the clock, so a completed sound keeps its channel for this long.
constexpr double RING_OUT_SECONDS = 0.25;

double clockSeconds() {
    return Runtime::current().preciseNow() / 1000;
}

// `fmax` returns the other operand for a NaN, so a NaN becomes 0 here, where `std::clamp` would
// pass it on.
double usableVolume(double volume) {
    return std::fmin(std::fmax(volume, 0), 1);
}

}  // namespace

// Active until it completes or is cancelled. The channel may outlast that: a completed voice keeps
// it while the sound rings out.
class Voice : public Cancellable {
public:
    // The length covers all runs: 2 seconds with 2 repeats make 6. A start outside the sound
    // counts as 0. Without an output there is no channel, but time passes all the same.
    Voice(SoundPtr sound, PlayOptions options, double masterVolume, AudioOutput* output)
        : _sound(std::move(sound)), _onComplete(std::move(options.onComplete)), _volume(usableVolume(options.volume)),
          _masterVolume(masterVolume), _length(_sound->seconds() * (std::max(options.repeats, 0) + 1.0)),
          _played(options.from > 0 && options.from < _sound->seconds() ? options.from : 0), _updatedAt(clockSeconds()) {
        if (output) _channel = output->start(*_sound, _played, options.repeats, heardVolume());
    }

    bool isPending() const override { return _isActive; }
    void cancel() override {
        // A completed voice returns here too, so stopping it late does not cut off its ringing
        // out.
        if (!std::exchange(_isActive, false)) return;
        silence();
        forgetCallback();
    }

    const Sound& sound() const { return *_sound; }
    bool holdsChannel() const { return _channel != nullptr; }
    bool isPaused() const { return _isPaused; }
    // With a sound of 2 seconds and 3 runs, 4.5 seconds played is 0.5 into the present run. After
    // the last run it stays at the sound's full length.
    double position() const { return _played < _length ? std::fmod(_played, _sound->seconds()) : _sound->seconds(); }
    double volume() const { return _volume; }
    double heardVolume() const { return _volume * _masterVolume; }

    void silence() { _channel.reset(); }
    // The member is emptied before the callback is destroyed, so whatever its captures do on
    // destruction finds none left here.
    void forgetCallback() { const auto dropped = std::exchange(_onComplete, nullptr); }

    void setVolume(double volume) {
        _volume = usableVolume(volume);
        if (_channel) _channel->setVolume(heardVolume());
    }

    void setMasterVolume(double volume) {
        _masterVolume = volume;
        setVolume(_volume);
    }

    void setPaused(bool paused) {
        // Time up to now must be counted under the old state, before the flag changes.
        catchUp();
        _isPaused = paused;
        if (_channel) _channel->setPaused(paused);
    }

    void fadeAndStop(double volume, double seconds) {
        // Starts from the present volume and replaces a fade already under way.
        _fade = {_volume, usableVolume(volume), clockSeconds(), seconds};
    }

    // The fade comes before the check for a pause, so it goes on while paused. A fade that ends
    // cancels the voice, which therefore never reports completion. A voice of 3 seconds completes
    // at 3 and gives up its channel at 3.25.
    void update() {
        catchUp();
        if (_played >= _length + RING_OUT_SECONDS) silence();
        if (_isActive && _fade) continueFade();
        if (!_isActive || _isPaused || _played < _length) return;
        _isActive = false;
        if (const auto onComplete = std::exchange(_onComplete, nullptr)) Runtime::current().dispatch(onComplete);
    }

private:
    struct Fade {
        double from, to;
        double start, seconds;
    };

    void catchUp() {
        const double now = clockSeconds();
        if (!_isPaused) _played += now - _updatedAt;
        // Moves on during a pause as well, so that the paused time is not added after resuming.
        _updatedAt = now;
    }

    void continueFade() {
        const double elapsed = clockSeconds() - _fade->start;
        // Written as a negation so that a fade of 0 seconds is over at once and never divides by
        // 0.
        const bool isOver = !(elapsed < _fade->seconds);
        setVolume(isOver ? _fade->to : std::lerp(_fade->from, _fade->to, elapsed / _fade->seconds));
        if (isOver) cancel();
    }

    // Must stay the first member, as the initialisers of the length and the start position read
    // it.
    SoundPtr _sound;
    std::function<void()> _onComplete;
    double _volume;
    double _masterVolume;
    double _length;  // of all runs together
    double _played;
    double _updatedAt;
    bool _isActive = true;
    bool _isPaused = false;
    std::optional<Fade> _fade;
    std::unique_ptr<AudioOutput::Channel> _channel;
};

Playback::Playback(const std::shared_ptr<Voice>& voice) : _voice(voice), _ownership(voice) {}

bool Playback::isPaused() const {
    return isActive() && _voice->isPaused();
}

double Playback::position() const {
    return _voice ? _voice->position() : 0;
}

double Playback::volume() const {
    return _voice ? _voice->volume() : 0;
}

void Playback::setVolume(double volume) {
    if (isActive()) _voice->setVolume(volume);
}

void Playback::pause() {
    if (isActive()) _voice->setPaused(true);
}

void Playback::resume() {
    if (isActive()) _voice->setPaused(false);
}

void Playback::fadeAndStop(double volume, double seconds) {
    if (isActive()) _voice->fadeAndStop(volume, seconds);
}

// Ownership is given up first, so that the voice plays on in the list of `Audio`. This playback is
// empty afterwards.
void Playback::release() {
    _ownership.release();
    if (const auto voice = std::exchange(_voice, nullptr)) voice->forgetCallback();
}

Audio& Audio::instance() {
    return singleton<Audio>();
}

// A timer rather than the frame, so that fades end and completions come while nothing is drawn.
Audio::Audio() : _ticker(Runtime::current().every(Runtime::FRAME_MS / 2, [this] { update(); })) {}

Audio::~Audio() {
    setOutput(nullptr);
    for (const auto& voice : std::exchange(_voices, {}))
        voice->cancel();
}

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    // Channels must be gone before the output that made them is replaced.
    for (const auto& voice : _voices)
        voice->silence();
    _output = std::move(output);
}

Playback Audio::play(const SoundPtr& sound, PlayOptions options) {
    if (!sound) return {};
    Playback playback(
        _voices.emplace_back(std::make_shared<Voice>(sound, std::move(options), _masterVolume, _output.get())));
    // Raised once the voice is in the list, so listeners find it in `sounding`.
    started.emit(*sound);
    return playback;
}

void Audio::setMasterVolume(double volume) {
    _masterVolume = usableVolume(volume);
    for (const auto& voice : _voices)
        voice->setMasterVolume(_masterVolume);
}

std::vector<Audio::Sounding> Audio::sounding() const {
    std::vector<Sounding> result;
    for (const auto& voice : _voices)
        if (voice->isPending() && !voice->isPaused()) result.push_back({voice->sound().name(), voice->heardVolume()});
    return result;
}

void Audio::update() {
    // Works on a copy, as a callback destroyed along the way may start another sound and change
    // the list.
    for (const auto& voice : std::vector(_voices))
        voice->update();
    std::erase_if(_voices, [](const auto& voice) { return !voice->isPending() && !voice->holdsChannel(); });
}

}  // namespace ostrevan
