/*
 * Renders a score into finished channels. `perform` mixes the dry notes into the channels and
 * sends a share of each to one mono room, which is then reverberated per ear. A loop length above
 * 0 marks music and decides the number of channels, the ending and how loudness is measured. The
 * gain is worked out after the folding or trimming, since those change the level and the peak.
 */
#include "sound/Mixdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ostrevan::baker {
namespace {

/// Root mean squares: of a whole piece of music, and of an effect's loudest moment.
constexpr double MUSIC_LEVEL = 0.13;
constexpr double EFFECT_LEVEL = 0.17;
constexpr double MOMENT_SECONDS = 0.08;
/// Leaves room for what the encoder adds.
constexpr double MAX_PEAK = 0.85;
/// Longer than any note or the room rings on.
constexpr double TAIL_SECONDS = 6;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

void addInto(Samples& target, size_t at, const Samples& source, double gain) {
    // What reaches past the end of `target` is dropped; `target` does not grow.
    for (size_t i = 0; i < source.size() && at + i < target.size(); ++i)
        target[at + i] += static_cast<float>(source[i] * gain);
}

/// A soft hall: damped echoes side by side, then smeared by all-passes. `spread` makes the two ears differ.
Samples reverberate(const Samples& input, size_t spread) {
    constexpr double DECAY_SECONDS = 2.2;
    constexpr double BRIGHTNESS = 0.55;
    Samples output(input.size());
    for (size_t delay : {1213, 1361, 1499, 1663, 1811, 1987, 2143, 2341}) {
        delay += spread;
        // Within DECAY_SECONDS the trips round the line multiply to 0.001, which is 60 dB down. A
        // delay of 1213 gives about 0.917 a trip and longer ones less, so all the lines die away
        // together.
        const double feedback = std::pow(0.001, static_cast<double>(delay) / SAMPLE_RATE / DECAY_SECONDS);
        std::vector<double> line(delay);
        double damped = 0;
        for (size_t i = 0; i < input.size(); ++i) {
            // A low-pass inside the loop makes high frequencies fade sooner. The slot is read
            // before it is overwritten, so its value is `delay` samples old.
            damped += BRIGHTNESS * (line[i % delay] - damped);
            line[i % delay] = input[i] + feedback * damped;
            output[i] += static_cast<float>(damped / 5);
        }
    }
    for (const size_t delay : {587 + spread, 383 + spread, 211 + spread}) {
        std::vector<float> line(delay);
        for (size_t i = 0; i < output.size(); ++i) {
            const float echo = line[i % delay];
            // The output below needs this new value, not the old one; that is what passes all
            // frequencies at equal strength.
            line[i % delay] = output[i] + echo / 2;
            output[i] = echo - line[i % delay] / 2;
        }
    }
    return output;
}

Recording perform(const Score& score, const Orchestra& orchestra, size_t channels) {
    double seconds = score.loopSeconds;
    for (const Track& track : score.tracks)
        for (const Note& note : track.notes)
            seconds = std::max(seconds, note.start + note.length);

    Samples room(samplesIn(seconds + TAIL_SECONDS));
    Recording recording(channels, room);
    std::uint32_t noiseSeed = 0;
    for (const Track& track : score.tracks) {
        const auto instrument = orchestra.find(track.instrument);
        if (instrument == orchestra.end())
            throw std::runtime_error(fmt::format("no instrument \"{}\"", track.instrument));
        // Pan -1 gives angle 0 and the left ear alone; 0 gives both ears 0.707. The squares add up
        // to 1, so panning keeps the power of a stereo note.
        const double angle = (track.pan + 1) * std::numbers::pi / 4;
        for (const Note& note : track.notes) {
            // A new seed for each note makes repeated noises differ, yet a score sounds the same
            // on every bake.
            const Samples sound = instrument->second.play(note.hertz, note.length, noiseSeed += 7919);
            const double gain = track.level * note.velocity;
            addInto(room, samplesIn(note.start), sound, gain * track.reverb);
            for (size_t side = 0; side < channels; ++side)
                addInto(recording[side], samplesIn(note.start), sound,
                        gain * (side == 0 ? std::cos(angle) : std::sin(angle)));
        }
    }
    for (size_t side = 0; side < channels; ++side)
        addInto(recording[side], 0, reverberate(room, side * 29), 1);
    return recording;
}

double peakOf(const Recording& recording) {
    float peak = 0;
    for (const Samples& channel : recording)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest stretch of `window` samples.
double levelOf(const Recording& recording, size_t window) {
    double loudest = 0;
    double energy = 0;
    for (size_t i = 0; i < recording.front().size(); ++i) {
        // A running sum: the new square comes in, and the one that leaves the window goes out.
        for (const Samples& channel : recording)
            energy += std::pow(channel[i], 2) - (i >= window ? std::pow(channel[i - window], 2) : 0);
        loudest = std::max(loudest, energy);
    }
    // Dividing by the whole window makes a shorter recording count as if padded with silence.
    return std::sqrt(loudest / static_cast<double>(window * recording.size()));
}

void foldIntoLoop(Samples& channel, size_t length) {
    // Copied before `resize` discards it. `perform` makes the channel at least `length` long.
    const Samples tail(channel.begin() + static_cast<std::ptrdiff_t>(length), channel.end());
    channel.resize(length);
    addInto(channel, 0, tail, 1);
}

void trimToSilence(Samples& channel, double peak) {
    constexpr double INAUDIBLE = 0.003;
    constexpr double FADE_SECONDS = 0.02;
    while (!channel.empty() && std::abs(channel.back()) < peak * INAUDIBLE)
        channel.pop_back();
    // The fade counts back from the end, so the last sample becomes exactly 0. It takes 882
    // samples, or all there are.
    const size_t fade = std::min(channel.size(), samplesIn(FADE_SECONDS));
    for (size_t i = 0; i < fade; ++i)
        channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    // The encoder smears an attack a little into the time before it.
    channel.insert(channel.begin(), samplesIn(0.003), 0);
}

}  // namespace

Recording mixDown(const Score& score, const Orchestra& orchestra) {
    const size_t loop = samplesIn(score.loopSeconds);
    Recording recording = perform(score, orchestra, loop > 0 ? 2 : 1);
    // A peak of 0 would put a zero under the divisions below.
    if (peakOf(recording) == 0) throw std::runtime_error("the score is silent");

    for (Samples& channel : recording) {
        if (loop > 0)
            foldIntoLoop(channel, loop);
        else
            trimToSilence(channel, peakOf(recording));
    }

    const double toCommonLevel = loop > 0 ? MUSIC_LEVEL / levelOf(recording, loop)
                                          : EFFECT_LEVEL / levelOf(recording, samplesIn(MOMENT_SECONDS));
    // `loudness` is in decibels: 6 about doubles the gain. The smaller factor wins, so a sound
    // with high peaks stays quieter rather than passing MAX_PEAK.
    const double gain = std::min(toCommonLevel * std::pow(10, score.loudness / 20), MAX_PEAK / peakOf(recording));
    for (Samples& channel : recording)
        for (float& sample : channel)
            sample *= static_cast<float>(gain);
    return recording;
}

}  // namespace ostrevan::baker
