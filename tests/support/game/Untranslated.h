#pragma once

#include <string>
#include <vector>

namespace ostrevan {

class Stage;

/// What may stand on the stage in the test language without its marks, each for its own reason. A place is the name
/// of the text field or of the widget that holds it ("nickname"), or that name after the name of a node further up
/// ("flags/label").
struct TranslationExemptions {
    /// Where the game shows a player's own words (a nickname, a board message) as they were typed. What the player
    /// types into a field is theirs too, wherever it stands.
    std::vector<std::string> playersWords;
    /// Where each language goes by its own name, so that a player who cannot read the present one finds theirs.
    std::vector<std::string> ownNames;
    /// Where the games service's stand-in names its boards, achievements and quests as the installation does (their ids
    /// in words, the quests of the settings file), as a phone's service shows the names that its console gives them:
    /// the game has no word of its own for them.
    std::vector<std::string> servicesWords;
    /// Names that players gave themselves and their guilds, in Latin letters, which a translated sentence may hold
    /// ("You sent a request to join the guild \"%s\"").
    std::vector<std::string> playersNames;
    /// The texts of the static data that stay English (names and descriptions of heroes, monsters, zones, cards,
    /// items, upgrades and achievements). Their placeholders ("%1", "%s") are filled with numbers.
    std::vector<std::string> englishData;
};

/// The static data's texts that stay English, from the loaded document.
std::vector<std::string> englishDataTexts();

/// Every shown text of the stage that did not pass the test language's catalogue: it bears none of that language's
/// marks (an accented letter, or the tildes that lengthen a text with no letter to accent), or one of its words keeps
/// a letter that the language accents, once numbers, symbols and the exemptions are taken out. One line each, with the
/// path of names that leads to it. The developer's console (a node named "console") speaks English and is passed over.
std::vector<std::string> untranslatedTexts(const Stage& stage, const TranslationExemptions& exemptions);

}  // namespace ostrevan
