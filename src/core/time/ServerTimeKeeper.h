#pragma once

#include <functional>
#include <string>

namespace ostrevan {

/// The game clock, in milliseconds since 1970. It is set once and then runs on the runtime's counter, so changing
/// the device's clock does not move it.
class ServerTimeKeeper {
public:
    using Callback = std::function<void()>;

    static constexpr double DAY_MS = 86'400'000;

    /// Sets the clock: at once from the device's clock if asked to, or from a known time stamp above 0, and otherwise
    /// from the reply of `endpoint`. A failure calls `onError` instead of `onReady`, and so do three seconds of
    /// silence while there is no clock yet. A call abandons the request of an earlier one.
    static void synchronize(Callback onReady, const std::string& endpoint, double knownTimestamp = 0,
                            bool useDeviceClock = false, Callback onError = nullptr);
    static bool isInitialized();
    /// Throws until the clock has been set.
    static ServerTimeKeeper& instance();
    /// Sets the clock anew when it is more than ten minutes away from `serverTimestamp`.
    static void checkAndUpdate(double serverTimestamp);

    explicit ServerTimeKeeper(double timestamp);

    double timestamp() const;
    /// The runtime's counter minus the game clock.
    double serverOffset() const { return _serverOffset; }
    /// Skips ahead.
    void wait(double milliseconds) { _serverOffset -= milliseconds; }

    /// Midnight UTC of the day that `time` falls in.
    static double startOfDay(double time);
    double yesterdayStartTimestamp() const { return startOfDay(timestamp() - DAY_MS); }
    double todayStartTimestamp() const { return startOfDay(timestamp()); }
    double tomorrowStartTimestamp() const { return startOfDay(timestamp() + DAY_MS); }

    /// The UTC day as "2015-3-7"; "NaN-NaN-NaN" for a time that is on no calendar.
    static std::string Ymd(double time);
    std::string yesterdayYmd() const { return Ymd(timestamp() - DAY_MS); }
    std::string todayYmd() const { return Ymd(timestamp()); }
    std::string tomorrowYmd() const { return Ymd(timestamp() + DAY_MS); }

    bool isYesterday(double time) const { return startOfDay(time) == yesterdayStartTimestamp(); }
    bool isToday(double time) const { return startOfDay(time) == todayStartTimestamp(); }
    bool isTomorrow(double time) const { return startOfDay(time) == tomorrowStartTimestamp(); }

private:
    double _serverOffset;
};

/// Now, on the game clock.
inline double serverTime() {
    return ServerTimeKeeper::instance().timestamp();
}

}  // namespace ostrevan
