#pragma once

#include "platform/native/AdNetworks.h"

namespace ostrevan {

/// The wrapper of the video service that confirms its own rewards. The game does not start it.
class FyberSDKManager {
public:
    using Status = CurrencyVideoNetwork::Status;
    using CurrencyResult = CurrencyVideoNetwork::CurrencyResult;

    static FyberSDKManager& instance();

    /// Only the first call counts.
    void init(const std::string& appId, const std::string& securityToken, const std::string& userId = {});
    bool isInit() const { return _isInit; }
    void requestRewardedVideoAds() const { native<CurrencyVideoNetwork>().requestVideo(); }
    void showRewardedVideoAd();

    /// When the video has run to its end, and again when the service has confirmed the reward.
    Signal<> rewardedVideoComplete;
    Signal<> rewardedVideoAborted;
    Signal<> rewardedVideoError;
    Signal<> rewardedVideoAvailable;
    Signal<> rewardedVideoUnavailable;
    /// The service could not confirm the reward.
    Signal<> currencyError;
    /// The service's own words, after the signals above.
    Signal<Status, const std::string&> statusChanged;
    Signal<const CurrencyResult&> currencyResult;

private:
    void onStatus(Status status, const std::string& message) const;
    void onCurrencyResult(const CurrencyResult& result);

    bool _isInit = false;
    Connection _onCurrencyResult;
    Connections _connections;
};

}  // namespace ostrevan
