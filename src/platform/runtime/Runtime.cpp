/*
 * Drives the game's event loop and owns its singletons. `step` is one frame: finished requests are
 * delivered, due timers fire, then `animate` and `enterFrame` go out. All of these run through
 * `dispatch`, which makes this runtime the current one, ends an exception there and frees deferred
 * objects after the outermost event. Destruction cancels the timers and takes down the singletons,
 * newest first.
 */
#include "platform/runtime/Runtime.h"

#include "platform/io/CurlTransport.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <stdexcept>

namespace ostrevan {
namespace {

/// Lets a call that is due after a whole number of frames fire on that frame despite rounding.
constexpr double TIMER_TOLERANCE_MS = 1e-4;

Runtime::Options withDefaults(Runtime::Options options) {
    if (!options.clock) options.clock = std::make_shared<SystemClock>();
    if (!options.http) options.http = std::make_shared<CurlTransport>();
    // Only a missing seed is drawn, so a given one makes `random()` repeat its sequence.
    if (!options.seed) options.seed = secureRandomBelow(UINT64_MAX);
    return options;
}

}  // namespace

// A timer is pending exactly as long as it holds its callback; cancelling just drops it, and the
// entry stays in `_timers` until it falls due or is swept out.
class Runtime::Timer final : public Cancellable {
public:
    Timer(std::optional<double> periodMs, std::function<void()> callback)
        : periodMs(periodMs), _callback(std::make_shared<std::function<void()>>(std::move(callback))) {}

    void cancel() override { _callback.reset(); }
    bool isPending() const override { return _callback != nullptr; }

    void fire() {
        // A one-shot gives its callback away and so is no longer pending while it runs. A
        // repeating timer shares it, so a cancel from inside leaves the running function alive
        // until it returns.
        const auto callback = periodMs ? _callback : std::move(_callback);
        (*callback)();
    }

