/*
 * Wires the HUD's buttons and keeps the GPU popups. The show methods build a screen and hand it to
 * open, which names it and passes it to addPopup; that one replaces a popup of the same uid and
 * clears the battle view away. Removal goes through removePopup, and only when _currentPopups has
 * become empty do the world, the classic UI, the HUD and the panel return. Classic popups report
 * here as well, so that the HUD takes no touches beneath them.
 */
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/clans/ClanScreen.h"
#include "ui/equipment/ItemsScreen.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/AchievementScreen.h"
#include "ui/screens/PatchNotes.h"
#include "ui/screens/SymbolHelpScreen.h"

#include <algorithm>

namespace ostrevan {

void GpuUI::bindButtons() {
    using GpuUIFunctionalityProvider::provideBasicButton;
    using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;
    // The lambdas below capture this reference, which binds them to the manager and not to the
    // local name, so they still work after the function has returned.
    BattleManager& battle = _uiManager.battleManager();
    provideBasicButton(
        _adsButton, [&battle] { battle.adsManager().promptEventAds(); }, WITH_PRESS_EFFECT);
    provideBasicButton(
        _permaAdsButton, [&battle] { battle.adsManager().promptMainScreenAds(); }, WITH_PRESS_EFFECT);
    provideBasicButton(
        _settingsButton, [this] { _uiManager.popupManager().showOptions(); }, WITH_PRESS_EFFECT);
    provideBasicButton(
        _achievementButton, [this] { showAchievements(); }, WITH_PRESS_EFFECT);
    // The bar is a button of its own kind: no bounce, no sound.
    provideBasicButton(_topBar.display(), [this] { showSymbolHelp(); }, {.silent = true});
    provideBasicButton(
        _newsButton, [this] { _uiManager.popupManager().showNewsScreen("", PatchNotes::getPatchNotes()); },
        WITH_PRESS_EFFECT);
    provideBasicButton(
        _itemButton, [this] { showItems(); }, WITH_PRESS_EFFECT);
    provideBasicButton(
        _clanButton, [this] { showClan(); }, WITH_PRESS_EFFECT);
    // The equipment and clan buttons show once the refresh finds them due.
    for (const ImagePtr& button : {_itemButton, _clanButton})
        button->setVisible(false);
}

void GpuUI::showClan() {
    open("clanScreen", std::make_shared<ClanScreen>(*this, _uiManager));
}

void GpuUI::showItems() {
    open("items", std::make_shared<ItemsScreen>(_uiManager.userData(), _uiManager), Hud::Kept);
}

void GpuUI::refreshItems() {
    // The cast gives null when no such popup is open, and the refresh is then skipped; the alert
    // is checked either way.
    if (auto* screen = dynamic_cast<ItemsScreen*>(getPopup("items"))) screen->refresh();
    checkItemAlert();
}

bool GpuUI::hasButtonAt(Point position) const {
    if (!_display->touchable() || !_uiHolder->visible() || !_buttonsHolder->visible()) return false;
    return std::ranges::any_of(std::initializer_list<const ImagePtr*>{&_settingsButton, &_achievementButton,
                                                                      &_itemButton, &_clanButton, &_adsButton,
                                                                      &_permaAdsButton},
                               [position](const ImagePtr* button) {
                                   return (*button)->visible() && (*button)->globalBounds().contains(position);
                               });
}

void GpuUI::showAchievements() {
    open("achievements", std::make_shared<AchievementScreen>(_uiManager.userData(), _uiManager));
}

void GpuUI::showSymbolHelp(bool reopenOptions) {
    open("symbols", std::make_shared<SymbolHelpScreen>(_uiManager.userData(), _uiManager, reopenOptions), Hud::Kept);
}

void GpuUI::addPopup(const GpuPopupPtr& popup, Hud hud) {
    // This must come first: if the replaced popup was the only one, its removal brings the world,
    // the HUD and the panel back, and the lines below hide them again.
    removePopupByUid(popup->uid);
    _currentPopups.add(popup);
    _popupHolder->addChild(popup->display());

    _uiManager.battleManager().worldRoot()->setVisible(false);
    _uiManager.battleUI().hideClassicUI();
    // Kept leaves the flag alone and does not turn it on: over a popup that hid the HUD, the HUD
    // stays hidden until the last popup goes.
    if (hud == Hud::Hidden) _uiHolder->setVisible(false);
    hidePanel();
}

void GpuUI::open(std::string uid, const GpuPopupPtr& popup, Hud hud) {
    popup->uid = std::move(uid);
    addPopup(popup, hud);
}

void GpuUI::removePopup(GpuPopup& popup) {
    // A popup that is not in the list changes nothing, and with two open the first removal stops
    // here.
    if (!_currentPopups.remove(popup) || !_currentPopups.empty()) return;

    _uiManager.battleUI().showClassicUI();
    _uiManager.battleManager().worldRoot()->setVisible(true);
    _uiHolder->setVisible(true);
    showPanel();
}

void GpuUI::removePopupByUid(std::string_view uid) {
    if (GpuPopup* popup = getPopup(uid)) removePopup(*popup);
}

void GpuUI::clearPopups() {
    _currentPopups.forEach([this](GpuPopup& popup) { removePopup(popup); });
}

void GpuUI::showPanel() {
    // A dialog that closes over a GPU popup must not bring the panel back under it.
    _panelHolder->setVisible(_currentPopups.empty());
}

void GpuUI::onClassicPopupOpened(bool hidesPanel) {
    setTouchable(false);
    if (hidesPanel) hidePanel();
}

void GpuUI::onLastClassicPopupClosed() {
    // No count is kept here, so the caller must wait for the last classic popup; called earlier,
    // this would make the HUD touchable under one still open.
    setTouchable(true);
    showPanel();
}

}  // namespace ostrevan
