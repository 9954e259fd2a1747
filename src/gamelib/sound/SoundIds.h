#pragma once

#include <array>

/// The rows of "soundEffects" that the code names. Deaths and zone music are named by the data.
namespace ostrevan::SoundIds {

inline constexpr int BUTTON = 1;
inline constexpr int COINS = 36;     ///< any currency or reward is collected
inline constexpr int PURCHASE = 38;  ///< an upgrade, a hire, a salvage, an ascension
inline constexpr int FANFARE = 40;   ///< a zone is completed, an item is unpacked
inline constexpr int LEVEL_UP = 43;
inline constexpr int GILD_REVEAL = 44;
inline constexpr int ITEM_MOVE = 49;
inline constexpr int TRANSCENDENCE = 50;
inline constexpr int DEFAULT_MUSIC = 158;

inline constexpr std::array HITS{37, 41, 42};
inline constexpr std::array CRITICAL_HITS{46, 47, 48};

}  // namespace ostrevan::SoundIds
