/*
 * Moves node properties along eased ways, one frame at a time. A request becomes a set of tracks
 * inside a `RunningTween`, which the single `TweenClock` owns and advances with the runtime's
 * frame signal, while callers only hold a handle. Start values are filled in when a tween begins,
 * and at that moment it takes its properties from the node's other tweens. A throw is the same
 * machinery with durations and bends computed from a velocity. Cancelling only marks a tween; the
 * clock removes it at the end of a frame.
 */
#include "platform/scene/motion/Tween.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/motion/Animatable.h"

#include <cmath>

namespace ostrevan {
namespace {

struct Property {
    double (Node::*get)() const;
    void (Node::*set)(double);
};

// Tracks are matched by the address of these constants, so each property must have just one.
constexpr Property X{&Node::x, &Node::setX};
constexpr Property Y{&Node::y, &Node::setY};
constexpr Property SCALE_X{&Node::scaleX, &Node::setScaleX};
constexpr Property SCALE_Y{&Node::scaleY, &Node::setScaleY};
constexpr Property ROTATION{&Node::rotation, &Node::setRotation};
constexpr Property ALPHA{&Node::alpha, &Node::setAlpha};

/// One property on its way. The two axes of a throw take different times.
struct Track {
    const Property* property;
    TweenValue way;
    double seconds;

    // Needs `from`, which `begin` fills in, unless progress is 1. With `via` the way is a
    // parabola: from 0 to 10 via 8 the bulge is 8 - 5 = 3, so halfway gives 5 + 4 * 0.25 * 3 = 8.
    // The bend vanishes at both ends.
    double valueAt(double progress) const {
        if (progress == 1) return *way.to;
        const double straight = std::lerp(*way.from, *way.to, progress);
        if (!way.via) return straight;
        const double bulge = *way.via - (*way.from + *way.to) / 2;
        return straight + 4 * progress * (1 - progress) * bulge;
    }
};

}  // namespace

class RunningTween : public Cancellable {
public:
    /// Takes only the timing from `spec`.
    RunningTween(const NodePtr& node, std::vector<Track> tracks, double seconds, const TweenSpec& spec,
                 TweenCallbacks callbacks)
        : _node(node), _target(node.get()), _tracks(std::move(tracks)), _callbacks(std::move(callbacks)),
          _seconds(seconds), _time(-spec.delay), _ease(spec.ease), _repeat(spec.repeat), _yoyo(spec.yoyo) {}

    void cancel() override {
        _target = nullptr;
        // The callbacks are destroyed only after the tween has stopped being pending, in case
        // their captures reach back to it.
        const auto dropped = std::exchange(_callbacks, {});
    }

    bool isPending() const override {
        const NodePtr node = _node.lock();
        return _target && node && !node->isDisposed();
    }

    bool moves(const Node* node) const { return _target == node && isPending(); }
    void setPaused(bool paused) { _isPaused = paused; }

    /// Sets what must not wait for the next frame.
    void prepare(Node& node) {
        // A start value from `fromTo` shows at once, even if a delay follows.
        for (const Track& track : _tracks)
            if (track.way.from) (node.*track.property->set)(*track.way.from);
        if (_seconds > 0 || _time < 0) return;
        begin(node, true);
        moveTo(node, 0);
        // The values are set, but the tween stays pending without tracks so that its callbacks
        // come in the next frame.
        _tracks.clear();
    }

    void advance(double seconds) {
        if (_isPaused || !isPending()) return;
        _time += seconds;
        if (_time < 0) return;
        const NodePtr node = _node.lock();
        // Beginning only now, after the delay, reads the values the node has at this moment.
        if (!_hasBegun) begin(*node, false);

        // The end lies after all runs: 0.5 seconds with one repeat end at 1.0.
        const bool isOver = _repeat != TweenSpec::FOREVER && _time + TIME_SLACK >= _seconds * (_repeat + 1);
        // At the end, the run is pinned to the last one and its time to the full length, so a long
        // frame cannot carry the node past its goal. A run without length has no number to divide
        // by and counts as the first.
        const double run = isOver ? _repeat : _seconds > 0 ? std::floor(_time / _seconds) : 0;
        const double time = isOver ? _seconds : _time - run * _seconds;
        // Odd runs go backwards with `yoyo`: at 0.7 of 0.5-second runs, run 1 is 0.2 in, so the
        // node stands where it was at 0.3. With one repeat it therefore ends at its start.
        moveTo(*node, _yoyo && std::fmod(run, 2) == 1 ? _seconds - time : time);

        call(_callbacks.onUpdate);
        // `onUpdate` may have cancelled the tween, and then `onComplete` must not come.
        if (!isOver || !isPending()) return;
        const auto onComplete = _callbacks.onComplete;
        // Cancelled before the last callback, so that this tween no longer counts as running there
        // and a new one can be started on the node.
        cancel();
        call(onComplete);
    }

private:
    /// Each callback is an event of its own, so that one that throws does not hold up the other tweens.
    static void call(std::function<void()> callback) {
        // The parameter is a copy, so a callback that cancels its own tween does not destroy the
        // function being run.
        if (callback) Runtime::current().dispatch(callback);
    }

