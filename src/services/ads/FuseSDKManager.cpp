/*
 * Turns the status reports of a zone-based ad network into log lines and signals without
 * arguments. `init` binds the native service and starts it, and the zone calls reach it through
 * `service()`, which refuses them until then. Reports come back through `onStatus`, the one place
 * that emits the signals.
 */
#include "services/ads/FuseSDKManager.h"

#include "core/GameError.h"
#include "platform/runtime/Log.h"

namespace ostrevan {

FuseSDKManager& FuseSDKManager::instance() {
    return singleton<FuseSDKManager>();
}

// The pointer is set and the listener connected before the start, so a status reported while the
// service is still starting is handled, and its listeners can already make zone calls.
void FuseSDKManager::init(const std::string& appKey) {
    _fuse = &native<ZoneAdNetwork>();
    _onStatus =
        _fuse->statusChanged.connect([this](ZoneAdNetwork::Status status, int code) { onStatus(status, code); });
    _fuse->start(appKey);
}

ZoneAdNetwork& FuseSDKManager::service() const {
    if (!_fuse) throw GameError("The monetisation service has not been started");
    return *_fuse;
}

bool FuseSDKManager::isAdAvailableForZoneID(const std::string& zoneId) const {
    const bool isAvailable = service().isAvailable(zoneId);
    logDebug("FuseSDKManager: checking availability: {} = {}", zoneId, isAvailable);
    return isAvailable;
}

void FuseSDKManager::onStatus(ZoneAdNetwork::Status status, int code) const {
    const auto report = [](const std::string& line, const Signal<>* signal = nullptr) {
        logDebug("FuseSDKManager: {}", line);
        if (signal) signal->emit();
    };
    using enum ZoneAdNetwork::Status;
    // A status without a signal is only logged. With code 3, `CachingFailed` logs "caching an ad
    // failed: 3" and emits `adAvailabilityError`; the code itself stays in the log.
    switch (status) {
    case Started: return report("service started");
    case StartFailed: return report("service start failed: " + std::to_string(code));
    case AdAvailable: return report("ad available", &adAvailable);
    case AdNotAvailable: return report("ad not available", &adNotAvailable);
    case CachingFailed: return report("caching an ad failed: " + std::to_string(code), &adAvailabilityError);
    case InterstitialClosed: return report("interstitial closed", &adClosed);
    case RewardedAdCompleted: return report("rewarded ad completed", &rewardAdComplete);
    case PurchaseOfferAccepted: return report("purchase offer accepted");
    case VirtualGoodsOfferAccepted: return report("virtual-goods offer accepted");
    // These two are dropped without even a log line.
    case PurchaseResponse:
    case PushTokenReceived: return;
    }
}

}  // namespace ostrevan
