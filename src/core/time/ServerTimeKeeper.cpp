/*
 * Keeps the game clock as an offset from the runtime's counter. `synchronize` either sets it at
 * once or has the `Synchronizer` load a time stamp, in which case a reply, a failure or a timeout
 * ends the request. The clock and its pending request live in one shared `Synchronizer`, and
 * `instance` throws until the clock exists, so code that needs the time must wait for `onReady` or
 * check `isInitialized`.
 */
#include "core/time/ServerTimeKeeper.h"

#include "core/GameError.h"
#include "core/net/DataLoader.h"
#include "platform/io/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Runtime.h"

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr double REQUEST_TIMEOUT_MS = 3000;
constexpr double MAX_DRIFT_MS = 600'000;
/// About 27,000 years, which the calendar's types still hold.
constexpr double MAX_CALENDAR_DAYS = 10'000'000;

bool isUsable(double timestamp) {
    // NaN fails the first comparison and infinity the second.
    return timestamp > 0 && std::isfinite(timestamp);
}

/// The clock, and the request that is to set it.
class Synchronizer {
public:
    std::optional<ServerTimeKeeper> clock;

    void request(const std::string& endpoint, ServerTimeKeeper::Callback onReady, ServerTimeKeeper::Callback onError) {
        _onReady = std::move(onReady);
        _onError = std::move(onError);
        // If a clock already exists, a timeout drops the request and calls neither callback; the
        // old clock simply runs on.
        _timeout = Runtime::current().after(REQUEST_TIMEOUT_MS, [this] { clock ? abandon() : finish(_onError); });
        _loader.emplace().load(
            endpoint, [this] { readReply(); }, [this](const std::string&) { fail(); }, {{"rnd", "0"}});
    }

    void abandon() {
        _timeout.cancel();
        _loader.reset();
    }

private:
    void readReply() {
        const Json reply = parseJsonOrNull(_loader->data());
        if (reply.is_null()) logDebug("ServerTimeKeeper json parse error");
        const Json& value = member(reply, "timestamp");
        const double timestamp = asNumber(value);
        // A boolean is refused whatever number `asNumber` makes of it.
        if (value.is_boolean() || !isUsable(timestamp)) return fail();

        logDebug("LOADED TIMESTAMP: {}", numberToText(timestamp));
        clock.emplace(timestamp);
        finish(_onReady);
    }

    void fail() {
        // The data must be read before `finish`, which destroys the loader.
        logDebug("ERROR WITH SERVER TIMESTAMP - {}", _loader->data());
        finish(_onError);
    }

    // The callback is taken by value, so it stays intact even if it calls `synchronize` and
    // thereby replaces the stored callbacks.
    void finish(ServerTimeKeeper::Callback callback) {
        abandon();
        if (callback) callback();
    }

    ServerTimeKeeper::Callback _onReady;
    ServerTimeKeeper::Callback _onError;
    std::optional<DataLoader> _loader;
    ScheduledCall _timeout;
};

double runtimeCounter() {
    return static_cast<double>(Runtime::current().now());
}

}  // namespace

void ServerTimeKeeper::synchronize(Callback onReady, const std::string& endpoint, double knownTimestamp,
                                   bool useDeviceClock, Callback onError) {
    Synchronizer& synchronizer = singleton<Synchronizer>();
    // Without this, a late reply to an earlier request could overwrite the clock that is set
    // below.
    synchronizer.abandon();

    // The device's clock is the last resort, so even one that was set to before 1970 must do.
    if (useDeviceClock) knownTimestamp = std::max(Runtime::current().wallClock(), 1.0);
    if (!isUsable(knownTimestamp)) return synchronizer.request(endpoint, std::move(onReady), std::move(onError));

    synchronizer.clock.emplace(knownTimestamp);
    if (onReady) onReady();
}

bool ServerTimeKeeper::isInitialized() {
    return singleton<Synchronizer>().clock.has_value();
}

ServerTimeKeeper& ServerTimeKeeper::instance() {
    std::optional<ServerTimeKeeper>& clock = singleton<Synchronizer>().clock;
    if (!clock) throw GameError("ServerTimeKeeper has not been synchronized to the server");
    return *clock;
}

void ServerTimeKeeper::checkAndUpdate(double serverTimestamp) {
    ServerTimeKeeper& clock = instance();
    // A drift of exactly 600,000 ms is still accepted. Without a clock, the `instance` call above
    // throws even for an unusable time stamp.
    if (!isUsable(serverTimestamp) || std::fabs(clock.timestamp() - serverTimestamp) <= MAX_DRIFT_MS) return;
    logDebug("Server time is offset too far. Updating locally");
    clock = ServerTimeKeeper(serverTimestamp);
}

// With the counter at 5,000 and a time stamp of 1,000,000 the offset is -995,000; when the counter
// reaches 7,000, `timestamp` gives 1,002,000.
ServerTimeKeeper::ServerTimeKeeper(double timestamp) : _serverOffset(runtimeCounter() - timestamp) {}

double ServerTimeKeeper::timestamp() const {
    return runtimeCounter() - _serverOffset;
}

double ServerTimeKeeper::startOfDay(double time) {
    // Rounding down also holds before 1970: 90,000,000 gives 86,400,000, and -1 gives -86,400,000.
    return std::floor(time / DAY_MS) * DAY_MS;
}

std::string ServerTimeKeeper::Ymd(double time) {
    const double days = std::floor(time / DAY_MS);
    // Written as a negated comparison so that NaN is caught too, before the cast to `int`.
    if (!(std::fabs(days) <= MAX_CALENDAR_DAYS)) return "NaN-NaN-NaN";

    const std::chrono::year_month_day day{std::chrono::sys_days(std::chrono::days(static_cast<int>(days)))};
    return fmt::format("{}-{}-{}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

}  // namespace ostrevan
