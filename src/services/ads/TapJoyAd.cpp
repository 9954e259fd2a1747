/*
 * Carries one placement through request, showing and dismissal. The constructor makes the
 * placement and subscribes to its signals; `requestContent` and `showContent` only store callbacks
 * and pass the order on, and the signals run those callbacks later. A callback stays stored after
 * it has run, until the next call replaces it.
 */
#include "services/ads/TapJoyAd.h"

#include "platform/runtime/Log.h"
#include "services/ads/TapJoySDKManager.h"

#include <fmt/format.h>

namespace ostrevan {

namespace {

/// Through a copy, since the callback may destroy the ad that holds it.
void callCopyOf(const TapJoyAd::Callback& callback) {
    // Calling an empty `std::function` would throw, so an empty one is skipped. The copy lives
    // until the call has returned.
    if (const TapJoyAd::Callback copy = callback) copy();
}

}  // namespace

// The placement is made from `_name`, not from the parameter, which has been moved from by then;
// this relies on `_name` being declared first.
TapJoyAd::TapJoyAd(std::string placementName)
    : _name(std::move(placementName)), _placement(native<VideoNetwork>().makePlacement(_name)) {
    listenToRequest();
    listenToVideo();
}

// Both callbacks are replaced, even by empty ones, before anything is asked for, since the failure
// callback may run at once.
void TapJoyAd::requestContent(Callback onReady, Callback onFailure) {
    _contentReadyFunction = std::move(onReady);
    _requestFailureFunction = std::move(onFailure);
    if (TapJoySDKManager::instance().sdkEnabled())
        _placement->requestContent();
    else
        callCopyOf(_requestFailureFunction);
}

// Calling this without an argument clears a reward callback that was set earlier, so
// `setOnRewardFunction` has to come after it.
void TapJoyAd::showContent(Callback onReward) {
    setOnRewardFunction(std::move(onReward));
    _placement->showContent();
}

void TapJoyAd::listenToRequest() {
    _connections += _placement->requestSucceeded.connect(
        [this] { trace(fmt::format("request succeeded, content available: {}", isContentAvailable())); });
    _connections += _placement->requestFailed.connect([this](const std::string& error) {
        trace("request failed: " + error);
        // This stays the last step, as in the other handlers: the ad may be gone when the callback
        // returns, so `trace`, which reads `_name`, goes first.
        callCopyOf(_requestFailureFunction);
    });
    _connections += _placement->contentReady.connect([this] {
        trace("content ready");
        // The signal alone is not enough; the placement must also report content that can be
        // shown.
        if (isContentAvailable()) callCopyOf(_contentReadyFunction);
    });
}

void TapJoyAd::listenToVideo() {
    using Request = VideoPlacement::ActionRequest;
    _connections += _placement->contentShown.connect([this] { trace("content shown"); });
    _connections += _placement->contentDismissed.connect([this] {
        trace("content dismissed");
        callCopyOf(_onRewardFunction);
    });
    // The game pays by its own terms, so these two grant nothing.
    _connections += _placement->purchaseRequested.connect([this](const Request& request, const std::string& product) {
        trace(fmt::format("purchase request {} for {}", request.requestId, product));
        callCopyOf(request.complete);
    });
    _connections +=
        _placement->rewardRequested.connect([this](const Request& request, const std::string& item, int quantity) {
            // Request 7 for 5 of "gem" is logged as "reward request 7 for gem x 5" and then
            // completed.
            trace(fmt::format("reward request {} for {} x {}", request.requestId, item, quantity));
            callCopyOf(request.complete);
        });
}

void TapJoyAd::trace(std::string_view what) const {
    logDebug("TapJoyAd: {}: {}", _name, what);
}

}  // namespace ostrevan
