/*
 * Turns an XML score into notes with a start, a length, a frequency and a velocity. The
 * constructor reads the chords first, because tracks look up the chord of their bar and by default
 * fill as many bars as there are. `readTrack` then walks a pattern step by step, and `pitchesOf`
 * translates the tokens that sound. A score without chords has a loop length of 0, and its
 * patterns play once.
 */
#include "sound/Score.h"

#include "bake/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace ostrevan::baker {
namespace {

constexpr int OCTAVE = 12;
/// Pitches are semitones above C0. This one is 440 Hz, and what "x" and "o" play.
constexpr int CONCERT_A = 4 * OCTAVE + 9;
constexpr double SOFT_HIT = 0.5;
constexpr double OFF_BEAT = 0.85;
constexpr double TOLERANCE = 1e-3;

/// Its tones from the root up, the root within octave 0.
using Chord = std::vector<int>;

struct Meter {
    double secondsPerBeat;
    double beatsPerBar;
    std::vector<Chord> chords;  // one a bar
};

[[noreturn]] void reject(std::string_view token) {
    throw std::runtime_error(fmt::format("cannot play \"{}\"", token));
}

/// Takes a letter, and its "#" or "b", from the front.
int takePitchClass(std::string_view& token) {
    // The place in the string is the semitone above C, with blanks for the black keys: D is 2, F
    // is 5, B is 11.
    const size_t semitone = std::string_view("C D EF G A B").find(token.front());
    if (semitone == std::string_view::npos) reject(token);
    token.remove_prefix(1);
    const int accidental = token.starts_with('#') ? 1 : token.starts_with('b') ? -1 : 0;
    if (accidental != 0) token.remove_prefix(1);
    return static_cast<int>(semitone) + accidental;
}

Chord readChord(std::string_view token) {
    // Semitones above the root, by what follows its name: "F#m" has the root 6 and gives 6, 9 and
    // 13.
    static const std::map<std::string_view, Chord> kinds{{"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}};
    std::string_view kind = token;
    const int root = takePitchClass(kind);
    if (!kinds.contains(kind)) reject(token);
    Chord chord = kinds.at(kind);
    // Roots from G up lie below C, so that the accompaniment stays in one register.
    for (int& tone : chord)
        tone += root >= 7 ? root - OCTAVE : root;
    // G, with the root 7, thus gives -5, -1 and 2.
    return chord;
}

// Three kinds of token sound: a hit, a named pitch such as "A4", which is 9 + 48 = 57, and a row
// of chord degrees, which needs a chord.
std::vector<int> pitchesOf(std::string_view token, const Chord* chord, int octave) {
    if (token == "x" || token == "o") return {CONCERT_A};
    if (token.find_first_not_of("123456789") != std::string_view::npos) {
        const int pitchClass = takePitchClass(token);
        return {pitchClass + OCTAVE * static_cast<int>(number(token))};
    }
    if (!chord) reject(token);
    std::vector<int> pitches;
    for (const char digit : token) {
        // Degrees past the chord's size go on an octave higher. With the chord C in octave 4,
        // "135" gives 48, 55 and 64.
        const auto index = static_cast<size_t>(digit - '1');
        pitches.push_back((*chord)[index % chord->size()] +
                          OCTAVE * (octave + static_cast<int>(index / chord->size())));
    }
    return pitches;
}

bool isWhole(double value) {
    return std::abs(value - std::round(value)) < TOLERANCE;
}

/// The pattern's steps, once its bar lines are checked and taken out.
std::vector<std::string> readSteps(const std::string& pattern, double stepsPerBar) {
    std::vector<std::string> steps;
    // With 8 steps to a bar, a bar line after 6 steps falls at 0.75 bars and is rejected.
    for (std::string& token : split(pattern)) {
        if (token != "|")
            steps.push_back(std::move(token));
        else if (const double bars = static_cast<double>(steps.size()) / stepsPerBar; !isWhole(bars))
            throw std::runtime_error(fmt::format("a bar line falls after {:.3f} bars", bars));
    }
    if (steps.empty()) throw std::runtime_error("a track has no notes");
    return steps;
}

Track readTrack(pugi::xml_node element, const Meter& meter) {
    const pugi::xml_node score = element.parent();
    Track track{.instrument = element.attribute("instrument").value(),
                .level = element.attribute("level").as_double(1),
                .pan = element.attribute("pan").as_double(),
                .reverb = element.attribute("reverb").as_double(score.attribute("reverb").as_double())};
    const double stepsPerBeat = element.attribute("steps").as_double(1);
    const double stepsPerBar = stepsPerBeat * meter.beatsPerBar;
    const double stepSeconds = meter.secondsPerBeat / stepsPerBeat;
    const int transpose = element.attribute("transpose").as_int();

    const pugi::xml_attribute tune = element.attribute("tune");
    // A named tune is a `tune` element beside the track. If none has that name, the node is null,
    // its text is empty and `readSteps` throws.
    const pugi::xml_node written = tune ? score.find_child_by_attribute("tune", "name", tune.value()) : element;
    const std::vector<std::string> steps = readSteps(written.child_value(), stepsPerBar);

    // In music the pattern repeats to fill its bars; an effect plays it once.
    const double firstBar = element.attribute("from").as_double(1) - 1;
    // Both ends count: `from` 3 and `to` 4 give a `firstBar` of 2 and 2 bars.
    const double bars = element.attribute("to").as_double(static_cast<double>(meter.chords.size())) - firstBar;
    const size_t count = meter.chords.empty() ? steps.size() : static_cast<size_t>(std::lround(bars * stepsPerBar));

    size_t soundingFrom = 0;
    for (size_t index = 0; index < count; ++index) {
        const std::string& token = steps[index % steps.size()];
        // Anything but "-" ends the sounding notes, as `soundingFrom` moves past them. New notes
        // are appended from that index on and grow together.
        if (token != "-") soundingFrom = track.notes.size();
        const double step = firstBar * stepsPerBar + static_cast<double>(index);
        if (token != "-" && token != ".") {
            // The slack keeps a quotient such as 2.9999999 from falling into the bar before. `at`
            // throws if the track outruns the chords.
            const auto bar = static_cast<size_t>(step / stepsPerBar + TOLERANCE);
            const Chord* chord = meter.chords.empty() ? nullptr : &meter.chords.at(bar);
            // With 2 steps a beat, step 3 lies at beat 1.5 and gets OFF_BEAT. Without chords there
            // are no off-beats.
            const double velocity = token == "o" ? SOFT_HIT : chord && !isWhole(step / stepsPerBeat) ? OFF_BEAT : 1;
            for (const int pitch : pitchesOf(token, chord, element.attribute("octave").as_int(4)))
                track.notes.push_back(
                    {step * stepSeconds, 0, 440 * std::exp2((pitch + transpose - CONCERT_A) / 12.0), velocity});
        }
        // Notes are added with length 0 and gain their first step here: "x - ." lasts two steps.
        for (size_t note = soundingFrom; note < track.notes.size(); ++note)
            track.notes[note].length += stepSeconds;
    }
    return track;
}

}  // namespace

Score::Score(pugi::xml_node element) : loudness(element.attribute("loudness").as_double()) {
    // A tempo of 120 gives 0.5 seconds a beat.
    Meter meter{60 / element.attribute("tempo").as_double(60), element.attribute("beats").as_double(4), {}};
    const pugi::xml_node chords = element.child("chords");
    // Without a `chords` element the node is null and its text empty, so no chord is added.
    for (int round = 0; round < chords.attribute("times").as_int(1); ++round)
        for (const std::string& token : split(chords.child_value()))
            meter.chords.push_back(readChord(token));

    loopSeconds = static_cast<double>(meter.chords.size()) * meter.beatsPerBar * meter.secondsPerBeat;
    for (const pugi::xml_node track : element.children("track"))
        tracks.push_back(readTrack(track, meter));
}

}  // namespace ostrevan::baker
