#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The animations of a sprite sheet, by the prefixes of their frames.
namespace ostrevan::AvatarAnimations {

inline constexpr std::string_view IDLE = "idle_2";
inline constexpr std::string_view GET_HIT = "dmg_2";
inline constexpr std::string_view DIE = "ded_2";
inline constexpr std::string_view ATTACK = "atk_2";  ///< monsters have none

inline constexpr std::array ALL_MONSTER_ANIMATIONS{IDLE, GET_HIT, DIE};
inline constexpr std::array ALL_HERO_ANIMATIONS{ATTACK, IDLE, DIE};

/// The animation that follows when this one has run through.
constexpr std::optional<std::string_view> getTransition(std::string_view name) {
    return name == ATTACK || name == GET_HIT ? std::optional(IDLE) : std::nullopt;
}

/// It holds its last frame.
constexpr bool isNonLoop(std::string_view name) {
    return name == DIE;
}

}  // namespace ostrevan::AvatarAnimations