    /// An instant tween is ahead of its turn, so it also overrules those that would have begun in the next frame.
    void begin(const Node& node, bool isInstant);

    void moveTo(Node& node, double time) const {
        // A track shorter than the tween gets a share above 1, which `eased` holds at 1, so it
        // rests at its end while the others go on. A track without time is at its end from the
        // start.
        for (const Track& track : _tracks)
            (node.*track.property->set)(track.valueAt(eased(_ease, track.seconds > 0 ? time / track.seconds : 1)));
    }

    void giveUp(const std::vector<Track>& taken) {
        const auto lost = std::erase_if(_tracks, [&](const Track& own) {
            return std::ranges::find(taken, own.property, &Track::property) != taken.end();
        });
        // Only a tween that loses its last track here is ended. One that had none already, such as
        // an instant tween waiting for its callbacks, is left to finish.
        if (lost > 0 && _tracks.empty()) cancel();
    }

    std::weak_ptr<Node> _node;
    const Node* _target;  // only compared; null once the tween has ended
    std::vector<Track> _tracks;
    TweenCallbacks _callbacks;
    double _seconds;
    double _time;  // negative during the delay
    Ease _ease;
    int _repeat;
    bool _yoyo;
    bool _hasBegun = false;
    bool _isPaused = false;
};

namespace {

using TweenList = std::vector<std::shared_ptr<RunningTween>>;

class TweenClock {
public:
    TweenClock() : _eachFrame(Runtime::current().animate.connect([this](double seconds) { advance(seconds); })) {}
    ~TweenClock() {
        for (const auto& running : std::exchange(_tweens, {}))
            running->cancel();
    }

    Tween start(const NodePtr& node, std::shared_ptr<RunningTween> running) {
        // Also catches a null or disposed node, so the node can be dereferenced below; the caller
        // gets an empty handle.
        if (!running->isPending()) return {};
        _tweens.push_back(running);
        running->prepare(*node);
        return Tween(running);
    }

    // Returns owning copies, so callers can cancel tweens while they go through the result.
    TweenList tweensOf(const Node* node) const {
        TweenList found;
        std::ranges::copy_if(_tweens, std::back_inserter(found),
                             [node](const auto& each) { return each->moves(node); });
        return found;
    }

private:
    void advance(double seconds) {
        // The copy also outlives the erasing, so no callback's captures are destroyed while the list changes.
        const TweenList tweens = _tweens;
        // Tweens started by a callback are not in the copy and first move in the next frame.
        for (const auto& running : tweens)
            running->advance(seconds);
        std::erase_if(_tweens, [](const auto& running) { return !running->isPending(); });
    }

