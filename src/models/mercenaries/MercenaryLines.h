/*
 * Holds the fixed word lists for mercenaries as compile-time arrays of string views: names, death
 * phrases and quips for several moments of their working life. The entries are the untranslated
 * source texts, so whoever shows one has to translate it at that point, as the tooltip does with
 * the name.
 */
#pragma once

#include "core/text/Translate.h"

#include <array>
#include <string_view>

/// What mercenaries are called and what they say, untranslated. Names and death phrases are drawn from a saved
/// generator, so the length and the order of those three lists must stay.
namespace ostrevan::mercenaryLines {

/// The statistics keep count of how often this one has been buried.
inline constexpr std::string_view PELLOWICK = "Pellowick";

// Pellowick stands at index 9, through the constant that Mercenary::bury compares with, so the two
// cannot drift apart. A name inserted before it would shift what the same draw yields.
inline constexpr std::array<std::string_view, 13> maleNames = {
    N_("Bodkin"),   N_("Cuthmere"), N_("Dunstable"), N_("Fennimar"),  N_("Grull"),    N_("Hobnail"),  N_("Jorrick"),
    N_("Mungrave"), N_("Osk"),      PELLOWICK,       N_("Scrimshaw"), N_("Tolliver"), N_("Wendrick"),
};

// Pellowick is not in this list, so no name from it adds to that burial count. A mercenary stores
// the text itself, so rewording an entry does not rename those already hired.
inline constexpr std::array<std::string_view, 13> femaleNames = {
    N_("Annick"), N_("Bramwen"), N_("Cressa"), N_("Dagrun"), N_("Elspry"), N_("Gudda"),   N_("Hesper"),
    N_("Isaude"), N_("Marrow"),  N_("Nettle"), N_("Odalys"), N_("Tamsk"),  N_("Yarrowe"),
};

/// Shown after N_("Failed.")
inline constexpr std::array<std::string_view, 15> deathPhrases = {
    N_("Found the trap."),           N_("Took the shortcut."),
    N_("Haggled with a troll."),     N_("It was not asleep."),
    N_("Trusted the rope."),         N_("Ate the blue ones."),
    N_("Held the map upside down."), N_("Petted it."),
    N_("Pulled the other lever."),   N_("Won the argument."),
    N_("Swam in full armour."),      N_("Read the runes aloud."),
    N_("Miscounted the wolves."),    N_("The bridge was a tongue."),
    N_("Went back for the hat."),
};

// The size is part of the type: a new line needs a higher count or the build fails, while removing
// one without lowering the count leaves an empty text at the end.
inline constexpr std::array<std::string_view, 15> startQuips = {
    N_("Back before the soup cools."),
    N_("Is lunch included?"),
    N_("Nobody touch my bunk."),
    N_("North is the cold one, right?"),
    N_("I've had worse odds. Once."),
    N_("Half now, half if I live."),
    N_("Feed my goat."),
    N_("These are new boots, too."),
    N_("I'll bill you for the arrows."),
    N_("Define \"mostly harmless\"."),
    N_("Leave a lamp burning."),
    N_("Oh good, a swamp."),
    N_("If Mother asks, I'm a baker."),
    N_("Plan? I have a stick."),
    N_("Start composing the ballad."),
};

// The quips are not among the lists whose order is bound to a saved generator.
inline constexpr std::array<std::string_view, 7> creationQuips = {
    N_("I heard there was a pension."), N_("I brought my own spoon."), N_("My references were eaten."),
    N_("Whose boots were these?"),      N_("Loyal to the last coin."), N_("I sign with an X. A big one."),
    N_("Why was there a vacancy?"),
};

// Spoken by one who has come back, so these suit a mercenary after Mercenary::revive, not a new
// recruit.
inline constexpr std::array<std::string_view, 12> reviveQuips = {
    N_("I was only resting my pulse."), N_("Does that count as leave?"),    N_("Who has my boots?"),
    N_("Five more minutes..."),         N_("Granny says hello."),           N_("That was a practice run."),
    N_("Cancel the flowers."),          N_("They had no vacancies."),       N_("I heard that eulogy."),
    N_("Still cheaper than hiring."),   N_("About my will: I was joking."), N_("Now I know where it bites."),
};

// These speak of a return with the goods, so they do not fit a quest that ended in death.
inline constexpr std::array<std::string_view, 11> completeQuips = {
    N_("Wipe it before you count it."), N_("Most of me is back."),        N_("We can't go there again."),
    N_("It was on fire when I came."),  N_("Sign here, and here."),       N_("The ballad will exaggerate."),
    N_("Nobody else was using it."),    N_("Don't ask about the smell."), N_("The map was a rumour."),
    N_("Is that soup still warm?"),     N_("If it knocks, we're out."),
};

}  // namespace ostrevan::mercenaryLines
