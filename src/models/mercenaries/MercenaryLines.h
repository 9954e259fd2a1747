#pragma once

#include <array>
#include <string_view>

/// What mercenaries are called and what they say, untranslated. Names and death phrases are drawn from a saved
/// generator, so the length and the order of those three lists must stay.
namespace ostrevan::mercenaryLines {

/// The statistics keep count of how often this one has been buried.
inline constexpr std::string_view PELLOWICK = "Pellowick";

inline constexpr std::array<std::string_view, 13> maleNames = {
    "Bodkin",   "Cuthmere", "Dunstable", "Fennimar",  "Grull",    "Hobnail",  "Jorrick",
    "Mungrave", "Osk",      PELLOWICK,   "Scrimshaw", "Tolliver", "Wendrick",
};

inline constexpr std::array<std::string_view, 13> femaleNames = {
    "Annick", "Bramwen", "Cressa", "Dagrun", "Elspry", "Gudda",   "Hesper",
    "Isaude", "Marrow",  "Nettle", "Odalys", "Tamsk",  "Yarrowe",
};

/// Shown after "Failed."
inline constexpr std::array<std::string_view, 15> deathPhrases = {
    "Found the trap.",         "Took the shortcut.",       "Haggled with a troll.",     "It was not asleep.",
    "Trusted the rope.",       "Ate the blue ones.",       "Held the map upside down.", "Petted it.",
    "Pulled the other lever.", "Won the argument.",        "Swam in full armour.",      "Read the runes aloud.",
    "Miscounted the wolves.",  "The bridge was a tongue.", "Went back for the hat.",
};

inline constexpr std::array<std::string_view, 15> startQuips = {
    "Back before the soup cools.",
    "Is lunch included?",
    "Nobody touch my bunk.",
    "North is the cold one, right?",
    "I've had worse odds. Once.",
    "Half now, half if I live.",
    "Feed my goat.",
    "These are new boots, too.",
    "I'll bill you for the arrows.",
    "Define \"mostly harmless\".",
    "Leave a lamp burning.",
    "Oh good, a swamp.",
    "If Mother asks, I'm a baker.",
    "Plan? I have a stick.",
    "Start composing the ballad.",
};

inline constexpr std::array<std::string_view, 7> creationQuips = {
    "I heard there was a pension.", "I brought my own spoon.", "My references were eaten.",
    "Whose boots were these?",      "Loyal to the last coin.", "I sign with an X. A big one.",
    "Why was there a vacancy?",
};

inline constexpr std::array<std::string_view, 12> reviveQuips = {
    "I was only resting my pulse.", "Does that count as leave?",    "Who has my boots?",
    "Five more minutes...",         "Granny says hello.",           "That was a practice run.",
    "Cancel the flowers.",          "They had no vacancies.",       "I heard that eulogy.",
    "Still cheaper than hiring.",   "About my will: I was joking.", "Now I know where it bites.",
};

inline constexpr std::array<std::string_view, 11> completeQuips = {
    "Wipe it before you count it.", "Most of me is back.",        "We can't go there again.",
    "It was on fire when I came.",  "Sign here, and here.",       "The ballad will exaggerate.",
    "Nobody else was using it.",    "Don't ask about the smell.", "The map was a rumour.",
    "Is that soup still warm?",     "If it knocks, we're out.",
};

}  // namespace ostrevan::mercenaryLines
