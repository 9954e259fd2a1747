/*
 * Builds the classic overlay from its layout and keeps the progression toggle and the gift button
 * in step with the user record. `setup` makes the main panel, the canvases and the message effects
 * that the accessors dereference, so it must have run before anything else is called. `update`
 * then refreshes the panel and the visibility of both buttons, while the toggle's icon is redrawn
 * only on a click, a reset or a direct call.
 */
#include "ui/battle/BattleUI.h"

#include "core/text/Translate.h"
#include "core/utils/HolidayChecker.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "models/UserData.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/MainPanel.h"
#include "ui/battle/TransientEffects.h"
#include "ui/panels/heroes/HeroPanel.h"

namespace ostrevan {
namespace {

// Inclusive: with 9 as the highest finished zone the toggle stays hidden, with 10 it shows.
constexpr int FIRST_PROGRESSION_ZONE = 10;
/// The mode's tooltip stands centred just below the zone's kills or timer: higher up it would cover the zone strip's
/// tiles, which are buttons, and the zone's own texts.
constexpr double MODE_TOOLTIP_X = 160;
constexpr double MODE_TOOLTIP_BELOW_STATUS = 26;

}  // namespace

BattleUI::BattleUI(SkarvinUIManager& uiManager) : _uiManager(uiManager) {
    setDisplay(Layout::create("BattleUIDisplay"));
}

BattleUI::~BattleUI() = default;

void BattleUI::setup() {
    _mainPanel = std::make_unique<MainPanel>(*this);
    _mainPanel->setDisplay(clip("mainPanel"));

    // Both canvases join the display after the layout's own children, so they draw above them. The
    // effects canvas must exist before `TransientEffects` takes it.
    _effectsCanvas = _display->add<Sprite>();
    _interactiveEffectsCanvas = _display->add<Sprite>();
    _transientEffects = std::make_unique<TransientEffects>(_effectsCanvas, _uiManager.juggler());

    _progressionButton = clip("progressionButton");
    _gift = clip("gift");
    UIFunctionalityProvider::provideBasicButton(_progressionButton, [this] { onProgressionClick(true); });
    UIFunctionalityProvider::provideBasicButton(_gift, [this] { onGiftClick(); });
    _devGifts.init(_uiManager.userData(), _uiManager.game());
    removeUnseasonalDecor();
}

// The holidays are checked once, at set-up, and a disposed decoration is not made again, so a
// holiday that begins during play does not bring its own back.
void BattleUI::removeUnseasonalDecor() {
    if (!HolidayChecker::isHalloween()) clip("halloweenDecor")->dispose();
    if (!HolidayChecker::isChristmas()) clip("winterDecor")->dispose();
    if (!HolidayChecker::isLunarNewYear()) clip("lunarDecor")->dispose();
    if (!HolidayChecker::isValentines()) clip("valentinesDecor")->dispose();
}

void BattleUI::update() {
    _mainPanel->update();
    updateButtons();
}

void BattleUI::updateButtons() {
    const UserData& user = _uiManager.userData();
    // A transcendent user keeps the toggle even when the highest finished zone is below the limit.
    const bool canProgress = user.highestFinishedZonePersist >= FIRST_PROGRESSION_ZONE || user.transcendent;
    _progressionButton->setVisible(_visibleClassicUI && canProgress);
    _gift->setVisible(_visibleClassicUI && user.canCollectEpicHero());
}

void BattleUI::onUserReset() {
    _transientEffects->clear();  // what the old world said goes with it
    _mainPanel->reset();
    // The icon does not follow the record by itself, so it is set again from the new one.
    updateProgressModeToggle();
}

void BattleUI::onProgressionClick(bool isTap) {
    if (!_progressionButton->visible()) return;
    // A reference into the record, so flipping it changes the saved mode itself.
    bool& isOn = _uiManager.userData().progressMode;
    isOn = !isOn;
    updateProgressModeToggle();
    if (!isTap) return;

    const std::string explanation =
        isOn ? _("Automatically try to go to highest level after killing monsters. Tap to change to farm.")
             : _("No automatic advance. Tap to change to Progression Mode.");
    TooltipManager& tooltip = TooltipManager::instance();
    tooltip.showTooltip(isOn ? _("Progression Mode") : _("Farm Mode"), explanation, nullptr, true);
    const bool isPanelOpen = _mainPanel->battlePanel().isPanelOpen();
    tooltip.display()->setPosition(MODE_TOOLTIP_X,
                                   BattleGeometry::zoneStatusY(isPanelOpen) + MODE_TOOLTIP_BELOW_STATUS);
}

void BattleUI::updateProgressModeToggle() {
    // Frame 2 of the icon stands for progression, frame 1 for farming.
    _progressionButton->child<Clip>("icon")->gotoAndStop(_uiManager.userData().progressMode ? 2 : 1);
}

void BattleUI::updateAudioControls() {
    SkarvinSoundManager::instance().applySettings(_uiManager.userData());
}

void BattleUI::onGiftClick() {
    // Asked again here, since the button's visibility is only as fresh as the last `update`.
    if (!_uiManager.userData().canCollectEpicHero()) return _devGifts.collectNextGift();
    _devGifts.collectEpicHero();
    _mainPanel->heroPanel().updateGoldHeroes();
}

void BattleUI::hideClassicUI() {
    // The two buttons disappear at the next `update`, which reads this flag.
    _visibleClassicUI = false;
    _mainPanel->hideClassicUI();
}

void BattleUI::showClassicUI() {
    _visibleClassicUI = true;
    _mainPanel->showClassicUI();
}

}  // namespace ostrevan
