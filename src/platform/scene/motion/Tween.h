#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/motion/Ease.h"

#include <functional>

// Tweens move a node's properties on the runtime's own frame clock, which runs whether or not the game is paused:
//
//     tween(panel, 0.25, {.y = restingY, .ease = Ease::CubicOut});
//     tween(button, 0.35, {.scale = through(1.12, 1)});
//     _flight = tween(coin, 1.2, {.x = through(bend.x, 68), .y = through(bend.y, 35)}, [this] { arrive(); });
//
// A tween does not keep its node alive, and ends silently when the node is disposed or freed. It reads its start
// values in its first frame after the delay, and then takes its properties away from the node's other running
// tweens; one that is left without any ends silently too. A tween without time or delay sets its values at once.

namespace ostrevan {

/// The way of one property. A plain number is a way from wherever the property is to that number.
struct TweenValue {
    TweenValue() = default;
    TweenValue(double end) : to(end) {}

    std::optional<double> to;  ///< unset: the property is left alone
    std::optional<double> from;
    std::optional<double> via;
};

/// Jumps to `start` at once, also when the tween is delayed.
TweenValue fromTo(double start, double end);
/// A curve that passes `halfway` when half the way is done. Given to both `x` and `y`, it is an arc through a point.
TweenValue through(double halfway, double end);

struct TweenSpec {
    static constexpr int FOREVER = -1;

    TweenValue x;
    TweenValue y;
    TweenValue scale;  ///< both axes
    TweenValue scaleX;
    TweenValue scaleY;
    TweenValue rotation;
    TweenValue alpha;
    Ease ease = Ease::QuadOut;
    double delay = 0;
    int repeat = 0;     ///< runs after the first
    bool yoyo = false;  ///< every second run goes backwards
};

struct TweenCallbacks {
    std::function<void()> onUpdate;  ///< each frame after the node has moved, the last one too
    std::function<void()> onComplete;
};

class RunningTween;

/// Owns a tween, which stops where it is when this goes. It fits wherever a `ScheduledCall` does, so
/// `node->keep(tween(...))` and `_connections += tween(...)` work.
class [[nodiscard]] Tween : public ScheduledCall {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<RunningTween>& running);

    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

private:
    void setPaused(bool paused);

    std::weak_ptr<RunningTween> _running;
};

/// A tween that needs no owner.
void tween(const NodePtr& node, double seconds, const TweenSpec& spec);
/// Callbacks never come before the next frame.
Tween tween(const NodePtr& node, double seconds, const TweenSpec& spec, std::function<void()> onComplete);
Tween tween(const NodePtr& node, double seconds, const TweenSpec& spec, TweenCallbacks callbacks);

/// Stops all tweens of the node where they are, the delayed ones too, without their callbacks.
void killTweensOf(const NodePtr& node);
bool isTweening(const NodePtr& node);

struct ThrowAxis {
    double velocity = 0;  ///< units a second
    double min = 0;       ///< of the resting place
    double max = 0;
};

struct ThrowSpec {
    ThrowAxis x;
    ThrowAxis y;
    double resistance = 300;  ///< the velocity lost each second, which sets the length of a free glide
    double minDuration = 0.1;
    double maxDuration = 10;
    double overshootTolerance = 0.2;  ///< the seconds that may be spent passing a bound and coming back to it
    Ease ease = Ease::ExpoOut;
};

/// Lets a node glide on with its velocity and come to rest within its bounds, exactly on one if it would pass it.
Tween throwTween(const NodePtr& node, const ThrowSpec& spec, TweenCallbacks callbacks = {});

}  // namespace ostrevan
