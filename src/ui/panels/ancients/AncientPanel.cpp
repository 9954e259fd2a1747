/*
 * Builds a list of owned cards in order of purchase, with a summon button above them and a respec
 * button below. Building makes the toggle first, because each row holds a reference to it, then
 * the rows, then the respec button. From then on every update reads the player's record again to
 * place or hide both buttons, so code that changes the cards need not touch them. Taps lead to
 * popups, and a confirmed respec selects the tab again to replace its rows.
 */
#include "ui/panels/ancients/AncientPanel.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/battle/TransientEffects.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace ostrevan {
namespace {

/// Under the summon button, which stands in a row of its own at the top; without it the cards begin there.
constexpr double FIRST_ROW_Y = 80;
constexpr double SUMMON_BUTTON_Y = 40;
/// Below the top of the last row.
constexpr double RESPEC_BUTTON_DROP = 160;
constexpr Point RESPEC_MESSAGE{320, 400};

}  // namespace

AncientPanel::AncientPanel(BattleUI& battleUI)
    : ListPanel(battleUI, {.lifetime = Lifetime::PerVisit}), _entries(FIRST_ROW_Y) {}

void AncientPanel::buildContent() {
    _display->setName("ancientPanel");
    _toggle = &addQuantityToggle([this] {
        for (const auto& entry : _entries)
            entry->updateTexts();
    });
    _toggle->setupAncientQuantities();

    // The row list outlives the content of one visit, and updateSummonButton() may have left its
    // top at 0, so it is put back before that check runs again.
    _entries.setTop(FIRST_ROW_Y);
    _summonButton = &addListButton(_("Summon New Card"), SUMMON_BUTTON_Y, [this] { onUnlockClick(); });
    _summonButton->display()->setName("summonButton");
    updateSummonButton();

    std::vector<Ancient*> owned;
    for (const auto& [id, ancient] : userData().ancients->ancients)
        owned.push_back(ancient.get());
    // Cards with equal purchase times keep the order in which the record yields them.
    std::ranges::stable_sort(owned, {}, [](const Ancient* ancient) { return ancient->purchaseTime; });
    for (const Ancient* ancient : owned)
        addEntry(ancient->id);

    // Its height of 0 is provisional: updateButtons() places and shows it.
    _respecButton = &addListButton<ShortButton>(_("Respec"), 0, [this] { onRespecClick(); });
    _respecButton->display()->setName("respecButton");
    _respecButton->setVisible(false);
}

void AncientPanel::addEntry(int ancientId) {
    AncientEntry& entry = _entries.add(*entryHolder(), ancientId, uiManager(), *_toggle);
    _connections += entry.levelSignal.connect([this, &entry] { onLevelAncient(entry); });
}

void AncientPanel::onOpened() {
    userData().clickOnAncientsTab();
}

void AncientPanel::update() {
    if (!_display) return;
    ListPanel::update();
    updateButtons();
}

void AncientPanel::refresh() {
    for (const auto& entry : _entries)
        entry->update(*entryHolder());
}

void AncientPanel::updateSummonButton() {
    // A button without a parent has already left the list, so the move up happens once per build.
    if (!_summonButton->display()->parent() || userData().ancients->numAncientsRemaining() > 0) return;
    // Every card is owned: the button leaves the list, and the cards move up into its row.
    showInList(*_summonButton, false);
    _entries.setTop(0);
}

void AncientPanel::updateButtons() {
    updateSummonButton();
    const Ancients& ancients = *userData().ancients;
    const bool hasAny = ancients.numAncients() > 0;
    _respecButton->setVisible(hasAny);
    // An empty list has no last slot to measure from, so the button then keeps its place.
    if (hasAny && !_entries.empty()) _respecButton->setY(_entries.slotY(_entries.size() - 1) + RESPEC_BUTTON_DROP);
}

void AncientPanel::summonedAncient(const Ancient& ancient) {
    // Without a display there is nothing to extend, as the next build reads the card from the
    // record.
    if (!_display || !userData().ancients->getAncientById(ancient.id)) return;
    addEntry(ancient.id);
}

void AncientPanel::onLevelAncient(AncientEntry& entry) {
    // Comes before the texts, which would otherwise show values from before the purchase.
    userData().attributes().recalculate();
    playSound(SoundIds::LEVEL_UP);
    entry.updateTexts();
}

void AncientPanel::onUnlockClick() {
    SkarvinFlurryManager::instance().openSummonAncient();
    uiManager().popupManager().showAncientChoice();
}

void AncientPanel::onRespecClick() {
    // The callback works through these two references and leaves the panel's own rows alone, since
    // selecting the tab again replaces them.
    UserData& user = userData();
    SkarvinUIManager& ui = uiManager();
    const BigNumber refund = user.getRespecHeroSouls();
    ui.popupManager().showConfirmation(
        _n("Are you sure you want to destroy your cards? You will get back %s Tessarin.",
           "Are you sure you want to destroy your cards? You will get back %s Tessarins.", roundedCount(refund)),
        [&ui, &user] {
            // Worked out anew when the player agrees, and ahead of respecAncients(), so the
            // message tells the amount as it stands just before the cards go.
            const BigNumber gained = user.getRespecHeroSouls();
            ui.battleUI().transientEffects().showGeneralMessage(
                {.position = RESPEC_MESSAGE,
                 .text = _n("You gained: %s Tessarin.", "You gained: %s Tessarins.", roundedCount(gained))});
            user.respecAncients();
            MainPanel& tabs = ui.battleUI().mainPanel();
            // The rows still stand for cards that are gone, so an open tab is built again; another
            // tab is left as it is.
            if (tabs.currentTab() == Tab::Ancients) tabs.selectAncientsTab();
            user.attributes().recalculate();
        });
}

}  // namespace ostrevan
