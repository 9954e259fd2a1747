// Plays eight hours at random in a real window on SDL's dummy video driver, so that every texture and font is made
// as on a screen, and watches the memory: `ostrevan-endurance [--hours 8] [--seed 1]`.
//
// Every ten minutes of play the monster atlas cache is emptied and the resident size read. What counts is the growth
// after the first hour, when every panel and popup has been opened once, and the peak.

#include "gamelib/world/BoneFactory.h"
#include "platform/io/Files.h"
#include "platform/sdl/Window.h"
#include "support/LeakSuppressions.h"
#include "support/game/Monkey.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

extern "C" const char* __lsan_default_suppressions() {
    return KNOWN_LEAKS;
}

namespace ostrevan {
namespace {

constexpr double HOUR_MS = 3'600'000;
constexpr double SAMPLE_MS = 10 * 60'000;

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The highest resident size that the process has had, between samples too.
double highWaterMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

struct Options {
    double hours = 8;
    std::uint64_t seed = 1;
    double maxStepSeconds = 60;
};

class Endurance : public testing::Test {
public:
    explicit Endurance(Options options) : _options(options) {}

    void TestBody() override {
        const auto began = std::chrono::steady_clock::now();
        PlayedGame game(Device::Android);
        Window window(Stage::instance(), "Ostrevan", assetPath("images/icon.png"));
        window.draw();
        const double bare = residentMb();
        launchAt(game, Start::New);
        ASSERT_FALSE(HasFailure());

        Monkey monkey(game, _options.seed);
        monkey.maxJumpMs = _options.maxStepSeconds * 1000;
        monkey.mayRestart = false;
        monkey.checkEvery = 1000;

        const double start = game.clock().elapsed();
        const double end = start + _options.hours * HOUR_MS;
        double nextSample = start;
        double afterFirstHour = 0, last = 0, highest = 0;
        std::cout << fmt::format("window and launch: {:.1f} MB before the game, {:.1f} MB after\n", bare, residentMb());
        while (game.clock().elapsed() < end && !HasFailure()) {
            monkey.playOne();
            window.draw();
            if (monkey.played() % monkey.checkEvery == 0) monkey.checkRecord();
            if (game.clock().elapsed() < nextSample) continue;

            game.http().forgetRequests();
            BoneFactory::instance().purgeAtlases();
            last = residentMb();
            highest = std::max(highest, last);
            const double played = (game.clock().elapsed() - start) / HOUR_MS;
            if (played >= 1 && afterFirstHour == 0) afterFirstHour = last;
            std::cout << fmt::format("{:5.2f} h played, {:6} events, {:6.1f} MB\n", played, monkey.played(), last)
                      << std::flush;
            nextSample += SAMPLE_MS;
        }
        EXPECT_FALSE(HasFailure()) << "the last events: " << monkey.recentEvents();

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::cout << fmt::format(
            "{:.1f} h in {} events took {:.0f} s.\ngrowth after the first hour: {:.1f} MB ({:.1f} to {:.1f})\n"
            "peak: {:.1f} MB sampled, {:.1f} MB high-water mark\n",
            _options.hours, monkey.played(), seconds, last - afterFirstHour, afterFirstHour, last, highest,
            highWaterMb());
    }

private:
    Options _options;
};

}  // namespace
}  // namespace ostrevan

int main(int argc, char** argv) {
    using namespace ostrevan;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);

    Options options;
    CLI::App app("Plays hours at random in a window and reports the memory.");
    app.add_option("--hours", options.hours, "Hours of play")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The monkey's seed");
    app.add_option("--max-step", options.maxStepSeconds, "The longest stall, in seconds")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    testing::RegisterTest("Endurance", "Memory", nullptr, nullptr, __FILE__, __LINE__,
                          [options]() -> testing::Test* { return new Endurance(options); });
    return RUN_ALL_TESTS();
}
