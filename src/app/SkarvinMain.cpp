/*
 * Brings the game from an empty stage to a running battle through a chain of callbacks. The
 * constructor sets up sounds, fonts and the first language, then joins the stage, where the GPU
 * root and the clock are asked for side by side; the clock leads on to the tables and the save.
 * Whichever branch ends last passes the gate in `onLoadedAllData`. After it the services start,
 * the managers are built, the assets load and the battle begins.
 */
#include "app/SkarvinMain.h"

#include "app/GpuRoot.h"
#include "core/config/Settings.h"
#include "core/data/Asset.h"
#include "core/data/StaticData.h"
#include "core/net/DataLoader.h"
#include "core/text/Translate.h"
#include "core/time/DelayedFunction.h"
#include "core/time/Meters.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/user/CurrentUser.h"
#include "core/utils/CapabilitiesChecker.h"
#include "core/utils/HolidayChecker.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/Atlases.h"
#include "framework/console/Console.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/TextManager.h"
#include "framework/ui/UISoundProvider.h"
#include "gamelib/analytics/GameAnalyticsManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/embed/DataEmbeds.h"
#include "gamelib/embed/FontEmbeds.h"
#include "gamelib/rewards/PremiumItemManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundTables.h"
#include "gamelib/world/SkarvinBitmapManager.h"
#include "models/LanguageManager.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "platform/io/Files.h"
#include "platform/native/local/SystemScreen.h"
#include "platform/runtime/Log.h"
#include "platform/scene/LogViewer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/layout/Layout.h"
#include "services/ads/TapJoyAd.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

constexpr double CONSOLE_HEIGHT = 800;
constexpr double SETUP_DELAY_MS = 50;
constexpr double BATTLE_SCREEN_DELAY_MS = 350;

/// The atlases and pictures that the battle needs before it can show, in the order in which they load.
constexpr int START_ASSETS[] = {GENERAL_ATLAS.texture, GENERAL_ATLAS.xml,       HEROES_ATLAS.texture,
                                HEROES_ATLAS.xml,      BMP_FONTS_ATLAS.texture, BMP_FONTS_ATLAS.xml,
                                ITEMS_ATLAS.texture,   ITEMS_ATLAS.xml,         CLAN_TEXTURE_ID};

// Empty when no base address is set, which `onStageAdded` takes as the sign to use the device's
// clock.
std::string timestampUrl() {
    const std::string& base = appSettings().backend.savedGamesBase();
    return base.empty() ? std::string() : base + "/timestamp.php";
}

}  // namespace

/// Starts the GPU scene. Ours is always there, so its root is reported at the loop's next turn, as an engine that
/// has just started would.
class SkarvinMain::GpuStarter {
public:
    GpuStarter(Stage& stage, SkarvinMain& game) {
        // Were this run directly, `onGpuRootCreated` would be called while the game's constructor
        // is still at work. The captured references name the stage and the game themselves, so
        // both must still exist when the call comes.
        _created = Runtime::current().post([&stage, &game] {
            logDebug("GpuStarter: drawing with the batching renderer");
            auto root = std::make_shared<GpuRoot>();
            root->setGame(game);
            stage.gpuRoot()->addChild(root);
            game.onGpuRootCreated(std::move(root));
        });
    }

private:
    ScheduledCall _created;
};

SkarvinMain::SkarvinMain(Stage& stage) : _stage(stage) {
    const Device device = Runtime::current().device();
    if (device == Device::Android) initFullScreenAndroid();

    if (const std::string& key = appSettings().logViewerKey; !key.empty()) _logViewer = display()->add<LogViewer>(key);

    CapabilitiesChecker::setMobileStrings(true);
    HolidayChecker::setEnabled(false);

    showStartScreen(device == Device::Android ? "LogoScreen" : "SplashScreen");

    // The classic and the GPU widgets have separate hooks, and both lead to the same sound
    // manager. It is looked up when a sound is played, as its `init` needs the player and comes
    // only in `setup`.
    UISoundProvider::settings().playSoundFunction = [](int id) {
        SkarvinSoundManager::instance().playSoundEffectById(id);
    };
    UISoundProvider::settings().defaultMouseClickId = 1;
    GpuUIFunctionalityProvider::registerPlaySoundFunction(
        [](int id) { SkarvinSoundManager::instance().playSoundEffectById(id); }, 1);

    AssetManager::instance().setBasePath("assets/");  // below the folder that the game is installed in
    // True on every device but the desktop, phones included.
    _isRunningOnWeb = device != Device::Desktop;
    GpuTextManager::setStandardFont("Noto Sans");
    TextManager::setStandardFont("Noto Sans");
    // `LanguageManager::init` gets the player's record only after the assets have loaded, so the
    // English catalogue has to serve the screens before that.
    installCatalogue(Catalogue(DataEmbeds::getLanguageData("english")));
    SystemScreen::instance().setTranslation([](std::string_view text) { return _(text); });
    LanguageManager::setCatalogueSource([](const std::string& code) { return DataEmbeds::getLanguageData(code); });
    // The record cannot reach the text fields, so the fonts and the shaping learn of a new language here.
    _languageListener =
        LanguageManager::languageChanged().connect([](const std::string& code) { TextManager::setLanguage(code); });

    _stage.classicRoot()->addChild(display());
    logDebug("SkarvinMain: stage {} {}", _stage.width(), _stage.height());
    // Last, since it starts work that calls back into this object; with the device's clock the
    // data may load within this very call.
    onStageAdded();
}

