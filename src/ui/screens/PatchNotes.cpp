/*
 * Builds the two texts of the news screen by appending one paragraph after another to a local
 * string. Both builders go through addLine, which alone sets the spacing, and nothing is kept
 * between calls, so each call looks its translations up anew. The order of the appends is the
 * order on the screen.
 */
#include "ui/screens/PatchNotes.h"

#include "core/config/BuildFlags.h"
#include "core/text/Translate.h"
#include "framework/ui/TextManager.h"

namespace ostrevan {

namespace {

/// Where players share what they have learned about transcending.
constexpr const char* COMMUNITY_PAGE = "https://ostrevan.example/community/transcendence";

}  // namespace

// Starting from an empty text, the lines A and B give a break, A, two breaks, B and a break, so a
// text also opens with an empty line.
std::string PatchNotes::addLine(const std::string& text, const std::string& line) {
    return text + "\n" + line + "\n";
}

std::string PatchNotes::getPatchNotes() {
    std::string notes;
    notes = addLine(notes, APP_VERSION);
    notes =
        addLine(notes, _("- Sign in to the games service to keep your game there, and to load it on another device."));
    // An empty line adds two breaks of its own, so three empty lines part the versions instead of
    // one.
    notes = addLine(notes, "");
    notes = addLine(notes, "1.0.1");
    notes = addLine(notes, _("- Achievements now add to your damage, as their descriptions say."));
    return notes;
}

std::string PatchNotes::getTranscendenceNotes() {
    std::string notes;
    notes = addLine(notes, _("- Transcendence: once you have gathered enough Tessarins, the hero Solvarra offers a "
                             "deeper reset. Your world, your Tessarins and your cards start over, and you are paid "
                             "in ancient souls for everything you leave behind."));
    notes = addLine(notes, _("- Ancient souls: they are never lost. Spend them on outsiders, who strengthen every "
                             "world that you will play from now on."));
    notes = addLine(notes, "");  // untranslated: a catalogue keeps its header under the empty text
    notes = addLine(notes, _("- Transcendent power: every transcendence adds to the share of your Tessarins that "
                             "returns as a bonus to all damage."));
    notes = addLine(notes, _("- Rebalanced cards: several cards were too strong after many transcends. Their effects "
                             "now level off gently instead of growing without end."));
    notes = addLine(notes, _("- Card levelling: levels cost more Tessarins the higher a card climbs, and a card's "
                             "level shows on its portrait."));
    notes = addLine(notes, _("- Cards for transcended players: a few cards only help a new player and are no longer "
                             "offered once you have transcended. Those that you own keep working."));
    const std::string link =
        TextManager::wrapTextInAnchor(_("community page about transcendence"), COMMUNITY_PAGE, true);
    // The link goes in through the placeholder, so the catalogue's key holds no markup and stays
    // the same if the address changes.
    notes = addLine(notes, _("- Read more and share your plans on the %s.", TextManager::textToColor(link, "#0000FF")));
    return notes;
}

}  // namespace ostrevan