    const std::optional<double> periodMs;

private:
    std::shared_ptr<std::function<void()>> _callback;  // shared, since it may cancel its own timer
};

Runtime::Runtime(Options options)
    : _options(withDefaults(std::move(options))), _random(*_options.seed), _lastFrame(preciseNow()) {
    makeCurrent();
}

Runtime::~Runtime() {
    // Destructors must find this runtime as the current one, so another that is current is set
    // aside and put back at the end.
    Runtime* const other = _current == this ? nullptr : _current;
    makeCurrent();
    // Whatever goes may reach for a singleton or defer something on its way out, hence the loop.
    while (!_deferred.empty() || !_timers.empty() || !_singletonOrder.empty()) {
        freeDeferred();
        // The map is swapped out first, because dropping a callback can run destructors that start
        // new timers.
        for (const auto& [due, timer] : std::exchange(_timers, {}))
            timer->cancel();
        // Starts over until nothing is deferred, so deferred objects go while the remaining
        // singletons still stand.
        if (!_deferred.empty() || _singletonOrder.empty()) continue;
        const std::size_t slot = _singletonOrder.back();
        _singletonOrder.pop_back();
        // The slot stays filled meanwhile: a singleton's own members may ask for it while they are destroyed.
        std::shared_ptr<void> dying = _singletons[slot];
        // This pointer holds the address but no ownership, so the reset below can destroy the
        // object while lookups still find it.
        _singletons[slot] = std::shared_ptr<void>(std::shared_ptr<void>(), dying.get());
        dying.reset();
        _singletons[slot].reset();
    }
    _current = other;
}

Runtime& Runtime::current() {
    if (!_current) throw std::logic_error("No runtime exists");
    return *_current;
}

ScheduledCall Runtime::after(double delayMs, std::function<void()> callback) {
    return startTimer(delayMs, std::nullopt, std::move(callback));
}

ScheduledCall Runtime::every(double periodMs, std::function<void()> callback) {
    // The floor of 1 ms applies to the repeats only: a period of 0 fires on the next turn of the
    // timers and then at least 1 ms apart.
    return startTimer(periodMs, periodMs > 1 ? periodMs : 1, std::move(callback));
}

ScheduledCall Runtime::startTimer(double delayMs, std::optional<double> periodMs, std::function<void()> callback) {
    // Cancelled timers are swept out only at this size. If 100 remain, the next sweep waits for
    // 264 entries, which keeps its cost small per timer started.
    if (_timers.size() >= _timerSweepAt) {
        std::erase_if(_timers, [](const auto& entry) { return !entry.second->isPending(); });
        _timerSweepAt = 2 * _timers.size() + 64;
    }
    auto timer = std::make_shared<Timer>(periodMs, std::move(callback));
    _timers.emplace(preciseNow() + (delayMs > 0 ? delayMs : 0), timer);
    return ScheduledCall(std::move(timer));
}

void Runtime::runDueTimers() {
    // Taken out first: a timer that one of these starts waits for the next turn.
    const double time = preciseNow();
    const auto end = _timers.upper_bound(time + TIMER_TOLERANCE_MS);
    const std::vector<std::pair<double, std::shared_ptr<Timer>>> due(_timers.begin(), end);
    _timers.erase(_timers.begin(), end);

    for (const auto& [dueAt, timer] : due) {
        // An earlier callback of this same batch may have cancelled it.
        if (!timer->isPending()) continue;
        // Counts from the due time, so a late frame does not shift the beat: due at 100 with a
        // period of 50, it is next due at 150 if the time is 120. If the time is 170, that moment
        // has passed, and 220 is taken instead of catching up with a burst of calls.
        if (const auto period = timer->periodMs)
            _timers.emplace(dueAt + *period > time ? dueAt + *period : time + *period, timer);
        dispatch([&timer = timer] { timer->fire(); });
    }
}

void Runtime::dispatch(const std::function<void()>& handler) {
    makeCurrent();
    ++_eventDepth;
    try {
        handler();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown exception");
    }
    // Events can nest, and an outer handler may still be using a deferred object, so only the
    // outermost frees. The depth drops afterwards, so that an event raised by a destructor counts
    // as nested and does not free in turn.
    if (_eventDepth == 1) freeDeferred();
    --_eventDepth;
}

void Runtime::report(const std::string& error) {
    logError("Runtime: an error ended the event: {}", error);
    errorRaised.emit(error);
}

void Runtime::deferDestruction(std::shared_ptr<void> object) {
    _deferred.push_back(std::move(object));
}

void Runtime::freeDeferred() {
    // Each batch is moved out before it is cleared, since its destructors may defer more; the loop
    // runs until none do.
    while (!_deferred.empty())
        std::exchange(_deferred, {}).clear();
}

void Runtime::poll() {
    for (const auto& deliver : http().poll())
        dispatch(deliver);
    runDueTimers();
}

void Runtime::step() {
    poll();
    const double time = preciseNow();
    // The time since the last step, in seconds: 16 ms gives 0.016. The first step counts from the
    // constructor.
    const double seconds = (time - std::exchange(_lastFrame, time)) / 1000;
    dispatch([&] { animate.emit(seconds); });
    dispatch([&] { enterFrame.emit(); });
}

std::size_t Runtime::nextSingletonSlot() {
    // Shared by all runtimes in the process, so a slot number means the same in each of them.
    static std::size_t slots = 0;
    return slots++;
}

void Runtime::adoptSingleton(std::size_t slot, std::shared_ptr<void> object) {
    // Slots may be adopted out of order: slot 5 grows a list of 2 to 6 and leaves empty pointers
    // between. The order of adoption is kept apart, for the destructor to walk backwards.
    _singletons.resize(std::max(_singletons.size(), slot + 1));
    _singletons[slot] = std::move(object);
    _singletonOrder.push_back(slot);
}

}  // namespace ostrevan
