#include "ui/battle/BattleScreen.h"

#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/battle/TransientEffects.h"

namespace ostrevan {

BattleScreen::BattleScreen(SkarvinUIManager& uiManager)
    : _uiManager(uiManager), _battleUI(std::make_unique<BattleUI>(uiManager)) {}

BattleScreen::~BattleScreen() = default;

void BattleScreen::setupHud() {
    _gpuUI = std::make_unique<GpuUI>(_uiManager);
}

SpritePtr BattleScreen::hudDisplay() const {
    return _gpuUI->display();
}

SpritePtr BattleScreen::hudHolder() const {
    return _gpuUI->hudHolder();
}

SpritePtr BattleScreen::effectsLayer() const {
    return _gpuUI->effects();
}

void BattleScreen::update(double) {
    _battleUI->update();
    _gpuUI->update();
}

void BattleScreen::onUserReset() {
    _battleUI->onUserReset();
}

void BattleScreen::slideUp() {
    _battleUI->mainPanel().battlePanel().slideUp();
    _gpuUI->slideUp();
}

void BattleScreen::slideDown() {
    _battleUI->mainPanel().battlePanel().slideDown();
    _gpuUI->slideDown();
}

void BattleScreen::setCurrentMonster(Monster& monster) {
    _battleUI->mainPanel().battlePanel().setCurrentMonster(monster);
}

Point BattleScreen::curTouchPoint() const {
    return _battleUI->mainPanel().battlePanel().curTouchPoint();
}

void BattleScreen::selectZone(const Zone& zone) {
    _battleUI->mainPanel().battlePanel().zoneSelector().selectZone(zone);
}

void BattleScreen::showMessage(const BattleMessage& message) {
    _battleUI->transientEffects().showGeneralMessage(message);
}

void BattleScreen::updateProgressModeToggle() {
    _battleUI->updateProgressModeToggle();
}

void BattleScreen::showHeroesAlert() {
    _battleUI->mainPanel().showHeroesAlert();
}

void BattleScreen::hideTitanUI() {
    _battleUI->mainPanel().hideTitanUI();
}

void BattleScreen::showCurrencyGain(const CurrencyGain& gain) {
    _gpuUI->showCurrencyGain(gain);
}

void BattleScreen::removeZoneAlert() {
    _gpuUI->removeZoneAlert();
}

void BattleScreen::checkAchievements() {
    _gpuUI->checkAchievements();
}

void BattleScreen::checkItemAlert() {
    _gpuUI->checkItemAlert();
}

void BattleScreen::checkClansVisible() {
    _gpuUI->checkClansVisible();
}

bool BattleScreen::isAchievementsShowing() const {
    return _gpuUI->isAchievementsShowing();
}

}  // namespace ostrevan
