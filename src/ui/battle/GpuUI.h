#pragma once

#include "gamelib/battle/BattleView.h"
#include "ui/battle/GpuLifeBar.h"
#include "ui/battle/TopBar.h"
#include "ui/popups/GpuPopup.h"
#include "ui/popups/OpenPopups.h"

#include <functional>
#include <string>
#include <string_view>

namespace ostrevan {

class SkarvinUIManager;

/// The battle screen's layer in the GPU scene. From the bottom up: the HUD, the open tab panel, the GPU popups and the
/// effects. It needs the atlases, so the UI manager makes it when the battle is set up.
///
/// The popup host and what the HUD's buttons open are in `GpuUIPopups.cpp`.
class GpuUI : public GpuUIObject {
public:
    /// Where flying currency lands.
    static constexpr Point GOLD_COUNTER{68, 38};
    static constexpr Point SOUL_COUNTER{68, 75};

    /// What becomes of the HUD under a popup.
    enum class Hud { Hidden, Kept };

    explicit GpuUI(SkarvinUIManager& uiManager);

    const SpritePtr& panelHolder() const { return _panelHolder; }
    /// The HUD: the top bar, the side buttons and the monster's life and timer.
    const SpritePtr& hudHolder() const { return _uiHolder; }
    const SpritePtr& effects() const { return _effects; }
    /// Where the popups stand, above the HUD and the tab panel.
    const SpritePtr& popupHolder() const { return _popupHolder; }

    /// Every step of the battle. The life bar follows each one, the texts and buttons every tenth.
    void update();

    // Popups. While any is open the monster, the battle overlay and the tab panel are hidden.

    /// Shows the popup under its `uid`, above the others; one that had the uid is closed first.
    void addPopup(const GpuPopupPtr& popup, Hud hud = Hud::Hidden);
    /// The same, giving the popup its uid.
    void open(std::string uid, const GpuPopupPtr& popup, Hud hud = Hud::Hidden);
    void removePopup(GpuPopup& popup);
    void removePopupByUid(std::string_view uid);
    void clearPopups();
    /// The gild screen (GildScreen.cpp).
    void showGildScreen();
    /// Null when none is open under that uid.
    GpuPopup* getPopup(std::string_view uid) const { return _currentPopups.find(uid); }
    /// The equipment screen, under "items", with the HUD kept.
    void showItems();
    /// The open equipment screen, and the equipment button's badge, show the items and counts of the record anew.
    void refreshItems();
    /// The clan popup, in place of one that is open.
    void showClan();
    bool isAchievementsShowing() const { return getPopup("achievements") || getPopup("gildScreen"); }
    /// Hands the key to every open popup. True when there was one.
    bool handleBackButton() { return _currentPopups.handleBackButton(); }
    void showAchievements();
    /// With `reopenOptions` the options menu comes back when the help closes.
    void showSymbolHelp(bool reopenOptions = false);

    // Badges and buttons that follow the record only when they are told to

    void checkAchievements();
    void checkItemAlert();
    void checkClansVisible();
    const ImagePtr& clanButton() const { return _clanButton; }
    /// Whether a visible side button lies under that point of the stage, which the tap area must then leave alone.
    bool hasButtonAt(Point position) const;

    /// An arrow that begins to point at the next zone after ten seconds.
    void showZoneAlert();
    void removeZoneAlert();

    /// From 1 to 15 icons.
    void showCurrencyGain(const CurrencyGain& gain);

    // Making room

    /// The monster's life moves above an opening tab panel, and back.
    void slideUp() { placeMonsterLife(true); }
    void slideDown() { placeMonsterLife(false); }
    void hidePanel() { _panelHolder->setVisible(false); }
    void showPanel();
    /// Of the HUD that the clan popup has hidden, shows the monster's life and the timer alone.
    void showTitanMode();
    void hideTitanMode();
    /// The monster's, with its wings.
    const GpuLifeBar& lifeBar() const { return _lifeBar; }
    /// The monster's life and the boss's time, which the HUD otherwise refreshes a few times a second.
    void updateMonsterTexts(const Monster& monster);

private:
    void addSideButtons();
    void bindButtons();
    void placeMonsterLife(bool isPanelOpen);
    void updateButtons();
    void updateAdButtons();
    void onClassicPopupOpened(bool hidesPanel);
    void onLastClassicPopupClosed();

    SkarvinUIManager& _uiManager;
    const SpritePtr _uiHolder = _display->add<Sprite>();
    const SpritePtr _buttonsHolder = _uiHolder->add<Sprite>();
    const SpritePtr _panelHolder = _display->add<Sprite>();
    const SpritePtr _popupHolder = _display->add<Sprite>();
    const SpritePtr _effects = _display->add<Sprite>();

    TopBar _topBar;
    GpuLifeBar _lifeBar;
    TextFieldPtr _monsterLife;
    TextFieldPtr _timeLeft;

    ImagePtr _settingsButton;
    ImagePtr _achievementButton;
    ImagePtr _itemButton;
    ImagePtr _clanButton;
    ImagePtr _newsButton;
    ImagePtr _adsButton;
    ImagePtr _permaAdsButton;
    ImagePtr _achievementAlert;
    ImagePtr _itemAlert;
    ImagePtr _zoneAlert;

    int _framesToRefresh = 0;
    OpenPopups<GpuPopup> _currentPopups{[this](GpuPopup& popup) { removePopup(popup); }};
    Connections _connections;
};

}  // namespace ostrevan
