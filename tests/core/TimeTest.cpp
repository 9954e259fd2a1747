/*
 * Checks the game's notion of time: the server clock, delayed calls, frame listeners, pausable
 * timers, simulated time and the meters. The tests run on a clock they move themselves, so
 * deadlines can be hit to the millisecond without waiting. Server replies are handed in by the
 * test and take effect once the runtime is polled. The keepers, signallers and delayed calls are
 * reached through shared instances or free functions, while timers are objects of their own.
 */
#include "core/time/ServerTimeKeeper.h"

#include "core/ThrowsText.h"
#include "core/time/DelayedFunction.h"
#include "core/time/EnterFrameSignaller.h"
#include "core/time/ExtendedTimer.h"
#include "core/time/Meters.h"
#include "core/time/TimeKeeper.h"
#include "support/runtime/TestRuntime.h"

namespace ostrevan {
namespace {

// Collects the outcome of each synchronization in one string, so that a callback which runs twice,
// or runs alongside the other, shows up in the comparison.
struct GameClock : RuntimeTest {
    void ask() {
        ServerTimeKeeper::synchronize([this] { heard += "ready "; }, "https://example.test/timestamp.php", 0, false,
                                      [this] { heard += "error "; });
    }

    std::string heard;
};

TEST_F(GameClock, RunsOnFromTheServersTimeWhateverTheDeviceSays) {
    // Asking for the time before any synchronization throws instead of giving a default.
    EXPECT_THAT(serverTime, throwsText("ServerTimeKeeper has not been synchronized to the server"));
    ask();
    EXPECT_EQ(http().requests.at(0).fields, (FormFields{{"rnd", "0"}}));
    http().reply(0, R"({"timestamp":"1500000000000"})");
    runtime().poll();

    // Moving the device's clock to zero must not matter: server time is the reply plus the time
    // elapsed since, here 1,500,000,000,000 + 5,000.
    clock().setWallClock(0);
    jump(5000);
    EXPECT_EQ(heard, "ready ");
    EXPECT_EQ(serverTime(), 1'500'000'005'000);
}

// A usable reply holds a positive, finite number, either as a number or as text.
TEST_F(GameClock, ReportsAnUnusableReplyOnce) {
    for (const char* reply : {"<html>", "{}", "[]", R"({"timestamp":0})", R"({"timestamp":-5})",
                              R"({"timestamp":true})", R"({"timestamp":"soon"})", R"({"timestamp":"Infinity"})"}) {
        heard.clear();
        ask();
        // Every round sends a new request, so the latest is the last in the list.
        http().reply(http().requests.size() - 1, reply);
        runtime().poll();
        EXPECT_EQ(heard, "error ") << reply;
        // Goes past the three-second limit, so a timeout left running after the bad reply would
        // report a second error.
        jump(4000);
        EXPECT_EQ(heard, "error ") << reply;
    }
    EXPECT_FALSE(ServerTimeKeeper::isInitialized());
}

// The request times out after 3000 ms: at 2999 nothing is set, and one more millisecond runs the
// error callback, which synchronizes again from the device. The reply that arrives afterwards
// would otherwise set the time to 5.
TEST_F(GameClock, FallsBackOnTheDeviceAndIgnoresALateReply) {
    ServerTimeKeeper::synchronize(nullptr, "https://example.test", 0, false,
                                  [] { ServerTimeKeeper::synchronize(nullptr, "", 0, true); });
    jump(2999);
    EXPECT_FALSE(ServerTimeKeeper::isInitialized());
    jump(1);
    http().reply(0, R"({"timestamp":5})");
    runtime().poll();
    EXPECT_EQ(serverTime(), runtime().wallClock());
}

TEST_F(GameClock, IsSetAnewOnlyWhenMoreThanTenMinutesOff) {
    ServerTimeKeeper::synchronize(nullptr, "", 1e12);
    // Server time is now 1e12 + 60,000. The first value told is exactly 600,000 ms ahead, which is
    // not yet enough, while zero and NaN are ignored however far off they are. One millisecond
    // more and the time is replaced.
    ServerTimeKeeper::instance().wait(60'000);
    for (const double told : {1e12 + 660'000, 0.0, NOT_A_NUMBER})
        ServerTimeKeeper::checkAndUpdate(told);
    EXPECT_EQ(serverTime(), 1e12 + 60'000);
    ServerTimeKeeper::checkAndUpdate(1e12 + 660'001);
    EXPECT_EQ(serverTime(), 1e12 + 660'001);
}

// Uses the last millisecond of the first of March in a leap year, so yesterday is the 29th of
// February and tomorrow starts one millisecond later. Months and days are written without padding.
TEST_F(GameClock, CountsDaysInUtc) {
    constexpr double FIRST_OF_MARCH_2016 = 1'456'790'400'000;
    const ServerTimeKeeper lastMoment(FIRST_OF_MARCH_2016 + ServerTimeKeeper::DAY_MS - 1);
    EXPECT_EQ(lastMoment.yesterdayYmd(), "2016-2-29");
    EXPECT_EQ(lastMoment.todayYmd(), "2016-3-1");
    EXPECT_EQ(lastMoment.tomorrowStartTimestamp(), lastMoment.timestamp() + 1);
    EXPECT_TRUE(lastMoment.isToday(FIRST_OF_MARCH_2016));
    EXPECT_TRUE(lastMoment.isYesterday(FIRST_OF_MARCH_2016 - 1));
    // Too large for any calendar date, so each part becomes NaN.
    EXPECT_EQ(ServerTimeKeeper::Ymd(1e300), "NaN-NaN-NaN");
}

using Timers = RuntimeTest;

// A zero delay still waits for the clock to move, so nothing has run at the first check.
// Registering "x" again replaces the call that waits under that id.
TEST_F(Timers, DelayedCallsAreReplacedAndStoppedById) {
    using namespace DelayedFunction;
    std::string ran;
    EXPECT_EQ(execute([&] { ran += "a"; }, 0), "0");
    stop(execute([&] { ran += "stopped"; }, 0));
    execute([&] { ran += "replaced"; }, 100, "x");
    execute(
        [&] {
            // Takes over the id while the old call under it is still running. The later stop has
            // to find this successor, so finishing the old call must not remove the new entry.
            execute([&] { ran += "successor"; }, 100, "x");
            ran += "b";
        },
        150.7, "x");
    // The delay of 150.7 is cut to 150, so the jump below is just long enough.
    EXPECT_EQ(ran, "");

    jump(150);
    stop("x");
    jump(1000);
    EXPECT_EQ(ran, "ab");
}

// Assigning the new connection ends the one it replaces, so two additions leave a single listener.
TEST_F(Timers, AFrameListenerThatIsAddedAgainStillRunsOnce) {
    int frames = 0;
    Connection onFrame;
    for (int time = 0; time < 2; ++time)
        onFrame = EnterFrameSignaller::instance().add([&] { ++frames; });
    EnterFrameSignaller::instance().dispatch();
    EXPECT_EQ(frames, 1);
}

// 400 ms of the first period pass before the pause, and the timer resumes at 5000. The remaining
// 600 ms put the first tick at 5600, and a full period puts the second at 6600. The loop runs on
// to 9000 to show that there is no third.
TEST_F(Timers, APausedTimerGoesOnWithTheRestOfItsPeriod) {
    ExtendedTimer timer(1000, 2);
    std::vector<std::int64_t> ticks;
    const Connection onTick = timer.tick.connect([&] { ticks.push_back(runtime().now()); });
    EXPECT_TRUE(std::isnan(timer.remainingTime()));

    timer.start();
    jump(400);
    timer.pause();
    jump(4600);
    timer.start();
    for (int step = 0; step < 40; ++step)
        jump(100);
    EXPECT_THAT(ticks, testing::ElementsAre(5600, 6600));
}

// A frame of 16 ms after INT32_MAX spends one step on reaching INT32_MIN and the other 15 beyond
// it.
TEST_F(Timers, SimulatedTimeWraps) {
    TimeKeeper::instance().step(INT32_MAX);
    TimeKeeper::instance().step(TimeKeeper::FRAME_MS);
    EXPECT_EQ(TimeKeeper::instance().timestamp(), INT32_MIN + 15);
}

TEST_F(Timers, MetersReportToTheirConsole) {
    std::vector<std::string> printed;
    const ReportPrinter print = [&](const std::string& text) { printed.push_back(text); };
    StopWatch::setConsole(print);
    MemoryMeter::setConsole(print);

    StopWatch::start("load");
    MemoryMeter::start("load");
    jump(25);
    EXPECT_EQ(StopWatch::stop("load"), 25);
    EXPECT_EQ(StopWatch::stop("load"), 0);
    // With false the meter prints nothing and keeps its starting point, so the next stop can still
    // report.
    MemoryMeter::stop("load", false);
    MemoryMeter::stop("load");
    // Two lines in all: stopping the watch a second time prints nothing. The memory difference may
    // be negative, hence the optional minus sign.
    EXPECT_THAT(printed, testing::ElementsAre("[Stopwatch] load : 25 ms",
                                              testing::MatchesRegex(R"(\[MemoryMeter\] load : -?[0-9]+ Kb)")));
}

}  // namespace

}  // namespace ostrevan
