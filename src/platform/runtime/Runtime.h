#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/PlainRandom.h"
#include "platform/runtime/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrevan {

class HttpTransport;

/// The world outside one run of the game: its clocks, chance, network and data folder, the event loop on which
/// everything happens, and the scope in which its singletons live.
///
/// Nothing moves by itself. The window's loop calls `step` sixty times a second; a test calls it by hand.
class Runtime {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    struct Options {
        Device device = Device::Android;
        /// Where saves live.
        std::string dataDir;
        /// The device's own clocks when empty.
        std::shared_ptr<Clock> clock;
        /// The real network when empty.
        std::shared_ptr<HttpTransport> http;
        /// Of the plain random source; a fresh one each run when empty.
        std::optional<std::uint64_t> seed;
    };

    /// Becomes the current runtime.
    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws when there is none.
    static Runtime& current();
    static bool exists() { return _current != nullptr; }
    /// For a test that runs two games side by side.
    void makeCurrent() { _current = this; }

    Device device() const { return _options.device; }
    const std::string& dataDir() const { return _options.dataDir; }
    PlainRandom& random() { return _random; }
    HttpTransport& http() { return *_options.http; }

    // Time

    /// Whole milliseconds since start, counting on while the device sleeps.
    std::int64_t now() const { return static_cast<std::int64_t>(preciseNow()); }
    double preciseNow() const { return _options.clock->elapsed(); }
    /// The device's wall clock, in milliseconds since 1970.
    double wallClock() const { return _options.clock->wallClock(); }

    // The event loop

    /// Calls once, from the loop, when `delayMs` has passed. Calls due together run in the order they were made.
    ScheduledCall after(double delayMs, std::function<void()> callback);
    /// Calls every `periodMs`. Periods that a stall has missed are not made up.
    ScheduledCall every(double periodMs, std::function<void()> callback);
    /// Calls at the loop's next turn.
    ScheduledCall post(std::function<void()> callback) { return after(0, std::move(callback)); }

    /// Runs `handler` as one event: an exception ends it, is logged and goes no further, and what was given to
    /// `deferDestruction` is freed when the outermost event is over.
    void dispatch(const std::function<void()>& handler);
    /// Keeps `object` alive until the current event ends, so that code may go on after disposing its own screen.
    void deferDestruction(std::shared_ptr<void> object);

    /// One turn of the loop without a frame: replies that have arrived, then timers that are due.
    void poll();
    /// One turn of the loop with a frame: `poll`, then `animate`, then `enterFrame`.
    void step();

    /// Each frame, with the seconds since the frame before: the clock of tweens.
    Signal<double> animate;
    /// Each frame, after `animate`.
    Signal<> enterFrame;
    /// An exception has ended an event.
    Signal<const std::string&> errorRaised;

    // Singletons

    /// This runtime's one `T`, made on first use. They are destroyed with the runtime, the newest first.
    template <typename T>
    T& singleton() {
        static const std::size_t slot = nextSingletonSlot();
        if (slot >= _singletons.size() || !_singletons[slot]) adoptSingleton(slot, std::make_shared<T>());
        return *static_cast<T*>(_singletons[slot].get());
    }

private:
    class Timer;

    static std::size_t nextSingletonSlot();
    void adoptSingleton(std::size_t slot, std::shared_ptr<void> object);
    ScheduledCall startTimer(double delayMs, std::optional<double> periodMs, std::function<void()> callback);
    void runDueTimers();
    void report(const std::string& error);
    void freeDeferred();

    static inline Runtime* _current = nullptr;

    Options _options;
    PlainRandom _random;
    std::multimap<double, std::shared_ptr<Timer>> _timers;  // by the time at which each is due
    std::size_t _timerSweepAt = 0;
    double _lastFrame;
    int _eventDepth = 0;
    std::vector<std::shared_ptr<void>> _deferred;
    std::vector<std::shared_ptr<void>> _singletons;  // by slot
    std::vector<std::size_t> _singletonOrder;
};

/// The current runtime's one `T`: what every `instance()` answers with.
template <typename T>
T& singleton() {
    return Runtime::current().singleton<T>();
}

}  // namespace ostrevan