// The listeners hold a bare `this` and reach the managers, so they are cut off before the managers
// go.
SkarvinMain::~SkarvinMain() {
    // The screens go before the battle that they show, and both before the record.
    _stageListeners.clear();
    _keyListeners.clear();
    _assetsCompleted.disconnect();
    _uiManager.reset();
    _battleManager.reset();
    if (_gpuRoot) _gpuRoot->dispose();
    // The meters print through a raw pointer to the console, so they must let go of it before it
    // is destroyed.
    StopWatch::setConsole(nullptr);
    MemoryMeter::setConsole(nullptr);
    if (_console) _console->display()->dispose();
    if (_bg) _bg->dispose();
}

// Replaces the start screen that is up. If the layout gives null or something other than a `Clip`,
// an empty clip takes its place, so `_bg` is set on return.
void SkarvinMain::showStartScreen(const std::string& layout) {
    if (_bg) _bg->dispose();
    _bg = std::dynamic_pointer_cast<Clip>(Layout::create(layout));
    if (!_bg) _bg = std::make_shared<Clip>();
    display()->addChild(_bg);
}

// ---- Joining the stage -------------------------------------------------------------------------------------------

void SkarvinMain::onStageAdded() {
    _stageListeners += _stage.resized.connect([this] { updateViewport(); });
    _stageListeners += _stage.events().mouseDown.connect([this](const MouseEvent&) { onStageMouseDown(); });

    _console = std::make_unique<Console>();
    _console->init(_stage.width(), CONSOLE_HEIGHT, *_stage.classicRoot());
    registerConsoleCommands();
    const auto printOnConsole = [console = _console.get()](const std::string& text) { console->print(text); };
    StopWatch::setConsole(printOnConsole);
    MemoryMeter::setConsole(printOnConsole);

    _keyListeners += _stage.events().keyDown.connect([this](const KeyEvent& event) { onKeyboardDown(event); });
    _keyListeners += _stage.events().keyUp.connect([this](const KeyEvent& event) { onKeyboardUp(event); });

    _gpuStarter = std::make_unique<GpuStarter>(_stage, *this);

    // A phone asks the server for the time; without a backend the device's clock serves at once.
    const std::string url = timestampUrl();
    if (url.empty())
        ServerTimeKeeper::synchronize([this] { onTimeServerReady(); }, "", 0, true);
    else
        ServerTimeKeeper::synchronize([this] { onTimeServerReady(); }, url, 0, false, [this] { onTimeServerError(); });
}

void SkarvinMain::onTimeServerReady() {
    loadData();
}

void SkarvinMain::onTimeServerError() {
    logDebug("SkarvinMain: no time from the server, the device's clock serves");
    // The second try asks no server: it passes an empty address and sets the flag, just as
    // `onStageAdded` does without a backend, so that start-up can go on to `loadData`.
    ServerTimeKeeper::synchronize([this] { onTimeServerReady(); }, "", 0, true, [this] { onTimeServerError(); });
}

// ---- The data ----------------------------------------------------------------------------------------------------

void SkarvinMain::loadData() {
    StaticData::instance().fromJson(DataEmbeds::data());
    StaticDataWrapper::setInstance(StaticDataWrapper());
    // Set before the save is asked for, because its callback runs into the gate in
    // `onLoadedAllData` and may come at once.
    _hasStaticData = true;
    SaveManager::loadData([this] { onLoadedUserData(); });
}

void SkarvinMain::onLoadedUserData() {
    _userData = SaveManager::userData();
    onLoadedAllData();
}

void SkarvinMain::onLoadedAllData() {
    // Both branches end here, and the earlier one finds a part missing and does nothing. If the
    // data is there first, `_gpuRoot` is still null and this call passes by; `onGpuRootCreated`
    // then calls again and goes through.
    if (_hasStaticData && _userData && _gpuRoot) allInitReady();
}

void SkarvinMain::onGpuRootCreated(std::shared_ptr<GpuRoot> root) {
    _gpuRoot = std::move(root);
    _gpuRoot->setAlpha(0.999999);
    updateViewport();
    onLoadedAllData();
}

// ---- Set-up ------------------------------------------------------------------------------------------------------

void SkarvinMain::allInitReady() {
    // `exchange` returns the old value, so only the first pass goes on. `loadData` is public, and
    // a second call of it would otherwise build the managers again under a running battle.
    if (std::exchange(_isInitReady, true)) return;
    // The game can do without these services: a throw skips those that remain of the three, and
    // start-up continues.
    try {
        initLocalNotifications();
        initFlurry();
        initTapJoy();
    } catch (const std::exception& error) {
        logWarning("allInitReady ERROR: {}", error.what());
    }
    showStartScreen("SplashScreen");
    // The pause gives the loop a turn to draw the splash before the set-up, which runs in one go.
    _setupCall = Runtime::current().after(SETUP_DELAY_MS, [this] { setupAndShowMainMenu(); });
}

