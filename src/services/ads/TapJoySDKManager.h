#pragma once

#include "platform/runtime/Handles.h"

#include <string>

namespace ostrevan {

/// The connection to the service that plays the game's rewarded videos.
class TapJoySDKManager {
public:
    static TapJoySDKManager& instance();

    /// Connects. A failure is logged, and nothing tries again.
    void init(const std::string& sdkKey);
    bool sdkEnabled() const { return _sdkEnabled; }

private:
    bool _sdkEnabled = false;
    Connections _connections;
};

}  // namespace ostrevan
