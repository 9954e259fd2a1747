/*
 * Builds the start screen, the battle screen, the popups and the tooltip, registers them by name,
 * and later switches from the menu to the battle. `setup` has to run first, since the show methods
 * use those names and the accessors dereference what it creates.
 */
#include "ui/SkarvinUIManager.h"

#include "framework/ui/CreationUtils.h"
#include "framework/ui/ScreenMetrics.h"
#include "platform/runtime/Log.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/motion/Tween.h"
#include "ui/MainMenu.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/BattleUI.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

constexpr const char* MAIN_MENU = "main_menu";
constexpr const char* OVERLAY_BATTLE_UI = "overlay_battle_ui";
constexpr const char* OVERLAY_POPUP = "overlay_popup";
constexpr const char* OVERLAY_TOOLTIP = "overlay_tooltip";

constexpr std::uint32_t INTRO_COLOR = 0x350B0B;
constexpr double INTRO_FADE_SECONDS = 0.7;
// Outlasts the fade by 50 ms, 750 against 700, so the curtain is already transparent when it is
// disposed of.
constexpr double INTRO_LIFE_MS = 750;

}  // namespace

SkarvinUIManager::SkarvinUIManager(Game& game) : _game(game) {}

// Defined here because the header only forward-declares the types that the `unique_ptr` members
// delete.
SkarvinUIManager::~SkarvinUIManager() = default;

BattleUI& SkarvinUIManager::battleUI() const {
    return _battleScreen->battleUI();
}

BattleView& SkarvinUIManager::battleView() const {
    return *_battleScreen;
}

GpuUI& SkarvinUIManager::gpuUI() const {
    return *_battleScreen->gpuUI();
}

bool SkarvinUIManager::hasGpuUI() const {
    // Checks the battle screen first, so it can be asked even before `setup`, when `gpuUI` would
    // dereference null.
    return _battleScreen && _battleScreen->gpuUI();
}

void SkarvinUIManager::setup() {
    _mainMenu = std::make_unique<MainMenu>();
    addScreen(MAIN_MENU, *_mainMenu);

    _battleScreen = std::make_unique<BattleScreen>(*this);
    // `battleUI` reads `_battleScreen`, so the screen must exist by now.
    addOverlay(OVERLAY_BATTLE_UI, battleUI());

    _popupManager = std::make_unique<PopupManager>(*this);
    addOverlay(OVERLAY_POPUP, *_popupManager);

    TooltipManager::instance().setDisplay(Layout::create("TooltipDisplay"));
    addOverlay(OVERLAY_TOOLTIP, TooltipManager::instance());
}

void SkarvinUIManager::showMainMenu() {
    showScreen(MAIN_MENU);
}

void SkarvinUIManager::showBattleScreen() {
    hideScreen(MAIN_MENU);
    for (const char* overlay : {OVERLAY_BATTLE_UI, OVERLAY_POPUP, OVERLAY_TOOLTIP})
        showOverlay(overlay);
    TooltipManager::instance().hide();
    showFadeIntro();
}

void SkarvinUIManager::showFadeIntro() {
    // Added after the overlays are shown, so that it covers them as well.
    const SpritePtr intro = display()->addChild(CreationUtils::createSquare(SCREEN_WIDTH, DESIGN_HEIGHT, INTRO_COLOR));
    intro->setName("intro");
    tween(intro, INTRO_FADE_SECONDS, {.alpha = 0, .ease = Ease::CubicOut});
    // The callback holds its own pointer to the curtain, as the local one is gone by the time it
    // runs.
    _connections += Runtime::current().after(INTRO_LIFE_MS, [intro] {
        intro->dispose();
        logDebug("SkarvinUIManager: the curtain over the battle lifts");
    });
}

}  // namespace ostrevan
