#pragma once

#include "sound/Instrument.h"
#include "sound/Score.h"

#include <map>

namespace ostrevan::baker {

using Orchestra = std::map<std::string, Instrument>;

/// One channel for an effect, two for music.
using Recording = std::vector<Samples>;

/// Plays the score in its room and brings it to the common loudness, clear of clipping. An effect ends in silence;
/// what rings on past the end of a piece of music sounds at its start, so that the loop has no seam.
Recording mixDown(const Score& score, const Orchestra& orchestra);

}  // namespace ostrevan::baker
