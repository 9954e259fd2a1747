/*
 * Checks the timing of scheduled calls and tweens, and what happens when callbacks interfere with
 * them. A Juggler moves by the seconds given to advanceTime(); the tween tests move the runtime's
 * clock in milliseconds, with jump() for one large step and advance() for a stretch of time.
 * Expected positions follow from the curve and the time elapsed. Many cases turn on handles, as a
 * tween can end through its handle, its node, a kill or a later tween of the same property.
 */
#include "platform/scene/Sprite.h"
#include "platform/scene/motion/Juggler.h"
#include "platform/scene/motion/Tween.h"
#include "support/runtime/TestRuntime.h"

namespace ostrevan {
namespace {

struct Stopwatch : Animatable {
    void advanceTime(double seconds) override { time += seconds; }
    double time = 0;
};

TEST(Juggler, CallsOnTheFrameThatIsDueAndAsOftenAsAsked) {
    Juggler juggler;
    int once = 0, thrice = 0, endless = 0;
    // Half a second is 30 frames of 1/60. Twenty-nine must not be enough, and the thirtieth must
    // be, even if the sum of the fractions is not exactly 0.5.
    const auto a = juggler.delayCall([&] { ++once; }, 0.5);
    const auto b = juggler.delayCall([&] { ++thrice; }, 0.05, 3);
    const auto c = juggler.repeatCall([&] { ++endless; }, 0.05);
    for (int frame = 0; frame < 29; ++frame)
        juggler.advanceTime(1.0 / 60);
    EXPECT_EQ(once, 0);
    juggler.advanceTime(1.0 / 60);
    // 0.05 seconds are three frames, so thirty frames make ten calls of the endless one, while the
    // other stopped after its three.
    EXPECT_EQ(std::tuple(once, thrice, endless), std::tuple(1, 3, 10));
    EXPECT_FALSE(a.isPending());

    // Eight hours would hold 576,000 intervals, but a single step makes up for just ten of them.
    juggler.advanceTime(8 * 3600);
    EXPECT_EQ(std::tuple(once, thrice, endless), std::tuple(1, 3, 20));
}

TEST(Juggler, MayBeChangedAndDestroyedByItsOwnCalls) {
    auto juggler = std::make_unique<Juggler>();
    std::string order;
    ScheduledCall first, cancelled, added, last;
    first = juggler->repeatCall(
        [&, name = std::string("a name too long to be stored in place")] {
            first.cancel();
            cancelled.cancel();
            // Scheduled during a step, so it waits for the next one even with no delay. There it
            // destroys the juggler while that is calling, and the call scheduled after it must not
            // run.
            added = juggler->delayCall([&] { juggler.reset(); }, 0);
            last = juggler->delayCall([&] { order += "last"; }, 0);
            order += name.front();
        },
        0);
    cancelled = juggler->delayCall([&] { order += "cancelled"; }, 0);
    juggler->advanceTime(1);
    ASSERT_TRUE(juggler);
    juggler->advanceTime(1);
    EXPECT_FALSE(juggler);
    EXPECT_EQ(order, "a");
}

TEST(Juggler, DrivesObjectsUntilTheyAreRemovedOrGone) {
    Juggler juggler;
    auto shared = std::make_shared<Stopwatch>();
    Stopwatch owned;
    juggler.add(shared);
    // Adding the same object again has no effect: its time is 1 after one second, not 2.
    juggler.add(shared);
    juggler.add(std::make_shared<Stopwatch>());
    auto handle = juggler.attach(owned);
    juggler.advanceTime(1);
    juggler.remove(*shared);
    handle.cancel();
    juggler.advanceTime(1);
    EXPECT_EQ(std::tuple(shared->time, owned.time, juggler.elapsedTime()), std::tuple(1.0, 1.0, 2.0));
}

TEST(Ease, FollowsItsCurve) {
    for (const auto& [name, time, share] :
         std::initializer_list<std::tuple<const char*, double, double>>{{"Linear.easeNone", 0.3, 0.3},
                                                                        {"Quad.easeIn", 0.5, 0.25},
                                                                        {"Cubic.easeOut", 0.5, 0.875},
                                                                        {"Sine.easeOut", 1.0 / 3, 0.5},
                                                                        {"Sine.easeIn", 2.0 / 3, 0.5},
                                                                        {"Expo.easeOut", 0.1, 0.5},
                                                                        {"Bounce.easeOut", 1 / 2.75, 1},
                                                                        {"Bounce.easeOut", 1.5 / 2.75, 0.75}})
        EXPECT_NEAR(eased(easeNamed(name).value(), time), share, 0.001) << name;
}

class Tweens : public RuntimeTest {
protected:
    NodePtr node = std::make_shared<Sprite>();
};

TEST_F(Tweens, WaitThenMoveThenComplete) {
    std::vector<double> updates;
    int completions = 0;
    const Tween moving =
        tween(node, 1, {.x = 100, .scale = fromTo(2, 1), .ease = Ease::Linear, .delay = 0.5},
              {.onUpdate = [&] { updates.push_back(node->x()); }, .onComplete = [&] { ++completions; }});
    // A start given with fromTo applies at once, even though the tween is still waiting.
    EXPECT_EQ(node->scaleY(), 2);
    jump(400);
    // Set during the delay, this becomes the start, because a tween reads it when it begins to
    // move.
    node->setX(20);
    jump(600);
    jump(600);
    jump(600);
    // At 1.0 seconds the tween is half done: 20 + 80 / 2 = 60. Neither the wait nor the last jump,
    // after the end, brings an update.
    EXPECT_EQ(updates, (std::vector<double>{60, 100}));
    EXPECT_EQ(node->scaleX(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, CurvePassesThroughItsPoint) {
    tween(node, 1, {.x = through(150, 200), .y = through(-165, 0), .ease = Ease::Linear});
    jump(500);
    // Halfway through the time, the curve is at the point given first.
    EXPECT_EQ(node->position(), (Point{150, -165}));
    jump(500);
    EXPECT_EQ(node->position(), (Point{200, 0}));
}

TEST_F(Tweens, YoyoRetracesItsWayAndCanBePaused) {
    Tween bounce = tween(node, 1, {.y = 16, .ease = Ease::QuadIn, .repeat = TweenSpec::FOREVER, .yoyo = true}, [] {});
    jump(1250);
    // A quarter second into the way back equals 0.75 on the way out: 0.75 squared x 16 = 9.
    EXPECT_EQ(node->y(), 9);
    bounce.pause();
    jump(500);
    bounce.resume();
    jump(1000);
    // The pause does not count, so 2.25 seconds have run: the third leg is at 0.25, and 0.25
    // squared x 16 = 1.
    EXPECT_EQ(node->y(), 1);
}

TEST_F(Tweens, TakeOverOnlyTheirOwnPropertiesAndOnlyWhenTheyBegin) {
    bool isRiseComplete = false, isDriftComplete = false;
    const Tween rise = tween(node, 1, {.y = -100}, [&] { isRiseComplete = true; });
    tween(node, 1, {.y = 0, .ease = Ease::Linear, .delay = 1});
    const Tween drift = tween(node, 4, {.alpha = 0}, [&] { isDriftComplete = true; });
    tween(node, 4, {.x = 40, .rotation = 4, .ease = Ease::Linear});
    jump(500);
    jump(1000);
    EXPECT_TRUE(isRiseComplete);
    // The jump from 0.5 to 1.5 seconds passes the end of the rise, which completes at -100 before
    // the delayed tween begins there. Half of the way back to 0 is -50.
    EXPECT_EQ(node->y(), -50);

    // Takes rotation from one tween and alpha from another. The first goes on with x alone, and
    // the second has nothing left and ends without completing.
    tween(node, 0.5, {.rotation = 0, .alpha = 1});
    advance(3000);
    EXPECT_EQ(std::tuple(node->x(), node->rotation(), node->alpha()), std::tuple(40.0, 0.0, 1.0));
    EXPECT_FALSE(isDriftComplete);
}

TEST_F(Tweens, WithoutTimeSetAtOnceAndHaveTheLastWord) {
    tween(node, 1, {.y = 500});
    // Takes y away from the longer tween and sets both values before returning. It leaves nothing
    // behind to overwrite the later setX.
    tween(node, 0, {.x = 5, .y = 7});
    EXPECT_EQ(node->position(), (Point{5, 7}));
    node->setX(6);
    advance(100);
    EXPECT_EQ(node->position(), (Point{6, 7}));
}

TEST_F(Tweens, EndSilentlyWithTheirHandleTheirNodeOrAKill) {
    Tween handle;
    // The last ending drops the only reference to the node and puts a fresh one in its place, so
    // the position checked afterwards belongs to the new node.
    const std::function<void()> endings[] = {[&] { handle = {}; }, [&] { killTweensOf(node); },
                                             [&] { node->dispose(); }, [&] { node = std::make_shared<Sprite>(); }};
    for (const auto& end : endings) {
        node = std::make_shared<Sprite>();
        handle = tween(node, 1, {.x = 100}, [] { ADD_FAILURE(); });
        jump(500);
        end();
        const double x = node->x();
        jump(1000);
        EXPECT_EQ(node->x(), x);
        EXPECT_FALSE(handle.isPending() || isTweening(node));
    }
}

TEST_F(Tweens, ACallbackMayChainDisposeOrThrow) {
    const auto& errors = expectErrors();
    const auto other = std::make_shared<Sprite>();
    // Due in the same step as the chain below, which must go on in spite of the exception; that is
    // recorded as the one expected error.
    const Tween failing = tween(other, 1, {.x = 1}, [] { throw std::runtime_error("failed"); });
    Tween chain;
    chain = tween(node, 1, {.x = 1}, [&] {
        // Replaces the handle of the very tween whose callback is running.
        chain = tween(node, 1, {.x = 2}, [&] {
            EXPECT_EQ(node->x(), 2);
            std::exchange(node, nullptr)->dispose();
        });
    });
    jump(1000);
    jump(1000);
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_FALSE(node);
}

TEST_F(Tweens, AThrowLeavesAtItsVelocityAndRestsWithinItsBounds) {
    // The node is thrown within -1000 to 0 and must come to rest between lowestEnd and highestEnd;
    // overshoots says whether it is seen outside the bounds on the way.
    struct Case {
        double start, velocity, tolerance, lowestEnd, highestEnd;
        bool overshoots;
    };
    for (const Case& c :
         {Case{-500, -600, 0.2, -700, -650, false}, Case{-500, 0, 0.2, -500, -500, false},
          Case{-10, 3000, 0.2, 0, 0, true}, Case{-900, -3000, 0, -1000, -1000, false}, Case{50, 0, 0.2, 0, 0, true}}) {
        SCOPED_TRACE(c.velocity);
        // x starts at 20 and is given no throw of its own, yet it has to end at 0 as well.
        node->setPosition(20, c.start);
        double farthestOut = 0;
        const Tween glide = throwTween(
            node, {.y = {c.velocity, -1000, 0}, .minDuration = c.tolerance / 2, .overshootTolerance = c.tolerance},
            {.onUpdate = [&] {
                // The distance outside the bounds on either side, or 0 within them: y = 30 gives
                // 30, and y = -1010 gives 10.
                farthestOut = std::max({farthestOut, node->y(), -1000 - node->y()});
            }});
        jump(0.01);
        // The jump lasts 0.01 ms, a hundred-thousandth of a second, so the distance times 100,000
        // is the speed at the start.
        EXPECT_NEAR((node->y() - c.start) * 1e5, c.velocity, 10);
        farthestOut = 0;
        advance(10000);
        EXPECT_FALSE(glide.isPending());
        EXPECT_EQ(node->x(), 0);
        EXPECT_TRUE(node->y() >= c.lowestEnd && node->y() <= c.highestEnd) << node->y();
        EXPECT_EQ(farthestOut > 1e-6, c.overshoots);
        // 50 is also where the last case begins, so that one may only come inwards.
        EXPECT_LE(farthestOut, 50);
    }
}

}  // namespace
}  // namespace ostrevan
