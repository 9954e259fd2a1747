#pragma once

#include "platform/native/Native.h"

#include <string>

namespace ostrevan {

/// One named place for a video. Dropping it silences it.
class VideoPlacement {
public:
    /// Something that the video asks of the game. It waits until `complete` is called.
    struct ActionRequest {
        std::string requestId;
        std::function<void()> complete;
    };

    virtual ~VideoPlacement() = default;

    virtual void requestContent() = 0;
    virtual void showContent() = 0;
    /// There is a video for this place, though it may still be loading.
    virtual bool isContentAvailable() const = 0;
    virtual bool isContentReady() const = 0;

    Signal<> requestSucceeded;
    Signal<const std::string&> requestFailed;
    Signal<> contentReady;
    Signal<> contentShown;
    /// Whether or not it ran to its end.
    Signal<> contentDismissed;
    /// With the product's id.
    Signal<const ActionRequest&, const std::string&> purchaseRequested;
    /// With the item's id and a quantity.
    Signal<const ActionRequest&, const std::string&, int> rewardRequested;
};

/// The service that plays rewarded videos.
class VideoNetwork {
public:
    static VideoNetwork& standIn();
    virtual ~VideoNetwork() = default;

    virtual void connect(const std::string& sdkKey) = 0;
    virtual void setDebugEnabled(bool enabled) = 0;
    virtual std::unique_ptr<VideoPlacement> makePlacement(const std::string& name) = 0;

    Signal<> connectSucceeded;
    Signal<> connectFailed;
};

}  // namespace ostrevan