    TweenList _tweens;
    Connection _eachFrame;
};

/// The glide leaves at the axis's velocity; the bend that makes it end on a bound instead is the overshoot.
Track throwTrack(const Property& property, double start, const ThrowAxis& axis, const ThrowSpec& spec) {
    constexpr double INSTANT = 1e-4;
    // The slope of the ease at its start, measured over a tiny step; about 6.94 for `ExpoOut`. It
    // is held at 1 or more, since a slow start would make the reach below enormous.
    const double startSlope = std::max(eased(spec.ease, INSTANT) / INSTANT, 1.0);
    // A glide of this reach times its duration starts at the wanted velocity: 600 units a second
    // give about 86.5 per second of duration.
    const double reachPerSecond = axis.velocity / startSlope;
    const auto limited = [&](double seconds) {
        return std::min(std::max(seconds, spec.minDuration), spec.maxDuration);
    };

    double seconds = limited(std::abs(axis.velocity) / spec.resistance);
    const double freeEnd = start + reachPerSecond * seconds;
    // Should `min` lie above `max`, `max` wins.
    const double end = std::min(std::max(freeEnd, axis.min), axis.max);
    if (end != freeEnd) {
        // The duration at which a free glide would end on the bound. It is negative if the node
        // starts outside and moves away; `limited` then lifts it to the minimum.
        const double secondsToBound = axis.velocity != 0 ? (end - start) / reachPerSecond : 0;
        seconds = limited(limited(std::min(secondsToBound, seconds)) + spec.overshootTolerance);
    }
    // Chosen so that the start slope of the parabola in `valueAt` equals the free reach, which
    // keeps the initial velocity. From 0 to a bound of 100 at velocity 600, the duration is 1.156
    // + 0.2 seconds and the free reach 117.3, so halfway is 54.3 instead of 50. Without a bound in
    // the way the bend is zero.
    const double halfway = start + (reachPerSecond * seconds + end - start) / 4;
    return {&property, through(halfway, end), seconds};
}

}  // namespace

void RunningTween::begin(const Node& node, bool isInstant) {
    for (Track& track : _tracks)
        if (!track.way.from) track.way.from = (node.*track.property->get)();
    for (const auto& other : singleton<TweenClock>().tweensOf(&node))
        if (other.get() != this && (other->_hasBegun || (isInstant && other->_time >= 0))) other->giveUp(_tracks);
    _hasBegun = true;
}

TweenValue fromTo(double start, double end) {
    TweenValue way(end);
    way.from = start;
    return way;
}

TweenValue through(double halfway, double end) {
    TweenValue way(end);
    way.via = halfway;
    return way;
}

Tween::Tween(const std::shared_ptr<RunningTween>& running) : ScheduledCall(running), _running(running) {}

void Tween::setPaused(bool paused) {
    if (const auto running = _running.lock()) running->setPaused(paused);
}

void tween(const NodePtr& node, double seconds, const TweenSpec& spec) {
    // Without `release` the returned handle would stop the tween on the spot.
    tween(node, seconds, spec, TweenCallbacks{}).release();
}

Tween tween(const NodePtr& node, double seconds, const TweenSpec& spec, std::function<void()> onComplete) {
    return tween(node, seconds, spec, TweenCallbacks{.onComplete = std::move(onComplete)});
}

Tween tween(const NodePtr& node, double seconds, const TweenSpec& spec, TweenCallbacks callbacks) {
    seconds = std::fmax(seconds, 0);
    std::vector<Track> tracks;
    const auto add = [&](const Property& property, const TweenValue& way) {
        if (way.to) tracks.push_back({&property, way, seconds});
    };
    add(X, spec.x);
    add(Y, spec.y);
    // A single axis overrides `scale` for that axis only: a scale of 2 with a `scaleX` of 1 leaves
    // 2 for the height.
    add(SCALE_X, spec.scaleX.to ? spec.scaleX : spec.scale);
    add(SCALE_Y, spec.scaleY.to ? spec.scaleY : spec.scale);
    add(ROTATION, spec.rotation);
    add(ALPHA, spec.alpha);
    return singleton<TweenClock>().start(
        node, std::make_shared<RunningTween>(node, std::move(tracks), seconds, spec, std::move(callbacks)));
}

void killTweensOf(const NodePtr& node) {
    // Destructors call this, and they may run after the runtime has gone.
    if (!Runtime::exists()) return;
    for (const auto& running : singleton<TweenClock>().tweensOf(node.get()))
        running->cancel();
}

bool isTweening(const NodePtr& node) {
    // Also true during a delay or a pause, and for an instant tween until its callbacks have run.
    return !singleton<TweenClock>().tweensOf(node.get()).empty();
}

Tween throwTween(const NodePtr& node, const ThrowSpec& spec, TweenCallbacks callbacks) {
    // The node is read straight away, so unlike in `tween` it must not be null.
    const Track across = throwTrack(X, node->x(), spec.x, spec);
    const Track down = throwTrack(Y, node->y(), spec.y, spec);
    return singleton<TweenClock>().start(
        node, std::make_shared<RunningTween>(node, std::vector{across, down}, std::max(across.seconds, down.seconds),
                                             TweenSpec{.ease = spec.ease}, std::move(callbacks)));
}

}  // namespace ostrevan
