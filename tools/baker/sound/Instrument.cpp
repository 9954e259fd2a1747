/*
 * Synthesises single notes from tones that an XML element describes. The constructor turns
 * attributes into `Tone` records, and `play` adds up one `addTone` per record. There an oscillator
 * feeds a filter, whose output is scaled by the envelope. Pitch, cutoff and level are worked out
 * per block, while the phase advances with each sample. The tones of a note draw on one noise
 * generator in turn, so their order affects the noise.
 */
#include "sound/Instrument.h"

#include "bake/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace ostrevan::baker {
namespace {

using Tone = Instrument::Tone;
using enum Tone::Wave;
using enum Tone::Filter;

constexpr double TURN = 2 * std::numbers::pi;
/// After this many of its decay times a tone is 60 dB down.
constexpr double DECAYS_TO_SILENCE = 7;
/// Pitch, filter and envelope move slowly, and are worked out once for this many samples.
constexpr size_t CONTROL_SAMPLES = 16;

template <typename Value>
Value lookUp(const std::map<std::string_view, Value>& table, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error(fmt::format("an instrument knows no \"{}\"", name));
    return found->second;
}

// Works on a copy of `tone`, so attributes that the element lacks keep the values passed in. An
// unknown name makes `lookUp` throw; `name` itself is passed over.
Tone withAttributes(Tone tone, pugi::xml_node element) {
    static const std::map<std::string_view, Tone::Wave> waves{
        {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}};
    static const std::map<std::string_view, Tone::Filter> filters{
        {"none", None}, {"low", Low}, {"band", Band}, {"high", High}};
    static const std::map<std::string_view, double Tone::*> numeric{{"level", &Tone::level},
                                                                    {"ratio", &Tone::ratio},
                                                                    {"attack", &Tone::attack},
                                                                    {"decay", &Tone::decay},
                                                                    {"sustain", &Tone::sustain},
                                                                    {"release", &Tone::release},
                                                                    {"bend", &Tone::bend},
                                                                    {"bendTime", &Tone::bendTime},
                                                                    {"glide", &Tone::glide},
                                                                    {"vibrato", &Tone::vibrato},
                                                                    {"vibratoRate", &Tone::vibratoRate},
                                                                    {"tremolo", &Tone::tremolo},
                                                                    {"tremoloRate", &Tone::tremoloRate},
                                                                    {"fm", &Tone::fm},
                                                                    {"fmRatio", &Tone::fmRatio},
                                                                    {"fmDecay", &Tone::fmDecay},
                                                                    {"cutoff", &Tone::cutoff},
                                                                    {"resonance", &Tone::resonance},
                                                                    {"sweep", &Tone::sweep},
                                                                    {"sweepTime", &Tone::sweepTime}};

    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "wave")
            tone.wave = lookUp(waves, attribute.value());
        else if (name == "filter")
            tone.filter = lookUp(filters, attribute.value());
        else if (name != "name")
            tone.*lookUp(numeric, name) = number(attribute.value());
    }
    return tone;
}

double fraction(double turns) {
    return turns - std::floor(turns);
}

/// Its jump is rounded over one sample on either side, which keeps high notes from aliasing.
double saw(double phase, double step) {
    // Both corrections are 0 except within one step of the jump. At phase 0 the first adds 1 to
    // -1, and just before phase 1 the second takes 1 from 1, so the two sides meet at 0.
    const double sinceJump = std::min(phase / step, 1.0) - 1;
    const double untilJump = std::max((phase - 1) / step, -1.0) + 1;
    return 2 * phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
}

double oscillate(Tone::Wave wave, double phase, double step, std::minstd_rand& noise) {
    switch (wave) {
    case Sine: return std::sin(TURN * phase);
    // The quarter turn makes it start at 0 and rise, as the sine does: phase 0.25 gives 1 and 0.75
    // gives -1.
    case Triangle: return 1 - 4 * std::abs(fraction(phase + 0.25) - 0.5);
    case Saw: return saw(phase, step);
    // Two saws half a turn apart cancel each other's slope: phase 0.25 gives -0.5 - 0.5 = -1, and
    // 0.75 gives 1.
    case Square: return saw(phase, step) - saw(fraction(phase + 0.5), step);
    default: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
}

/// A state-variable filter, which stays stable while its cutoff moves.
class ToneFilter {
public:
    void tune(double hertz, double resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is capped at
        // 0.45 of the rate, 19845 Hz.
        _gain = std::tan(std::numbers::pi * std::min(hertz / SAMPLE_RATE, 0.45));
        _damping = 1 / resonance;
    }

    double pass(Tone::Filter kind, double input) {
        if (kind == None) return input;
        // `_band` and `_low` hold the state of two integrators. The division solves their feedback
        // for the current sample, instead of using the previous sample's output.
        const double high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_gain + _damping));
        const double band = _gain * high + _band;
        const double low = _gain * band + _low;
        _band = band + _gain * high;
        _low = low + _gain * band;
        // The band's peak would grow with the resonance; the damping brings it back to 1.
        return kind == Low ? low : kind == Band ? band * _damping : high;
    }

