#pragma once

#include "platform/native/AdNetworks.h"
#include "platform/runtime/Log.h"

namespace ostrevan {

/// The wrapper of the interstitial service. The game does not start it.
class ChartboostManager {
public:
    static ChartboostManager& instance() { return singleton<ChartboostManager>(); }

    void init(const std::string& appId, const std::string& appSignature) const {
        logDebug("ChartboostManager: init");
        native<InterstitialNetwork>().start(appId, appSignature);
    }
};

}  // namespace ostrevan
