#pragma once

#include "framework/ui/UIManager.h"
#include "gamelib/Game.h"

#include <memory>
#include <vector>

namespace ostrevan {

class BattleScreen;
class BattleUI;
class BattleView;
class GpuUI;
class MainMenu;
class PopupManager;

/// Owns the screens, and is how each of them reaches the rest of the game.
///
/// Its display holds the start screen and then, from the bottom up, the battle overlay, the classic popups and the
/// tooltip. All of it lies over the GPU scene.
class SkarvinUIManager : public UIManager {
public:
    /// Where a general message over the battle appears unless it is told otherwise.
    static constexpr double GENERAL_MESSAGE_X = 320;
    static constexpr double GENERAL_MESSAGE_Y = 350;

    explicit SkarvinUIManager(Game& game);
    ~SkarvinUIManager() override;

    Game& game() const { return _game; }
    UserData& userData() const { return _game.userData(); }
    BattleManager& battleManager() const { return _game.battleManager(); }
    /// The battle's clock, for whatever a screen refreshes or delays.
    Juggler& juggler() const { return _game.juggler(); }
    /// From `setup` on.
    PopupManager& popupManager() const { return *_popupManager; }
    BattleUI& battleUI() const;
    BattleView& battleView() const;

    /// From the battle's `setupBattle` on.
    GpuUI& gpuUI() const;
    bool hasGpuUI() const;

    /// Builds the start screen and the overlays, and shows none of them.
    void setup();
    void showMainMenu();
    /// Leaves the start screen for good, and fades the battle in.
    void showBattleScreen();
    /// Reveals gilds that the record already holds.
    void onExaltedHeroesReceived(const std::vector<int>& heroes);

private:
    void showFadeIntro();

    Game& _game;
    std::unique_ptr<MainMenu> _mainMenu;
    std::unique_ptr<BattleScreen> _battleScreen;
    std::unique_ptr<PopupManager> _popupManager;  // after the screens that popups refer to, so that it goes first
    Connections _connections;
};

}  // namespace ostrevan
