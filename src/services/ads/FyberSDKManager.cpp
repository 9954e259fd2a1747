/*
 * Runs rewarded videos and hands their outcomes on as signals. Reports take two paths: status
 * changes come through connections that `init` makes once, while the currency result has a
 * connection of its own that `showRewardedVideoAd` makes for each video and the first result ends.
 */
#include "services/ads/FyberSDKManager.h"

#include "platform/runtime/Log.h"

namespace ostrevan {

FyberSDKManager& FyberSDKManager::instance() {
    return singleton<FyberSDKManager>();
}

void FyberSDKManager::init(const std::string& appId, const std::string& securityToken, const std::string& userId) {
    // A second pass would connect the handlers again, and each status would then be emitted twice.
    if (_isInit) return;
    auto& network = native<CurrencyVideoNetwork>();
    network.start(appId, securityToken, userId);
    _connections +=
        network.statusChanged.connect([this](Status status, const std::string& message) { onStatus(status, message); });
    _connections +=
        network.exceptionRaised.connect([](const std::string& text) { logDebug("FyberSDKManager: {}", text); });
    network.enableVerboseLogging();
    _isInit = true;
}

void FyberSDKManager::showRewardedVideoAd() {
    auto& network = native<CurrencyVideoNetwork>();
    // Connected before the video is shown, so that even an immediate result finds its handler.
    _onCurrencyResult =
        network.currencyResult.connect([this](const CurrencyResult& result) { onCurrencyResult(result); });
    network.showVideo();
}

// The signal for the particular status comes first, then `statusChanged` for whichever it was.
// `Started` has no signal of its own, and the error message travels only with `statusChanged`.
void FyberSDKManager::onStatus(Status status, const std::string& message) const {
    switch (status) {
    case Status::Started: logDebug("FyberSDKManager: video started"); break;
    case Status::Finished: rewardedVideoComplete.emit(); break;
    case Status::Aborted: rewardedVideoAborted.emit(); break;
    case Status::Error:
        logDebug("FyberSDKManager: video error: {}", message);
        rewardedVideoError.emit();
        break;
    case Status::Available: rewardedVideoAvailable.emit(); break;
    case Status::Unavailable: rewardedVideoUnavailable.emit(); break;
    }
    statusChanged.emit(status, message);
}

void FyberSDKManager::onCurrencyResult(const CurrencyResult& result) {
    // Disconnecting comes before any signal: a listener below may show the next video, and the
    // connection made for that one must not be cut here.
    _onCurrencyResult.disconnect();
    if (const auto* paid = std::get_if<CurrencyVideoNetwork::Payment>(&result)) {
        logDebug("FyberSDKManager: {} ({}) changed by {}, transaction {}", paid->currencyName, paid->currencyId,
                 paid->deltaOfCoins, paid->transactionId);
        rewardedVideoComplete.emit();
    } else {
        // `std::get` throws `std::bad_variant_access` if the result holds neither a payment nor an
        // error.
        const auto& error = std::get<CurrencyVideoNetwork::PaymentError>(result);
        logDebug("FyberSDKManager: currency error: {} {} {}", error.message, error.type, error.code);
        currencyError.emit();
    }
    // Payments and errors both end here, so a listener to this signal has to look at which of them
    // it got.
    currencyResult.emit(result);
}

}  // namespace ostrevan
