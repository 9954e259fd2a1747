// The long monkey runs: `ostrevan-monkey --events 1000000 --seed 7 --start late --device ios`.
// Each start and device asked for gets a run of its own, of that many events, on seeds counted up from --seed.

#include "support/LeakSuppressions.h"
#include "support/game/Monkey.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>

// LeakSanitizer looks this function up by its exact name, so it needs C linkage; the text it
// returns lists the leaks to ignore.
extern "C" const char* __lsan_default_suppressions() {
    return KNOWN_LEAKS;
}

// Keeps LeakSanitizer from printing the list of matched suppressions when the program ends.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace ostrevan {
namespace {

struct RunOptions {
    Start start;
    Device device;
    std::uint64_t seed;
    long events;
    long checkEvery;
};

// One run as a GoogleTest test. It takes its options through the constructor, which TEST_F does
// not allow, so main registers it by hand.
class MonkeyRun : public testing::Test {
public:
    explicit MonkeyRun(RunOptions run) : _run(run) {}

    void TestBody() override {
        const auto began = std::chrono::steady_clock::now();
        PlayedGame game(_run.device);
        launchAt(game, _run.start);
        // A launch that went wrong has recorded its failure by now, and playing on from there
        // would only bury it.
        ASSERT_FALSE(HasFailure());
        Monkey monkey(game, _run.seed);
        monkey.checkEvery = _run.checkEvery;
        // Splits the run into about ten slices: 10,000 events give slices of 1,000. Below 10
        // events the division yields 0, and without the lower limit of 1 the loop would not
        // advance.
        const long report = std::max(1L, _run.events / 10);
        bool sound = true;
        for (long done = 0; sound && done < _run.events; done += report) {
            // The last slice may be shorter: 25 events go in slices of 2, and the thirteenth plays
            // the one that is left. The first unsound slice ends the loop.
            sound = monkey.play(std::min(report, _run.events - done));
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            // Sets real seconds beside game time, which is divided by the milliseconds in a day.
            // The flush shows progress at once even when the output goes to a file or pipe.
            std::cout << fmt::format("{} {} seed {}: {} events in {:.0f} s, {:.1f} days played\n", nameOf(_run.start),
                                     nameOf(_run.device), _run.seed, monkey.played(), seconds,
                                     game.clock().elapsed() / 86'400'000)
                      << std::flush;
        }
        // An expectation rather than an assertion, so that the tally below is printed for a failed
        // run too.
        EXPECT_TRUE(sound) << "seed " << _run.seed << ", the last events: " << monkey.recentEvents();
        const Monkey::Tally& t = monkey.tally();
        std::cout << fmt::format(
            "  taps {} buttons {} monster {} drags {} back {} digits {} console {} trips {} stalls {} waits {} "
            "restarts {} checks {}\n",
            t.taps, t.buttonTaps, t.monsterTaps, t.drags, t.backKeys, t.digits, t.consoleKeys, t.trips, t.jumps,
            t.waits, t.restarts, t.checks);
    }

private:
    RunOptions _run;
};

}  // namespace
}  // namespace ostrevan

int main(int argc, char** argv) {
    using namespace ostrevan;
    // Set before any game starts, since SDL reads its drivers from the environment when it opens
    // them; the runs then need neither screen nor sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Comes before the parser because it takes GoogleTest's own flags out of argv, which CLI11
    // would refuse as unknown.
    testing::InitGoogleMock(&argc, argv);

    long events = 10'000;
    long checkEvery = 100;
    std::uint64_t seed = 1;
    std::string start = "all";
    std::string device = "all";
    CLI::App app("Plays the game at random, from a seed, and checks the record as it goes.");
    app.add_option("--events", events, "Events of each run")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "The first run's seed; each further run takes the next");
    app.add_option("--start", start, "new, middle, late or all")
        ->check(CLI::IsMember({"new", "middle", "late", "all"}));
    app.add_option("--device", device, "android, ios, desktop or all")
        ->check(CLI::IsMember({"android", "ios", "desktop", "all"}));
    app.add_option("--check-every", checkEvery, "Events between checks of the record")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    for (const Start s : {Start::New, Start::Middle, Start::Late}) {
        if (start != "all" && start != nameOf(s)) continue;
        for (const Device d : {Device::Android, Device::IOS, Device::Desktop}) {
            if (device != "all" && device != nameOf(d)) continue;
            // The seed moves on only for a run that is really registered. With --seed 7 --start
            // late the three devices get 7, 8 and 9, and with everything left at "all" the nine
            // runs get 7 to 15.
            const RunOptions run{s, d, seed++, events, checkEvery};
            const std::string name = fmt::format("{}_{}_seed{}", nameOf(s), nameOf(d), run.seed);
            // Registration has to be finished before RUN_ALL_TESTS. The factory is called later,
            // when the loop variables are gone, so it holds a copy of the options; GoogleTest
            // deletes the test it returns.
            testing::RegisterTest("MonkeyRun", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                  [run]() -> testing::Test* { return new MonkeyRun(run); });
        }
    }
    return RUN_ALL_TESTS();
}
