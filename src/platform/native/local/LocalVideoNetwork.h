#pragma once

#include "platform/native/RewardedVideo.h"
#include "platform/native/local/Outbox.h"

namespace ostrevan {

/// Its one video is a short animation of our own. Tests reach it as `singleton<LocalVideoNetwork>()`.
class LocalVideoNetwork : public VideoNetwork {
public:
    static constexpr double VIDEO_SECONDS = 5;

    /// What a request for content comes to.
    enum class Answer { Video, Failure, Silence };

    bool acceptsConnections = true;
    Answer answer = Answer::Video;
    /// Between the news that there is a video and its being ready.
    double loadingMs = 300;

    void connect(const std::string& sdkKey) override;
    void setDebugEnabled(bool) override {}
    std::unique_ptr<VideoPlacement> makePlacement(const std::string& name) override;

private:
    Outbox _outbox;
};

}  // namespace ostrevan
