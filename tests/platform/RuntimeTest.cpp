/*
 * Checks the runtime's signals, timers, events and singletons, and the conversions between numbers
 * and text. The EventLoop tests move a test clock: jump() passes a span in one go, advance() lets
 * it pass so that repeating timers keep up, and stepFrames() runs what was posted. Callbacks
 * record what they did in local variables, which the tests compare afterwards.
 */
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "support/runtime/TestRuntime.h"

#include <cmath>

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using testing::ElementsAre;
using EventLoop = RuntimeTest;

TEST(Signal, IsSafeToChangeAndDestroyWhileItEmits) {
    std::string heard;
    auto signal = std::make_unique<Signal<>>();
    Connection first, second, late, last;
    // The handler disconnects itself and then still reads its capture, so the signal must keep a
    // running handler alive. Listeners connected here wait for the next emission, and the
    // disconnected second is skipped even in this one: the first emit gives just "a".
    first = signal->connect([&, mark = std::string(40, 'a')] {
        first.disconnect();
        second.disconnect();
        // Destroys the signal from inside its own emission. The emission must stop there without
        // touching the freed signal, so 'Z' is never heard.
        late = signal->connect([&] { heard += 'L', signal.reset(); });
        last = signal->connect([&] { heard += 'Z'; });
        heard += mark.back();
    });
    second = signal->connect([&] { heard += 'b'; });

    signal->emit();
    EXPECT_EQ(heard, "a");
    signal->emit();
    EXPECT_EQ(heard, "aL");
    EXPECT_FALSE(last.isConnected());
}

TEST_F(EventLoop, TimersRunInOrderOfTimeAndEndWithTheirHandles) {
    std::string ran;
    Connections calls;
    calls += runtime().after(200, [&] { ran += 'c'; });
    // Equal times run in the order of their making, a before b. What a callback posts waits for a
    // later frame, so 'd' is still absent after the jump.
    calls += runtime().after(100, [&] { ran += 'a', calls += runtime().post([&] { ran += 'd'; }); });
    calls += runtime().after(100, [&] { ran += 'b'; });
    runtime().after(50, [&] { ran += 'x'; }).cancel();

    jump(99);
    EXPECT_EQ(ran, "");
    jump(500);
    EXPECT_EQ(ran, "abc");
    stepFrames();
    EXPECT_EQ(ran, "abcd");
}

TEST_F(EventLoop, RepeatingTimerKeepsItsBeatAndSkipsAStall) {
    int ticks = 0;
    ScheduledCall timer;
    // Declared before it is assigned because the callback cancels the timer through this variable.
    timer = runtime().every(25, [&] {
        if (++ticks == 45) timer.cancel();
    });

    advance(1000);
    EXPECT_EQ(ticks, 40);
    // A stall of 60 seconds gives one tick, not the 2400 that fit into it. After that the beat
    // resumes, and the timer cancels itself four ticks later, at 45.
    jump(60'000);
    EXPECT_EQ(ticks, 41);
    advance(1000);
    EXPECT_EQ(ticks, 45);
}

TEST_F(EventLoop, AnErrorEndsOnlyItsOwnEventAndDeferredObjectsOutliveIt) {
    const auto& errors = expectErrors();
    const LogCapture log;
    std::weak_ptr<int> watched;
    bool laterRan = false;
    const auto failing = runtime().post([&] {
        runtime().dispatch([&] {
            auto object = std::make_shared<int>();
            watched = object;
            // Moving the pointer leaves the runtime as sole owner, so the weak pointer tells when
            // the object is destroyed. It must survive the end of the nested dispatch and go once
            // the outer event ends, even though that event throws.
            runtime().deferDestruction(std::move(object));
        });
        EXPECT_FALSE(watched.expired());
        throw std::runtime_error("boom");
    });
    const auto later = runtime().post([&] { laterRan = watched.expired(); });

    stepFrames();
    EXPECT_TRUE(laterRan);
    EXPECT_THAT(errors, ElementsAre("boom"));
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(EventLoop, SingletonsEndWithTheRuntimeNewestFirst) {
    struct Ledger {
        int entries = 0;
    };
    struct Clerk {
        // Asking for the Ledger while the Clerk is being built makes the Ledger the older of the
        // two. It is therefore destroyed second, and the Clerk's destructor can still read it.
        Ledger& ledger = singleton<Ledger>();
        ~Clerk() { EXPECT_EQ(singleton<Ledger>().entries, 1); }
    };
    ++singleton<Clerk>().ledger.entries;

    restartRuntime();
    EXPECT_EQ(singleton<Ledger>().entries, 0);
}

TEST(NumberText, WritesTheShortestFormAndReadsItBack) {
    // Plain digits last up to 1e20, and the exponent form begins at 1e21.
    for (auto [value, text] : std::initializer_list<std::pair<double, const char*>>{{5, "5"},
                                                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                                                    {1e20, "100000000000000000000"},
                                                                                    {1e21, "1e+21"},
                                                                                    {-1e-7, "-1e-7"},
                                                                                    {-INFINITE, "-Infinity"}}) {
        EXPECT_EQ(numberToText(value), text);
        EXPECT_EQ(textToNumber(text), value);
    }
    EXPECT_EQ(numberToFixed(29.46, 1), "29.5");
    EXPECT_EQ(numberToFixed(1e300, 2), "1e+300");
    // Blank text counts as zero, but textToNumber refuses trailing letters. The leading versions
    // take the longest valid start; the integer one stops at the point, so the exponent in
    // "-12.9e3" has no effect.
    EXPECT_EQ(textToNumber("  "), 0);
    EXPECT_TRUE(std::isnan(textToNumber("12abc")));
    EXPECT_EQ(leadingNumber("1.5e2x"), 150);
    EXPECT_EQ(leadingInteger(" -12.9e3"), -12);
    EXPECT_TRUE(std::isnan(leadingInteger("x1")));
}

TEST(NumberText, AnyDoubleBecomesAnInt) {
    struct Case {
        double value;
        int wrapped, clamped;
    };
    // Wrapping drops the fraction and counts modulo 2^32, so -2^32 - 5 becomes -5; clamping stops
    // at the nearest limit. NaN gives 0 both ways, while infinity wraps to 0 but clamps to the
    // maximum.
    for (auto [value, wrapped, clamped] : {Case{-2.9, -2, -2}, Case{NOT_A_NUMBER, 0, 0}, Case{INFINITE, 0, INT32_MAX},
                                           Case{0x1p31, INT32_MIN, INT32_MAX}, Case{-0x1p32 - 5, -5, INT32_MIN}}) {
        EXPECT_EQ(toInt32(value), wrapped) << value;
        EXPECT_EQ(clampToInt32(value), clamped) << value;
    }
}

TEST(Text, CountsCharactersAndKeepsEmptyPieces) {
    EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    // Inserted text is not searched again; otherwise replacing "a" with "aa" would never end.
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(trim(" \t "), "");
    // Counts UTF-8 characters, not bytes: 2 + 3 + 3 + 1 bytes make four characters.
    EXPECT_EQ(characterCount("é日本x"), 4u);
    EXPECT_EQ(firstCharacters("é日本x", 2), "é日");
}

}  // namespace
}  // namespace ostrevan
