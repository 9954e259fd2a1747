#pragma once

#include "art/Studio.h"

#include <array>

namespace ostrevan::baker {

/// The box that all of a monster's frames share, and the point of it that the monster stands on.
inline constexpr const char* monsterBox = "520 640";
inline constexpr const char* monsterFeet = "260 378";

inline constexpr std::array monsterPoses{"idle", "blink", "hurt", "defeated"};

/// A monster drawn in each of `monsterPoses`.
using MonsterPoses = std::array<Drawing, monsterPoses.size()>;

/// The monsters of a source file.
std::vector<MonsterPoses> drawMonsters(const Studio& studio, const Path& file);

/// The frames of the idle, hit and death clips, at 30 a second: the poses, moved about the feet.
std::vector<Drawing> animateMonster(const MonsterPoses& poses);

}  // namespace ostrevan::baker
