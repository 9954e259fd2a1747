#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundReader.h"
#include "platform/runtime/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include <dlfcn.h>

// The mixer's own music player takes one track at a time, and its loader locks the device for as long as it decodes.
// So every sound here is a channel that loops silence, with an effect that writes the real samples over it. All
// reading and decoding thus happens on the audio thread, and starting a sound costs the game nothing.

namespace ostrevan {
namespace {

/// Fifty effects, two tracks, and room for those that are ringing out.
constexpr int CHANNEL_COUNT = 96;
constexpr int BUFFER_FRAMES = 1024;
/// Sounds up to this length are decoded once and kept; longer ones are streamed from their file.
constexpr double MAX_KEPT_SECONDS = 4;

using Samples = std::vector<float>;
/// By path. Only the audio thread touches it.
using KeptSamples = std::map<std::string, Samples>;

Samples decodeWhole(const std::string& path) {
    SoundReader reader(path);
    const auto frames =
        static_cast<std::size_t>(std::min(reader.seconds(), MAX_KEPT_SECONDS) * SoundReader::SAMPLE_RATE);
    Samples samples((frames + 1) * SoundReader::CHANNELS);
    samples.resize(reader.read(samples));
    return samples;
}

class MixerChannel : public AudioOutput::Channel {
public:
    MixerChannel(int number, Mix_Chunk& silence, KeptSamples& kept, const Sound& sound, double from, int repeats)
        : _number(number), _kept(kept), _sound(sound), _from(from), _repeats(repeats) {
        // Playing on an idle channel keeps its effects, and the first buffer already has the real samples.
        Mix_RegisterEffect(_number, &fill, nullptr, this);
        Mix_PlayChannel(_number, &silence, -1);
    }
    /// Halting waits for the audio thread and removes the effect.
    ~MixerChannel() override { Mix_HaltChannel(_number); }

    static int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
    void setVolume(double volume) override { Mix_Volume(_number, mixerVolume(volume)); }
    void setPaused(bool paused) override { paused ? Mix_Pause(_number) : Mix_Resume(_number); }

private:
    static void fill(int /*channel*/, void* buffer, int bytes, void* self) {
        static_cast<MixerChannel*>(self)->read({static_cast<float*>(buffer), bytes / sizeof(float)});
    }

    void read(std::span<float> samples) {
        if (!_reader && !_rest) open();
        if (_reader) {
            _reader->read(samples);
        } else {
            const std::size_t count = std::min(samples.size(), _rest->size());
            std::ranges::copy(_rest->first(count), samples.begin());
            _rest = _rest->subspan(count);
        }
    }

    void open() {
        if (_sound.seconds() > MAX_KEPT_SECONDS || _from > 0 || _repeats > 0) {
            _reader.emplace(_sound.path(), _from, _repeats);
            return;
        }
        const auto [entry, isNew] = _kept.try_emplace(_sound.path());
        if (isNew) entry->second = decodeWhole(_sound.path());
        _rest = entry->second;
    }

    int _number;
    KeptSamples& _kept;
    Sound _sound;
    double _from;
    int _repeats;
    std::optional<SoundReader> _reader;
    std::optional<std::span<const float>> _rest;  // of a kept sound
};

class MixerOutput : public AudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(CHANNEL_COUNT); }
    ~MixerOutput() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Channel> start(const Sound& sound, double from, int repeats, double volume) override {
        constexpr int ANY_GROUP = -1;
        const int number = Mix_GroupAvailable(ANY_GROUP);
        if (number < 0) return nullptr;
        Mix_Volume(number, MixerChannel::mixerVolume(volume));
        return std::make_unique<MixerChannel>(number, _silence, _kept, sound, from, repeats);
    }

private:
    std::array<Uint8, BUFFER_FRAMES * SoundReader::CHANNELS * sizeof(float)> _zeros{};
    Mix_Chunk _silence{.abuf = _zeros.data(), .alen = static_cast<Uint32>(_zeros.size()), .volume = MIX_MAX_VOLUME};
    KeptSamples _kept;
};

void logAlsaMessage(const char*, int, const char*, int, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    logDebug("ALSA: {}", text.data());
}

/// ALSA writes its complaints straight to stderr: a screenful of them where there is no sound card, before SDL says
/// in one line that there is none. They go to the log instead, where `--verbose` still shows them. SDL loads the
/// library by itself, so it is only looked for here, not linked.
void sendAlsaMessagesToTheLog() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&logAlsaMessage);
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::openDevice() {
    constexpr int NO_FORMAT_CHANGES = 0;
    sendAlsaMessagesToTheLog();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(SoundReader::SAMPLE_RATE, AUDIO_F32SYS, SoundReader::CHANNELS, BUFFER_FRAMES,
                                         nullptr, NO_FORMAT_CHANGES) == 0)
        return std::make_unique<MixerOutput>();
    logDebug("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace ostrevan
