/*
 * Plays a rewarded video network with an animated clip in place of a video. A placement goes
 * through fixed steps: a request makes content available, a timer makes it ready, and showing it
 * uses it up and puts the clip on the `SystemScreen`. The clip counts its own playing time and
 * closes the screen at the end, which leads to `contentDismissed`. How requests and connections
 * turn out is set on the `LocalVideoNetwork`.
 */
#include "platform/native/local/LocalVideoNetwork.h"

#include "platform/native/local/SystemScreen.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/motion/Tween.h"
#include "platform/scene/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ostrevan {

namespace {

/// Treasure leaps out of the chest, one piece after the other, to either side in turn.
void throwTreasure(const Sprite& treasure) {
    // The delays spread the pieces evenly over one flight: seven of them start 0.2 seconds apart.
    // With no pieces the loop, and its division by the count, is not entered.
    constexpr double FLIGHT_SECONDS = 1.4;
    const int count = treasure.numChildren();
    for (int i = 0; i < count; ++i) {
        const double side = i % 2 == 0 ? 1 : -1;
        // The first four pieces reach 110, -163, 216 and -269. Heights repeat after three pieces
        // and reaches after four, so a path comes back only after twelve.
        const double reach = side * (110 + 53 * (i % 4));
        const double height = 170 + 45 * (i % 3);
        tween(treasure.childAt(i), FLIGHT_SECONDS,
              {.x = fromTo(0, reach),
               .y = through(-height, 150),
               .rotation = fromTo(0, side * 2),
               .alpha = through(1.2, 0),
               .ease = Ease::Linear,
               .delay = FLIGHT_SECONDS * i / count,
               .repeat = TweenSpec::FOREVER});
    }
}

/// It counts frames, not the clock, so that it stands still while the window is minimised.
ClipPtr makeVideo() {
    constexpr double LENGTH = LocalVideoNetwork::VIDEO_SECONDS;
    // A single frame counts for one second at most, so a long stall cannot skip the rest of the
    // video.
    constexpr double LONGEST_FRAME = 1;

    const ClipPtr video = Layout::create("RewardVideo");
    tween(video->child("rays"), 14, {.rotation = std::numbers::pi, .ease = Ease::Linear, .repeat = TweenSpec::FOREVER});
    tween(video->child("chest"), 0.35, {.scaleX = 2.1, .scaleY = 1.88, .repeat = TweenSpec::FOREVER, .yoyo = true});
    throwTreasure(*video->child<Sprite>("treasure"));

    auto advance = [countdown = video->child<TextField>("countdown"), progress = video->child("progress"),
                    played = 0.0](double seconds) mutable {
        played += std::fmin(seconds, LONGEST_FRAME);
        // Rounded up, so 2.3 seconds left read as 3, and 0 appears only at the very end.
        countdown->setText(std::to_string(static_cast<int>(std::ceil(LENGTH - played))));
        progress->setScaleX(played / LENGTH);
        if (played >= LENGTH) SystemScreen::instance().close();
    };
    // Sets the text and the bar before the first frame. It has to stand before the next line,
    // which moves the function away.
    advance(0);
    video->keep(Runtime::current().animate.connect(std::move(advance)));
    return video;
}

class LocalPlacement : public VideoPlacement {
public:
    explicit LocalPlacement(const LocalVideoNetwork& network) : _network(network) {}

    void requestContent() override {
        using enum LocalVideoNetwork::Answer;
        // An answer that is neither of these two leaves the request without a reply.
        if (_network.answer == Failure) _outbox.raise(requestFailed, std::string("no video"));
        if (_network.answer == Video) _outbox.post([this] { startLoading(); });
    }

    void showContent() override {
        // Ready content is good for one show. A call without it does nothing, and the next show
        // needs a new request.
        if (!std::exchange(_isReady, false)) return;
        _isAvailable = false;
        // The placement may be destroyed while its video is still up. The screen's callback
        // therefore holds only this shared signal and no pointer to the placement, whose own side
        // of the link is `_onClosed`.
        const auto closed = std::make_shared<Signal<>>();
        _onClosed = closed->connect([this] { _outbox.raise(contentDismissed); });
        SystemScreen::instance().show(makeVideo(), [closed] { closed->emit(); });
        _outbox.raise(contentShown);
    }

    bool isContentAvailable() const override { return _isAvailable; }
    bool isContentReady() const override { return _isReady; }

private:
    // Available comes at once and ready only after `loadingMs`. Each flag is set before its
    // signal, so a listener of `contentReady` can call `showContent` straight away.
    void startLoading() {
        _isAvailable = true;
        _loading = Runtime::current().after(_network.loadingMs, [this] {
            _isReady = true;
            contentReady.emit();
        });
        requestSucceeded.emit();
    }

    // Read at each request, so a changed answer or loading time also reaches placements made
    // earlier. The network must outlive them.
    const LocalVideoNetwork& _network;
    bool _isAvailable = false;
    bool _isReady = false;
    Connection _onClosed;
    ScheduledCall _loading;
    Outbox _outbox;
};

}  // namespace

VideoNetwork& VideoNetwork::standIn() {
    return singleton<LocalVideoNetwork>();
}

void LocalVideoNetwork::connect(const std::string& /*sdkKey*/) {
    // `acceptsConnections` is read when the posted call runs and not when `connect` is called.
    _outbox.post([this] { (acceptsConnections ? connectSucceeded : connectFailed).emit(); });
}

std::unique_ptr<VideoPlacement> LocalVideoNetwork::makePlacement(const std::string& /*name*/) {
    return std::make_unique<LocalPlacement>(*this);
}

}  // namespace ostrevan
