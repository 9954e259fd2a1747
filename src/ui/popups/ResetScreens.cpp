/*
 * Asks the questions before the two resets and carries out the one that is confirmed. `setup`
 * fills the layout with what the reset pays, read from `UserData` at that moment. "No" and the
 * close button both end in `onCloseClick`, while "Yes" goes to `onYes`. There the popup closes
 * first and the data changes afterwards, which works because the object of a closed popup lasts
 * until the event is over. Ascension applies an upgrade; transcension may respec the outsiders and
 * then resets the save.
 */
#include "ui/popups/ResetScreens.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "gamelib/analytics/GameAnalyticsManager.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/rewards/SkarvinRater.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "models/UserData.h"
#include "models/heroes/Upgrade.h"
#include "models/save/SaveManager.h"
#include "platform/scene/Stage.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CheckBox.h"

namespace ostrevan {

// ---- Ascension ---------------------------------------------------------------------------------------

AscensionScreen::AscensionScreen(UserData& userData, SkarvinUIManager& uiManager)
    : _userData(userData), _uiManager(uiManager) {
    setDisplay(Layout::create("AscensionScreenDisplay"));
}

void AscensionScreen::setup() {
    setText("title", _("Transcend"));
    registerCloseButton(clip("closeButton"));
    provideButton("okButton", _("Yes"), [this] { onYes(); });
    provideButton("noButton", _("No"), [this] { onCloseClick(); });

    const TextFieldPtr message = textField("message");
    const BigNumber gained = _userData.getAscensionHeroSouls();
    // The count picks the wording as well as filling it: 1 gives "+1 more Tessarin", 12 gives "+12
    // more Tessarins".
    setText("message",
            _n("Are you sure you want to Transcend to gain Tessarins? This will RESET your game, and you will start a "
               "new game with +%s more Tessarin. You will also keep your Voskites and Cards.",
               "Are you sure you want to Transcend to gain Tessarins? This will RESET your game, and you will start a "
               "new game with +%s more Tessarins. You will also keep your Voskites and Cards.",
               roundedCount(gained)) +
                " " +
                _("You will gain +%s% to all damage from Tessarins.",
                  shortenNumber(_userData.getAscendHeroSoulWorldDamageBonus())));
    TextManager::autoSizeTextField(message, 1.06, TextManager::Fit::Height);
    centerToScreen(SCREEN_WIDTH, screenHeight(), _display->child("bg"));
    createUnderlay();
}

void AscensionScreen::onYes() {
    // Closed first, so that the reset below finds no popup of its own to refresh.
    onCloseClick();

    const Upgrade& upgrade = _userData.getAscensionUpgrade();
    // If the upgrade cannot be paid for, the question is closed and nothing else changes.
    if (!_userData.canAffordUpgrade(upgrade)) return;
    // Read before the upgrade is applied, since that starts the world over and the analytics call
    // below reports what the old one earned.
    const BigNumber souls = _userData.getAscensionHeroSouls();
    _userData.applyUpgrade(upgrade);
    playSound(SoundIds::PURCHASE);
    // Has to follow `applyUpgrade`, which changes the data that the attributes derive from.
    _userData.attributes().recalculate();
    SkarvinFlurryManager::instance().ascend(souls);
    GameAnalyticsManager::instance().ascend();
    _uiManager.popupManager().clear();
    SkarvinRater::instance().triggerDelayedPromptEvent();
}

// ---- Transcension ------------------------------------------------------------------------------------

TranscensionScreen::TranscensionScreen(UserData& userData, BattleUI& battleUI)
    : _userData(userData), _battleUI(battleUI) {
    setDisplay(Layout::create("TranscensionScreenDisplay"));
}

// Defaulted here, where `CheckBox` is a complete type: the header only declares it, and
// `std::unique_ptr` cannot delete an incomplete type.
TranscensionScreen::~TranscensionScreen() = default;

void TranscensionScreen::setup() {
    setText("title", _("Transcension"));
    registerCloseButton(clip("closeButton"));
    provideButton("okButton", _("Yes"), [this] { onYes(); });
    provideButton("noButton", _("No"), [this] { onCloseClick(); });

    setText("message", _("Do you wish to transcend?"));
    setText("keepLabel", _("You will keep") + "\n");
    std::string keep;
    // `N_` only marks the texts for translation; `_` looks each one up inside the loop.
    for (const char* line : {N_("Ancient Souls"), N_("Voskites"), N_("Outsiders"), N_("Mercenaries"), N_("Clans"),
                             N_("Purchased Transcendents (restored gradually)")})
        keep += _(line) + "\n";
    setText("keepList", keep);
    setText("gainLabel", _("You will gain") + "\n");
    const double ancientSouls = _userData.getTranscensionAncientSouls();
    setText("gainList", _n("%s Ancient Soul", "%s Ancient Souls", roundedCount(ancientSouls)) + "\n" +
                            _("Transcendent Power") + "\n");
    setText("lostMessage", _("Everything else will be lost. This includes Zone Transcendents, Tessarins, Equipments, "
                             "Cards, and Zone Progress."));

    // The popup owns the box, so the captured `this` stays valid for it. The callback keeps
    // `_respecOnTranscend` in step with the box, and `onYes` reads only that field.
    _respecBox = std::make_unique<CheckBox>([this](CheckBox& box) { _respecOnTranscend = box.value(); });
    _respecBox->setDisplay(clip("respecBox"));
    // Starts unticked, which agrees with the initial value of `_respecOnTranscend`.
    _respecBox->initValues(false, N_("Respec on Transcension"));

    // Listens on the stage and not on the popup, so that a press outside the dialog's parts hides
    // the help as well.
    _connections +=
        Stage::instance().events().mouseDown.connect([](const MouseEvent&) { TooltipManager::instance().hide(); });
    provideButton("respecHelpButton", [this] { showRespecHelp(); });
}

void TranscensionScreen::showRespecHelp() {
    TooltipManager& tooltip = TooltipManager::instance();
    tooltip.hide();
    const double refund = _userData.getRespecAncientSouls();
    tooltip.showTooltip(_("Respec Outsiders"),
                        _n("Destroy all your Outsiders, and get back the %s Ancient Soul spent on them.",
                           "Destroy all your Outsiders, and get back the %s Ancient Souls spent on them.",
                           roundedCount(refund)));
    // Placed after `showTooltip`, since centring needs the width that this text gives. With a
    // `SCREEN_WIDTH` of 600 and a tooltip 240 wide, x is 300 - 120 = 180.
    const NodePtr& shown = tooltip.display();
    shown->setPosition(SCREEN_WIDTH / 2 - shown->width() / 2, _display->child("respecHelpButton")->y() - 120);
}

void TranscensionScreen::onYes() {
    // Copied before the close, which disposes the popup and its check box.
    const bool respec = _respecOnTranscend;
    onCloseClick();
    // With the box ticked but nothing to refund, the respec is skipped and the reset goes on
    // alone.
    if (respec && _userData.getRespecAncientSouls() > 0) {
        _userData.respecOutsiders();
        _userData.attributes().recalculate();
    }
    // Comes last, as the respec needs the outsiders of the game that ends here.
    SaveManager::reset(false, true);
}

// The box exists only once `setup` has run, and a popup may be disposed unseen. The tooltip
// belongs to `TooltipManager` and not to this display, so it has to be hidden separately or it
// could outstay the popup.
void TranscensionScreen::dispose() {
    if (_respecBox) _respecBox->dispose();
    TooltipManager::instance().hide();
    Popup::dispose();
    _display->removeFromParent();
}

}  // namespace ostrevan
