#pragma once

#include "framework/game/GameBase.h"
#include "gamelib/Game.h"

#include <limits>
#include <memory>

namespace ostrevan {

class Console;
class DataLoader;
class GpuRoot;
class SkarvinUIManager;
class Stage;
class StaticDataWrapper;
class TapJoyAd;
struct KeyEvent;

/// The application: it starts everything, in the order that the pieces need each other, and then runs the frame
/// loop, the keys and the app's trips to the background.
///
/// Start-up waits for two things in either order, the GPU root and the data (clock, tables, player); the later of
/// them sets the game up. The steps are in `SkarvinMain.cpp`, the running life in `SkarvinMainLife.cpp`, the keys in
/// `SkarvinMainKeys.cpp`, the outside services in `SkarvinMainServices.cpp` and the console's commands in
/// `SkarvinMainConsole.cpp`.
class SkarvinMain final : public GameBase, public Game {
public:
    static constexpr int BUILD = 103;
    static constexpr bool TEST_BUILD = false;
    /// How long away counts as a return that earns offline progress.
    static constexpr double ACTIVATION_THRESHOLD_MS = 240'000;
    /// How long the save of a lost focus waits for the minimise that may come with it.
    static constexpr double FOCUS_SAVE_DELAY_MS = 250;

    /// Starts on `stage`, which must outlive the game.
    explicit SkarvinMain(Stage& stage);
    ~SkarvinMain() override;

    // Game
    UserData& userData() override;
    BattleManager& battleManager() override;
    Juggler& juggler() override;
    Dialogs& dialogs() override;
    Console& console() override { return *_console; }
    void pauseGame() override;
    void unPauseGame() override;
    void doResumeFromPrevLogin() override;
    bool kongEnabled() const override;
    bool armorGamesEnabled() const override;

    /// Null until set-up.
    SkarvinUIManager* uiManager() const { return _uiManager.get(); }
    bool hasUserData() const { return _userData != nullptr; }
    /// From the end of start-up on: the battle runs and the stage's trips to the background are handled.
    bool isRunning() const { return _isRunning; }

    // The steps of start-up that others call
    void onGpuRootCreated(std::shared_ptr<GpuRoot> root);
    void loadData();
    void playGame();
    void showMainMenu();
    /// The stage is in design units and the window scales it, so this only notes the sizes.
    void updateViewport();

    // Outside services, started at fixed points of start-up; the others exist for the ads and the console.
    void initFullScreenAndroid();
    void initLocalNotifications();
    void initFlurry();
    void initTapJoy();
    void initGameServices();
    void initFuse();
    void initFyber();
    void initAdjust();
    void initChartboost();
    void initUpsight();
    void initFacebook();
    void initPackageManagerUtil();
    /// The update check, which nothing starts.
    void checkCriticalUpdate();
    static double getNumberFromVersionString(std::string_view text);
    /// A developer's try of the offer-wall video, which no command and no screen calls: it asks for a video a moment
    /// later and shows it some seconds after that.
    void testFyber();

private:
    class GpuStarter;

    // SkarvinMain.cpp
    void onStageAdded();
    void onTimeServerReady();
    void onTimeServerError();
    void onLoadedUserData();
    void onLoadedAllData();
    void allInitReady();
    void setupAndShowMainMenu();
    void setup();
    void loadAssets();
    void onAssetsLoaded();
    void showStartScreen(const std::string& layout);

    // SkarvinMainLife.cpp
    void gameLoop() override;
    void onStageMouseDown();
    void onAppDeactivated();
    void onAppActivated();
    void onWindowFocusLost();

    // SkarvinMainKeys.cpp
    void onKeyboardDown(const KeyEvent& event);
    void onKeyboardUp(const KeyEvent& event);
    void useSkillInPosition(int position);
    void exitGame();

    // SkarvinMainServices.cpp
    void onGameServicesInit();
    void onGameServicesSignedIn();
    void onVersionDataLoaded(const std::string& reply);
    void gotoAppStoreLink();

    // SkarvinMainConsole.cpp
    void registerConsoleCommands();

    Stage& _stage;
    std::unique_ptr<StaticDataWrapper> _staticDataWrapper;
    UserData* _userData = nullptr;  // the save manager's
    std::unique_ptr<BattleManager> _battleManager;
    std::unique_ptr<SkarvinUIManager> _uiManager;  // after the battle, which its screens refer to
    std::unique_ptr<Console> _console;
    std::unique_ptr<GpuStarter> _gpuStarter;
    std::shared_ptr<GpuRoot> _gpuRoot;
    NodePtr _logViewer;
    ClipPtr _bg;
    bool _isRunningOnWeb = false;
    bool _hasStaticData = false;
    bool _isInitReady = false;
    bool _assetsLoaded = false;
    bool _isRunning = false;
    double _prevDeactivatedTime = std::numeric_limits<double>::infinity();
    std::unique_ptr<DataLoader> _versionDataLoader;
    std::unique_ptr<TapJoyAd> _testTJAd;
    Connections _stageListeners;
    Connections _keyListeners;  // apart, so that an update that must be taken can stop the keys alone
    Connection _assetsCompleted;
    Connection _languageListener;
    ScheduledCall _setupCall;
    ScheduledCall _battleScreenCall;
    ScheduledCall _testFyberRequest;
    ScheduledCall _testFyberShow;
    ScheduledCall _focusSave;
};

}  // namespace ostrevan
