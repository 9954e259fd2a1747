#pragma once

#include <memory>
#include <span>
#include <string>

namespace ostrevan {

/// Decodes a sound file bit by bit into the output's format: stereo floats at `SAMPLE_RATE`.
class SoundReader {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Begins `from` seconds into the file and, after its end, starts over `repeats` times without a gap.
    /// A file that cannot be read is one of no length.
    explicit SoundReader(const std::string& path, double from = 0, int repeats = 0);
    ~SoundReader();

    /// Of one run through the file.
    double seconds() const;
    /// Gives the number of samples written, which falls short only at the end.
    std::size_t read(std::span<float> samples);

private:
    struct Decoder;

    void decodeBlock();

    std::unique_ptr<Decoder> _decoder;
    int _repeatsLeft;
    bool _isAtEnd = false;
};

}  // namespace ostrevan
