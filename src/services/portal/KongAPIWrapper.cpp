/*
 * Connects the game to its web portal and relays identity, statistics and ad requests. `init`
 * checks the location and starts loading, but only the `loaded` signal stores the pointer behind
 * `isConnected` and `api`, so the connection may come after `init` has returned.
 */
#include "services/portal/KongAPIWrapper.h"

#include "core/GameError.h"
#include "core/config/Settings.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace ostrevan {

namespace {

/// All between the scheme and the path must be the host, so that no user name or port can pass for one.
bool isOnPortalHost(const std::string& location) {
    constexpr std::string_view SCHEME = "https://";
    const std::string url = toLower(location);
    if (!url.starts_with(SCHEME)) return false;
    // Takes what lies between the scheme and the first `/`, `?` or `#`. With `portal/a` after the
    // 8 characters of the scheme, the slash is at 14, and 14 - 8 = 6 characters give `portal`.
    // Without such a character the count is huge, and `substr` stops at the end.
    const std::string host = url.substr(SCHEME.size(), url.find_first_of("/?#", SCHEME.size()) - SCHEME.size());
    return !host.empty() && std::ranges::any_of(appSettings().portal.libraryHosts,
                                                [&](const std::string& accepted) { return toLower(accepted) == host; });
}

}  // namespace

KongAPIWrapper& KongAPIWrapper::instance() {
    return singleton<KongAPIWrapper>();
}

void KongAPIWrapper::init(std::function<void()> onAuth) {
    auto& portal = native<Portal>();
    const std::optional<std::string> named = portal.pageParameter("kongregate_api_path");
    if (!named) logDebug("KongAPIWrapper: ** Using Kong shadow API");
    const std::string location = named.value_or(appSettings().portal.testUrl);
    // The hosting page can name the location, so it is checked before anything is loaded. The test
    // location must pass too.
    if (!isOnPortalHost(location)) return logDebug("KongAPIWrapper: refused a location that is not the portal's");

    // Both handlers are connected before `load`, so an outcome signalled during that call isn't
    // missed.
    _onLoaded = portal.loaded.connect([this, &portal, onAuth = std::move(onAuth)] {
        logDebug("KongAPIWrapper: connected to Kong api");
        // Set before `onAuth` runs, so that the callback can already use the portal.
        _kongAPI = &portal;
        portal.connect();
        if (onAuth) onAuth();
    });
    _onLoadFailed = portal.loadFailed.connect([] { logDebug("KongAPIWrapper: Kong API connection failed."); });
    portal.load(location);
}

Portal& KongAPIWrapper::api() const {
    if (!_kongAPI) throw GameError("The portal is not connected");
    return *_kongAPI;
}

void KongAPIWrapper::submitStat(const std::string& name, double value) const {
    if (!isConnected()) return;
    logDebug("KongAPIWrapper: submitStat {} {}", name, value);
    api().submitStat(name, value);
}

std::optional<std::string> KongAPIWrapper::ask(std::string (Portal::*question)() const) const {
    try {
        // `api` is called inside the `try`, so a missing connection also gives an empty answer.
        return (api().*question)();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool KongAPIWrapper::checkGuestLogin() const {
    if (!isGuest()) return true;
    api().showSignInBox();
    return false;
}

void KongAPIWrapper::initializeIncentivizedAds() {
    logDebug("KongAPIWrapper: initializeIncentivizedAds");
    // Connected first, so that a notice raised during initialisation still reaches
    // `_adsAvailable`.
    _onAdNotice = api().adNotice.connect([this](Portal::AdNotice notice) { onAdNotice(notice); });
    api().initializeIncentivizedAds();
}

void KongAPIWrapper::showIncentivizedAd() const {
    if (_adsAvailable) api().showIncentivizedAd();
}

void KongAPIWrapper::onAdNotice(Portal::AdNotice notice) {
    using enum Portal::AdNotice;
    switch (notice) {
    case Available:
    case Unavailable:
        _adsAvailable = notice == Available;
        return logDebug("KongAPIWrapper: {}", _adsAvailable ? "adsAvailable" : "adsUnavailable");
    case Opened: return adOpened.emit();
    case Completed: return adCompleted.emit();
    case Abandoned: return adAbandoned.emit();
    }
}

}  // namespace ostrevan
