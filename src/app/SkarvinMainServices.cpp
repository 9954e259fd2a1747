// The outside services, each started by one small operation at a fixed point of start-up. Those that this
// configuration leaves unused are started by nothing.

#include "app/SkarvinMain.h"
#include "core/config/BuildFlags.h"
#include "core/config/Settings.h"
#include "core/net/DataLoader.h"
#include "core/text/Translate.h"
#include "core/utils/CapabilitiesChecker.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/cloud/CloudManager.h"
#include "gamelib/rewards/GameServicesEventsQuests.h"
#include "models/UserData.h"
#include "platform/io/Json.h"
#include "platform/native/SystemServices.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "services/ads/ChartboostManager.h"
#include "services/ads/FuseSDKManager.h"
#include "services/ads/FyberSDKManager.h"
#include "services/ads/TapJoySDKManager.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/FlurryManager.h"
#include "services/analytics/UpsightManager.h"
#include "services/games/GameCenterManager.h"
#include "services/games/GameServicesManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/PackageManagerUtil.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

// Asks the current Runtime on each call instead of keeping a copy, so the branches below follow
// the device that this run was started as.
Device device() {
    return Runtime::current().device();
}

}  // namespace

void SkarvinMain::initFullScreenAndroid() {
    SystemUi::standIn().enterImmersiveMode();
}

void SkarvinMain::initLocalNotifications() {
    LocalNotificationsManager::instance().init();
}

// The general manager is initialised first because the game's own one is handed it, together with
// the user data, which must already exist here.
void SkarvinMain::initFlurry() {
    const Settings::Analytics& keys = appSettings().analytics;
    // The platform test comes first, so the package manager is asked about Samsung on Android
    // alone.
    const bool isSamsung = CapabilitiesChecker::isAndroid() && PackageManagerUtil::instance().isSamsung();
    // Both platforms' keys are passed on every device. A Samsung phone swaps only the Android one,
    // and the iOS key stays as it is.
    FlurryManager::instance().init(keys.flurryKey.ios, isSamsung ? keys.flurrySamsungKey : keys.flurryKey.android);
    SkarvinFlurryManager::instance().init(FlurryManager::instance(), *_userData);
}

void SkarvinMain::initTapJoy() {
    // On a desktop `PerPlatform::on` would give an empty key, so the service is left alone there.
    if (device() == Device::Desktop) return;
    TapJoySDKManager::instance().init(appSettings().ads.tapjoyKey.on(device()));
}

// Both phone branches lead to onGameServicesSignedIn(), which loads from the CloudManager, so that
// one is initialised before either of them. It also stands outside the try: an exception from it
// reaches the caller, while one from the games services is only logged. A desktop gets the cloud
// manager and nothing else.
void SkarvinMain::initGameServices() {
    CloudManager::instance().init(*this);
    try {
        if (device() == Device::Android) {
            // Signing in waits for this callback. It captures `this`, so the SkarvinMain must
            // still exist when the service answers.
            GameServicesManager::instance().init(appSettings().gamesServices.clientId,
                                                 [this] { onGameServicesInit(); });
            GameServicesEventsQuests::instance().init(*this);
        } else if (device() == Device::IOS) {
            GameCenterManager::instance().init();
            // On iOS the sign-in is attempted only for a player whose saved data has
            // syncedGameServices set; on Android it follows every successful initialisation.
            if (_userData->syncedGameServices)
                GameCenterManager::instance().signIn([this] { onGameServicesSignedIn(); });
        }
    } catch (const std::exception& error) {
        logDebug("initGameServices error: {}", error.what());
    }
}

void SkarvinMain::onGameServicesInit() {
    GameServicesManager::instance().signIn([this] { onGameServicesSignedIn(); });
}

void SkarvinMain::onGameServicesSignedIn() {
    logDebug("game services init!");
    CloudManager::instance().loadAndCheck();
}

void SkarvinMain::initFuse() {
    if (device() != Device::Desktop) FuseSDKManager::instance().init(appSettings().ads.fuseKey.on(device()));
}

