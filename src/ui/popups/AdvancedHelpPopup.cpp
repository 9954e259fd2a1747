/*
 * Fills a help dialog with text built around the player's own counts. The held and the pending
 * amount are each read once into a local, so the figure line and the sentence under it agree. The
 * texts are set first, then the long message is fitted to its text, and the dialog is finished
 * last.
 */
#include "ui/popups/AdvancedHelpPopup.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "models/UserData.h"
#include "platform/runtime/Text.h"
#include "platform/scene/layout/Layout.h"

#include <vector>

namespace ostrevan {

namespace {

// The blank line goes between paragraphs, with none after the last, so each paragraph can be
// translated by itself.
std::string paragraphs(const std::vector<std::string>& texts) {
    return join(texts, "\n\n");
}

}  // namespace

AdvancedHelpPopup::AdvancedHelpPopup(const UserData& userData) : _userData(userData) {
    setDisplay(Layout::create("AdvancedHelpDisplay"));
}

void AdvancedHelpPopup::setup() {
    // With 5 held and 2 pending, the figure line reads "5 (+2)" and the sentence closes with the
    // sum, 7.
    const BigNumber held = _userData.heroSouls;
    const BigNumber pending = _userData.getAscensionHeroSouls();

    setText("title", _("Advanced Help"));
    setText("message1", paragraphs({
                            _("Tessarins buy Cards, in the new tab at the bottom right. Cards are eternal: you keep "
                              "them when you Transcend."),
                            _("The top panel counts your Tessarins like this:"),
                        }));
    setText("heroSouls", shortenNumber(held) + " (+" + shortenNumber(pending) + ")");
    setText("message2", paragraphs({
                            // TRANSLATORS: "You hold 5 Tessarins, and 2 more are pending. ...": each count in
                            // its own piece.
                            _("You hold %s, and %s. Once you Transcend you will have %s.",
                              _n("%s Tessarin", "%s Tessarins", shortCount(held)),
                              _n("%s more is pending", "%s more are pending", shortCount(pending)),
                              shortenNumber(held.add(pending))),
                            _("To Transcend, buy the last upgrade of Solvarra. Your journey starts over, and the "
                              "pending Tessarins are yours."),
                            _("There are two ways to earn Tessarins:"),
                            _("1. Level up any adventurers. Every 2,000 levels pay one Tessarin when you Transcend."),
                            _("2. Destroy Grimmarks, the rare bosses that sometimes take a regular boss's place. Each "
                              "adds pending Tessarins."),
                        }));
    // The length of this message varies with the counts and the language, so its field is fitted
    // after the text is set and before the dialog is finished.
    growToFit("message2");
    finishDialog();
}

}  // namespace ostrevan
