#pragma once

#include "platform/audio/Sound.h"

namespace ostrevan {

/// Where sound is heard.
class AudioOutput {
public:
    /// One sound on the output. It falls silent when this goes, which must be before the output does.
    class Channel {
    public:
        virtual ~Channel() = default;

        virtual void setVolume(double volume) = 0;
        virtual void setPaused(bool paused) = 0;
    };

    /// The machine's sound device, through SDL's mixer; null, with a line in the log, when it has none.
    /// Only one can be open at a time.
    static std::unique_ptr<AudioOutput> openDevice();

    virtual ~AudioOutput() = default;

    /// Null when every channel is taken.
    virtual std::unique_ptr<Channel> start(const Sound& sound, double from, int repeats, double volume) = 0;
};

}  // namespace ostrevan
