#pragma once

#include "platform/native/RewardedVideo.h"

namespace ostrevan {

/// One rewarded video, from the request to its dismissal. Once dropped it calls nothing, and it may be dropped from
/// its own callbacks.
class TapJoyAd {
public:
    using Callback = std::function<void()>;

    /// The placement through which every ad of the game plays.
    static constexpr const char* VIDEO_REWARD = "Video Reward";

    explicit TapJoyAd(std::string placementName);
    TapJoyAd(const TapJoyAd&) = delete;
    TapJoyAd& operator=(const TapJoyAd&) = delete;

    /// Without a connection to the service `onFailure` runs before this returns.
    void requestContent(Callback onReady = {}, Callback onFailure = {});
    /// `onReward` runs when the video is dismissed, however early.
    void showContent(Callback onReward = {});
    void setOnRewardFunction(Callback onReward) { _onRewardFunction = std::move(onReward); }

    bool isContentReady() const { return _placement->isContentReady(); }
    bool isContentAvailable() const { return _placement->isContentAvailable(); }

private:
    void listenToRequest();
    void listenToVideo();
    void trace(std::string_view what) const;

    std::string _name;
    std::unique_ptr<VideoPlacement> _placement;
    Callback _contentReadyFunction;
    Callback _requestFailureFunction;
    Callback _onRewardFunction;
    Connections _connections;
};

}  // namespace ostrevan
