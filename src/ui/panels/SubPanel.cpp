/*
 * Gives tab panels their lazy build, their close button and their way to the game's shared
 * objects, all reached through the battle UI.
 */
#include "ui/panels/SubPanel.h"

#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"

namespace ostrevan {
namespace {

constexpr Point CLOSE_BUTTON_CENTRE{578, -38};

}  // namespace

// A virtual `dispose` would no longer reach the subclass from here, so the display is disposed
// directly. It is null if the panel was disposed before.
SubPanel::~SubPanel() {
    if (_display) _display->dispose();
}

void SubPanel::init() {
    if (!_display) setup();
}

ImagePtr SubPanel::createCloseButton() {
    ImagePtr button = _display->addChild(centredImage("panel_close_button", CLOSE_BUTTON_CENTRE));
    button->setName("panelCloseButton");
    GpuUIFunctionalityProvider::provideBasicButton(
        button, [this] { _battleUI.mainPanel().selectNoTab(); }, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
    return button;
}

SkarvinUIManager& SubPanel::uiManager() const {
    return _battleUI.uiManager();
}

BattleManager& SubPanel::battleManager() const {
    return uiManager().battleManager();
}

UserData& SubPanel::userData() const {
    return uiManager().userData();
}

}  // namespace ostrevan
