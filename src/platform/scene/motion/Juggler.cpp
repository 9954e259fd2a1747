/*
 * Shares out time to a list of entries, each either an object to advance or a callback with a
 * countdown. Cancelling only marks an entry as no longer pending; the next advance takes it off
 * the list. That, and walking a copy of the list, lets entries add, remove or cancel others while
 * they run.
 */
#include "platform/scene/motion/Juggler.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ostrevan {
namespace {

/// After the device has slept, a refresh of every 50 ms would otherwise be made up for hours.
constexpr int MAX_CALLS_PER_ADVANCE = 10;

}  // namespace

class Juggler::Entry : public Cancellable {
public:
    virtual void advance(double seconds) = 0;
    virtual bool drives(const Animatable&) const { return false; }
};

class Juggler::Animation : public Entry {
public:
    // Without an `_owner` the object's lifetime is not watched, so it must outlive the handle or
    // be cancelled first.
    explicit Animation(Animatable& object) : _object(&object) {}
    explicit Animation(const std::shared_ptr<Animatable>& object) : _object(object.get()), _owner(object) {}

    void cancel() override { _object = nullptr; }
    bool isPending() const override { return _object && !(_owner && _owner->expired()); }
    bool drives(const Animatable& object) const override { return _object == &object && isPending(); }

    void advance(double seconds) override {
        // Holds a shared object for the length of the call, as it may drop its own last owner
        // meanwhile.
        const auto keptAlive = _owner ? _owner->lock() : nullptr;
        _object->advanceTime(seconds);
    }

private:
    Animatable* _object;
    std::optional<std::weak_ptr<Animatable>> _owner;
};

class Juggler::DelayedCall : public Entry {
public:
    DelayedCall(std::function<void()> callback, double interval, int repeatCount)
        : _callback(std::move(callback)), _interval(std::fmax(interval, 0)), _callsLeft(repeatCount) {}

    // The callback is moved out first, so its captures are destroyed when the entry already counts
    // as cancelled.
    void cancel() override { const auto dropped = std::exchange(_callback, nullptr); }
    bool isPending() const override { return _callback != nullptr; }

    void advance(double seconds) override {
        _waited += seconds;
        // With an interval of 0.05, an advance of 3600 seconds is cut to 0.5, which is ten calls.
        _waited = std::min(_waited, _interval * MAX_CALLS_PER_ADVANCE);
        while (isPending() && _waited + TIME_SLACK >= _interval) {
            // The remainder is carried over, so a repeated call does not drift with the frame
            // length.
            _waited -= _interval;
            // The copy keeps the function alive while it runs, even if the entry is cancelled
            // before or during the call.
            const auto callback = _callback;
            if (_callsLeft != FOREVER && --_callsLeft <= 0) cancel();
            callback();
            // An interval of zero uses up no waiting time, so an endless call would never leave
            // the loop; it runs once per advance instead.
            if (_interval <= TIME_SLACK) break;
        }
    }

private:
    std::function<void()> _callback;
    double _interval;
    int _callsLeft;
    double _waited = 0;
};

Juggler::~Juggler() {
    // Cancelling matters even though the list goes: an advance in progress still holds these
    // entries in its copy.
    for (const auto& entry : std::exchange(_entries, {}))
        entry->cancel();
}

void Juggler::add(const std::shared_ptr<Animatable>& object) {
    if (object && !contains(*object)) _entries.push_back(std::make_shared<Animation>(object));
}

ScheduledCall Juggler::attach(Animatable& object) {
    return ScheduledCall(_entries.emplace_back(std::make_shared<Animation>(object)));
}

void Juggler::remove(const Animatable& object) {
    for (const auto& entry : _entries)
        if (entry->drives(object)) entry->cancel();
}

bool Juggler::contains(const Animatable& object) const {
    return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->drives(object); });
}

ScheduledCall Juggler::delayCall(std::function<void()> callback, double seconds, int repeatCount) {
    return ScheduledCall(
        _entries.emplace_back(std::make_shared<DelayedCall>(std::move(callback), seconds, repeatCount)));
}

void Juggler::advanceTime(double seconds) {
    // A negative or NaN step counts as zero.
    seconds = std::fmax(seconds, 0);
    _elapsedTime += seconds;
    std::erase_if(_entries, [](const auto& entry) { return !entry->isPending(); });
    // After this loop starts, no member may be touched, because a callback may have destroyed the
    // juggler. The copy owns the entries, and the check skips those cancelled earlier in the same
    // pass.
    for (const auto& entry : std::vector(_entries))
        if (entry->isPending()) entry->advance(seconds);
}

}  // namespace ostrevan