void SkarvinMain::initFyber() {
    if (device() == Device::Desktop) return;
    // A failure here is logged and swallowed, so start-up goes on without this service.
    try {
        const Settings::Ads& ads = appSettings().ads;
        FyberSDKManager::instance().init(ads.fyberAppId.on(device()), ads.fyberToken.on(device()));
    } catch (const std::exception& error) {
        logDebug("initFyber ERROR {}", error.what());
    }
}

void SkarvinMain::initAdjust() {
    if (device() != Device::Desktop)
        AdjustManager::instance().init(appSettings().analytics.adjustAppToken.on(device()), "production", "verbose");
}

void SkarvinMain::initChartboost() {
    // The id and signature are single strings, not a pair per platform, and are used on iOS alone.
    if (device() == Device::IOS)
        ChartboostManager::instance().init(appSettings().ads.chartboostAppId, appSettings().ads.chartboostSignature);
}

void SkarvinMain::initUpsight() {
    UpsightManager::instance().init();
}

void SkarvinMain::initFacebook() {
    if (device() == Device::IOS) FacebookManager::instance().init(appSettings().social.appId);
}

void SkarvinMain::initPackageManagerUtil() {
    if (device() == Device::Android) PackageManagerUtil::instance().init();
}

// ---- The update check, which nothing starts ---------------------------------------------------------------------

void SkarvinMain::checkCriticalUpdate() {
    if (device() == Device::Desktop) return;
    // savedGamesBase() falls back to the main backend url, so the base is empty only when neither
    // address is set, and then no request is made.
    const std::string& base = appSettings().backend.savedGamesBase();
    if (base.empty()) return;
    // The loader is a member so that it outlives this call; the callback reads the reply out of
    // it. A second call would destroy the earlier loader.
    _versionDataLoader = std::make_unique<DataLoader>();
    _versionDataLoader->load(base + "/clans/getServerVersion.php",
                             [this] { onVersionDataLoaded(_versionDataLoader->data()); });
}

// Compares the server's version for this platform with APP_VERSION and, if the server's is higher,
// shows a message whose button leads to the store. A reply that cannot be parsed ends in the log
// and leaves the game running.
void SkarvinMain::onVersionDataLoaded(const std::string& reply) {
    try {
        const Json data = parseJson(reply);
        const char* key = device() == Device::Android ? "androidVersion" : device() == Device::IOS ? "iosVersion" : "";
        // A reply without this platform's key counts as version 0, which is never above the game's
        // own and so raises no message.
        const double newest = hasMember(data, key) ? getNumberFromVersionString(asText(member(data, key))) : 0;
        if (newest > getNumberFromVersionString(APP_VERSION)) {
            _keyListeners.clear();  // the keys, and with them the back key, stop working
            _uiManager->popupManager().showMessage(
                _("There is a new update available! Please update now."), [this] { gotoAppStoreLink(); }, _("Update"));
        }
    } catch (const std::exception&) {
        logDebug("onVersionDataLoaded unexpected error");
    }
}

void SkarvinMain::gotoAppStoreLink() {
    const std::string link = appSettings().store.link.on(device());
    // The link is empty on a desktop or when the settings have none, and then nothing is opened.
    if (!link.empty()) SystemUi::standIn().openLink(link);
}

// Packs a version into one comparable number: "1.0.2" gives 1,000,002 and "1.1.0" gives 1,001,000.
// Absent parts count as 0 and parts after the third are ignored. The order holds only while the
// second and third parts stay below 1000, since "1.0.1000" would equal "1.1.0".
double SkarvinMain::getNumberFromVersionString(std::string_view text) {
    const std::vector<std::string> parts = split(text, '.');
    const auto part = [&parts](std::size_t index) { return index < parts.size() ? textToNumber(parts[index]) : 0.0; };
    return part(0) * 1'000'000 + part(1) * 1000 + part(2);
}

}  // namespace ostrevan
