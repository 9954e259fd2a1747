#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

namespace ostrevan::baker {

inline constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

/// A sum of tones, each an oscillator with its own envelope and filter. docs/sound.md explains the attributes.
class Instrument {
public:
    /// The element's attributes are the defaults of its `tone` children. Throws for an unknown attribute or wave.
    explicit Instrument(pugi::xml_node element);

    /// One note, held for `seconds` and then left to die away. It begins and ends in silence.
    Samples play(double hertz, double seconds, std::uint32_t noiseSeed) const;

    struct Tone {
        enum class Wave { Sine, Triangle, Saw, Square, Noise };
        enum class Filter { None, Low, Band, High };

        Wave wave = Wave::Sine;
        Filter filter = Filter::None;
        double level = 1, ratio = 1;
        double attack = 0.004, decay = 0.3, sustain = 0, release = 0.15;
        double bend = 0, bendTime = 0.05, glide = 0;
        double vibrato = 0, vibratoRate = 5;
        double tremolo = 0, tremoloRate = 20;
        double fm = 0, fmRatio = 1, fmDecay = 0.2;
        double cutoff = 2000, resonance = 0.7, sweep = 0, sweepTime = 0.1;
    };

private:
    std::vector<Tone> _tones;
};

}  // namespace ostrevan::baker
