/*
 * Streams a sound through libsndfile into an SDL converter and hands out the finished samples.
 * `read` calls `decodeBlock` until the converter holds enough or `_isAtEnd` is set, then takes
 * what there is. A missing `converter` marks a file that could not be used: `seconds` and `read`
 * then give 0.
 */
#include "platform/audio/SoundReader.h"

#include <SDL_audio.h>
#include <sndfile.h>

#include <array>

namespace ostrevan {

struct SoundReader::Decoder {
    SF_INFO info{};
    SNDFILE* file = nullptr;
    SDL_AudioStream* converter = nullptr;

    ~Decoder() {
        if (converter) SDL_FreeAudioStream(converter);
        if (file) sf_close(file);
    }
};

SoundReader::SoundReader(const std::string& path, double from, int repeats)
    : _decoder(std::make_unique<Decoder>()), _repeatsLeft(repeats) {
    auto& [info, file, converter] = *_decoder;
    file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file || info.channels > CHANNELS) return;
    converter = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate, AUDIO_F32SYS,
                                   CHANNELS, SAMPLE_RATE);
    // `seconds` gives 0 without a converter, so this check must follow its creation. A start at or
    // past the end is ignored, and a repeat goes back to 0, not to `from`.
    if (from > 0 && from < seconds()) sf_seek(file, static_cast<sf_count_t>(from * info.samplerate), SEEK_SET);
}

SoundReader::~SoundReader() = default;

double SoundReader::seconds() const {
    return _decoder->converter ? static_cast<double>(_decoder->info.frames) / _decoder->info.samplerate : 0;
}

std::size_t SoundReader::read(std::span<float> samples) {
    if (!_decoder->converter) return 0;
    const auto wanted = static_cast<int>(samples.size_bytes());
    while (!_isAtEnd && SDL_AudioStreamAvailable(_decoder->converter) < wanted)
        decodeBlock();
    const int got = SDL_AudioStreamGet(_decoder->converter, samples.data(), wanted);
    return got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0;
}

void SoundReader::decodeBlock() {
    auto& [info, file, converter] = *_decoder;
    // libsndfile wants whole frames: 4096 floats are 4096 mono or 2048 stereo ones.
    std::array<float, 4096> block;
    sf_count_t count = sf_read_float(file, block.data(), block.size());
    if (count <= 0 && _repeatsLeft > 0) {
        --_repeatsLeft;
        sf_seek(file, 0, SEEK_SET);
        count = sf_read_float(file, block.data(), block.size());
    }
    _isAtEnd = count <= 0 || SDL_AudioStreamPut(converter, block.data(), static_cast<int>(count * sizeof(float))) != 0;
    // Releases the samples that the converter holds back for resampling; otherwise the last ones
    // would never reach `read`.
    if (_isAtEnd) SDL_AudioStreamFlush(converter);
}

}  // namespace ostrevan
