#pragma once

#include "platform/native/AdNetworks.h"

namespace ostrevan {

/// The wrapper of the monetisation service, which the game asks to preload but does not start.
class FuseSDKManager {
public:
    static FuseSDKManager& instance();

    void init(const std::string& appKey);

    // These three throw before `init`.
    void preloadAdForZoneID(const std::string& zoneId) const { service().preload(zoneId); }
    bool isAdAvailableForZoneID(const std::string& zoneId) const;
    void showAdForZoneID(const std::string& zoneId, const ZoneAdNetwork::ShowOptions& options) const {
        service().show(zoneId, options);
    }

    Signal<> adAvailable;
    Signal<> adNotAvailable;
    Signal<> adAvailabilityError;
    Signal<> adClosed;
    Signal<> rewardAdComplete;

private:
    ZoneAdNetwork& service() const;
    void onStatus(ZoneAdNetwork::Status status, int code) const;

    ZoneAdNetwork* _fuse = nullptr;
    Connection _onStatus;
};

}  // namespace ostrevan