// The order is fixed: the menu needs the UI manager from `setup`, and the loading comes last
// because its completion uses both managers.
void SkarvinMain::setupAndShowMainMenu() {
    setup();
    showMainMenu();
    if (_bg) _bg->dispose();
    // Cleared as well as disposed, or the destructor would dispose of it a second time.
    _bg = nullptr;
    _stage.setColor(0x000000);
    playGame();
}

void SkarvinMain::setup() {
    UserData& user = *_userData;
    user.versionData();
    CurrentUser::setInstance(user);
    GameAnalyticsManager::instance().init(user);

    _battleManager = std::make_unique<BattleManager>();
    _battleManager->setGpuRoot(_gpuRoot);
    // While this constructor runs `_uiManager` is still null, so `uiManager()` gives null and
    // `dialogs()` must not be called from it.
    _uiManager = std::make_unique<SkarvinUIManager>(*this);
    addDisplayManager(*_uiManager);

    _battleManager->init(user);
    _uiManager->setup();
    // Handed the whole game, which can answer `dialogs()` and `juggler()` only now that both
    // managers exist.
    _battleManager->initServices(*this);

    PremiumItemManager::instance().init(user, *this);
    SkarvinSoundManager::instance().init(user);
    // Only an unset platform is filled in; one already in the record is kept.
    if (!user.platform) user.platform = std::string(UserData::MOBILE_PLATFORM);
    setFrameBased(true);
}

void SkarvinMain::showMainMenu() {
    _uiManager->showMainMenu();
}

void SkarvinMain::playGame() {
    loadAssets();
}

void SkarvinMain::loadAssets() {
    StopWatch::start("loadAssets");
    AssetManager& assets = AssetManager::instance();
    for (const auto& [id, effect] : StaticDataWrapper::instance().getSoundEffects())
        if (effect->assetId() > 0) assets.addAsset(Asset(effect->assetId()));
    for (const int id : START_ASSETS)
        assets.addAsset(Asset(id));

    // An empty queue completes at once, so listen first.
    _assetsCompleted = assets.completed.connect([this] { onAssetsLoaded(); });
    assets.load();
    SkarvinBitmapManager::instance().loadAll();
}

void SkarvinMain::onAssetsLoaded() {
    // Anything queued later, such as a sound profile, completes on its own and must not set the battle up again.
    _assetsCompleted.disconnect();
    _assetsLoaded = true;
    FontEmbeds::initBitmap();
    StopWatch::stop("loadAssets");
    _uiManager->battleUI().mainPanel().preload();
    _battleManager->setupBattle(_uiManager->battleView(), _uiManager->popupManager());
    LanguageManager::init(*_userData, false);
    // A last login of 0 means that there is no earlier visit to resume from.
    if (_userData->prevLoginTimestamp > 0) doResumeFromPrevLogin();
    initGameServices();

    // Connected only now, so that a trip to the background during loading does not reach handlers
    // that count on a battle.
    _stageListeners += _stage.deactivated.connect([this] { onAppDeactivated(); });
    _stageListeners += _stage.activated.connect([this] { onAppActivated(); });
    _stageListeners += _stage.windowFocusLost.connect([this] { onWindowFocusLost(); });

    _battleManager->start();
    // Set before `startGame`, so that whatever this call runs already finds `isRunning()` true.
    _isRunning = true;
    startGame();
    // A notice from loading the save has to wait as well, since no popup manager existed when the
    // save was read.
    _battleScreenCall = Runtime::current().after(BATTLE_SCREEN_DELAY_MS, [this] {
        logDebug("SkarvinMain: the battle screen fades in");
        _uiManager->showBattleScreen();
        if (const std::string notice = SaveManager::loadNotice(); !notice.empty())
            _uiManager->popupManager().showMessage(notice);
    });
}

// ---- What others ask of the main class --------------------------------------------------------------------------

UserData& SkarvinMain::userData() {
    // Null until `onLoadedUserData`, so callers that may come earlier must ask `hasUserData()`
    // first.
    return *_userData;
}

BattleManager& SkarvinMain::battleManager() {
    // Built in `setup`; this and `juggler()` must not be called before then.
    return *_battleManager;
}

Juggler& SkarvinMain::juggler() {
    return _battleManager->juggler();
}

Dialogs& SkarvinMain::dialogs() {
    // Needs the UI manager, so a caller during start-up can test `uiManager()` for null first.
    return _uiManager->popupManager();
}

bool SkarvinMain::kongEnabled() const {
    // No web portal loads this game, so the test comes down to where it runs.
    return !_isRunningOnWeb;
}

bool SkarvinMain::armorGamesEnabled() const {
    // The same answer as `kongEnabled()`: true on the desktop alone.
    return !_isRunningOnWeb;
}

}  // namespace ostrevan