private:
    double _gain = 0, _damping = 1, _band = 0, _low = 0;
};

double smoothStep(double share) {
    return (1 - std::cos(std::numbers::pi * std::clamp(share, 0.0, 1.0))) / 2;
}

// The body falls from 1 towards `sustain`, and tremolo lowers it by a share of at most `tremolo`.
// From `end` on the last factor is 0.
double levelAt(const Tone& tone, double time, double end) {
    const double body = tone.sustain + (1 - tone.sustain) * std::exp(-time / tone.decay);
    const double wobble = 1 - tone.tremolo * (1 - std::cos(TURN * tone.tremoloRate * time)) / 2;
    return tone.level * smoothStep(time / tone.attack) * body * wobble * smoothStep((end - time) / tone.release);
}

double semitonesAt(const Tone& tone, double time) {
    constexpr double VIBRATO_ONSET = 0.3;
    // `bend` dies away, `glide` is a rate per second, and vibrato fades in. A bend of 12 starts an
    // octave up and is down to 4.4 semitones after one `bendTime`.
    return tone.bend * std::exp(-time / tone.bendTime) + tone.glide * time +
           tone.vibrato * smoothStep(time / VIBRATO_ONSET) * std::sin(TURN * tone.vibratoRate * time);
}

void addTone(Samples& out, const Tone& tone, double hertz, double held, std::minstd_rand& noise) {
    double end = held + tone.release;
    // Without sustain the rest of a long note would be inaudible. With a decay of 0.3 and a
    // release of 0.15 the tone stops by 2.25 seconds, however long it is held.
    if (tone.sustain == 0) end = std::min(end, tone.decay * DECAYS_TO_SILENCE + tone.release);
    const auto blocks = static_cast<size_t>(std::ceil(end * SAMPLE_RATE / CONTROL_SAMPLES));
    out.resize(std::max(out.size(), blocks * CONTROL_SAMPLES));

    ToneFilter filter;
    double turns = 0;
    double level = 0;
    for (size_t block = 0; block < blocks; ++block) {
        // This is the block's end, since the level ramps up or down to the value due there. It
        // starts from 0, and the last block reaches `end`, so the tone opens and closes in
        // silence.
        const double time = static_cast<double>((block + 1) * CONTROL_SAMPLES) / SAMPLE_RATE;
        const double step = hertz * tone.ratio * std::exp2(semitonesAt(tone, time) / 12) / SAMPLE_RATE;
        const double levelStep = (levelAt(tone, time, end) - level) / CONTROL_SAMPLES;
        // `fm` is a swing in radians, while phases are counted in turns.
        const double depth = tone.fm * std::exp(-time / tone.fmDecay) / TURN;
        // `sweep` is in octaves: 2 with a cutoff of 2000 starts near 8000 Hz and settles at 2000.
        filter.tune(tone.cutoff * std::exp2(tone.sweep * std::exp(-time / tone.sweepTime)), tone.resonance);

        for (size_t i = block * CONTROL_SAMPLES; i < (block + 1) * CONTROL_SAMPLES; ++i) {
            // `turns` itself is not wrapped, because the modulator would jump at each wrap if
            // `fmRatio` were not whole.
            const double phase = fraction(depth == 0 ? turns : turns + depth * std::sin(TURN * turns * tone.fmRatio));
            out[i] += static_cast<float>(level * filter.pass(tone.filter, oscillate(tone.wave, phase, step, noise)));
            turns += step;
            level += levelStep;
        }
    }
}

}  // namespace

Instrument::Instrument(pugi::xml_node element) {
    const Tone common = withAttributes({}, element);
    for (const pugi::xml_node tone : element.children("tone"))
        _tones.push_back(withAttributes(common, tone));
    // Without `tone` children the element itself describes the one tone.
    if (_tones.empty()) _tones.push_back(common);
}

Samples Instrument::play(double hertz, double seconds, std::uint32_t noiseSeed) const {
    Samples note;
    std::minstd_rand noise(noiseSeed);
    for (const Tone& tone : _tones)
        addTone(note, tone, hertz, seconds, noise);
    return note;
}

}  // namespace ostrevan::baker
