#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/runtime/Signal.h"

#include <functional>
#include <vector>

namespace ostrevan {

class Voice;

struct PlayOptions {
    double volume = 1;  ///< from 0 to 1
    int repeats = 0;    ///< runs after the first
    double from = 0;    ///< seconds into the first run
    /// Called from the event loop after the last run; not after a stop or a fade.
    std::function<void()> onComplete;
};

/// One playing of a sound, which stops when this goes. An empty or finished one ignores every call.
class [[nodiscard]] Playback {
public:
    Playback() = default;
    explicit Playback(const std::shared_ptr<Voice>& voice);

    /// True from its start to its end, also while it is paused.
    bool isActive() const { return _ownership.isPending(); }
    bool isPaused() const;
    /// Seconds into the present run; where it ended, once it has.
    double position() const;
    double volume() const;

    void setVolume(double volume);
    void pause();
    void resume();
    void stop() { _ownership.cancel(); }
    /// Moves the volume evenly to `volume`, paused or not, and stops when it is there.
    void fadeAndStop(double volume, double seconds);
    /// Lets the sound play or fade to its end unowned, and without its callback.
    void release();

private:
    std::shared_ptr<Voice> _voice;
    ScheduledCall _ownership;
};

/// Plays any number of effects and tracks at once. Positions, fades and completions follow the runtime's clock, so
/// they are the same with a sound device and without one.
class Audio {
public:
    struct Sounding {
        std::string name;
        double volume = 0;  ///< the master volume included

        bool operator==(const Sounding&) const = default;
    };

    static Audio& instance();

    Audio();
    ~Audio();

    /// Until this is called with `AudioOutput::openDevice()`, all is silent. Sounds under way stay silent.
    void setOutput(std::unique_ptr<AudioOutput> output);

    /// An empty playback for a null sound.
    Playback play(const SoundPtr& sound, PlayOptions options = {});

    double masterVolume() const { return _masterVolume; }
    void setMasterVolume(double volume);

    /// What is playing and not paused, oldest first.
    std::vector<Sounding> sounding() const;
    /// A sound has started.
    Signal<const Sound&> started;

private:
    void update();

    std::unique_ptr<AudioOutput> _output;
    std::vector<std::shared_ptr<Voice>> _voices;
    double _masterVolume = 1;
    ScheduledCall _ticker;
};

}  // namespace ostrevan
