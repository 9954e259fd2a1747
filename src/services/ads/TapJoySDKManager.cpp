/*
 * Connects to the video network and records success in a flag that `TapJoyAd` checks before each
 * request.
 */
#include "services/ads/TapJoySDKManager.h"

#include "platform/native/RewardedVideo.h"
#include "platform/runtime/Log.h"

namespace ostrevan {

TapJoySDKManager& TapJoySDKManager::instance() {
    return singleton<TapJoySDKManager>();
}

void TapJoySDKManager::init(const std::string& sdkKey) {
    auto& network = native<VideoNetwork>();
    // Drops the handlers of an earlier call, which would otherwise run beside the new ones.
    _connections.clear();
    _connections += network.connectSucceeded.connect([this, &network] {
        logDebug("TapJoySDKManager: Tapjoy Connect SUCCEEDED");
        _sdkEnabled = true;
        network.setDebugEnabled(true);
    });
    _connections += network.connectFailed.connect([] { logDebug("TapJoySDKManager: Tapjoy Connect FAILED"); });
    network.connect(sdkKey);
}

}  // namespace ostrevan
