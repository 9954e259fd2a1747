#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace ostrevan::baker {

struct Note {
    double start = 0;  ///< seconds
    double length = 0;
    double hertz = 0;
    double velocity = 1;
};

struct Track {
    std::string instrument;
    double level = 1;
    double pan = 0;  ///< from -1, left, to 1
    double reverb = 0;
    std::vector<Note> notes;
};

/// What is played when. docs/sound.md has the notation.
struct Score {
    /// Throws for a token that it cannot read, and for a bar line that does not fall on a bar.
    explicit Score(pugi::xml_node element);

    /// Music has chords and loops after the last; an effect has none, and no length of its own.
    double loopSeconds = 0;
    /// Decibels above or below the level that all sounds of its kind share.
    double loudness = 0;
    std::vector<Track> tracks;
};

}  // namespace ostrevan::baker
