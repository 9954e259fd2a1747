/*
 * Command-line driver that runs one simulated playthrough and prints its milestones with a closing
 * summary. Options are parsed first, then a runtime is set up over a temporary save folder and a
 * manual clock. The static tables are loaded and handed to the game's global singletons, and only
 * then does the player run on the resulting user. The runtime and the player share that one clock,
 * so simulated time is separate from the real time measured around the run.
 */
#include "GreedyPlayer.h"

#include "core/data/StaticData.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/user/CurrentUser.h"
#include "core/utils/HolidayChecker.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "platform/io/Files.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace ostrevan;

namespace {

std::string timeText(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    // Fractions of a second are dropped, and the modulos carry the rest into larger units: 93784
    // seconds gives 1d 02:03:04.
    return fmt::format("{:>3}d {:02}:{:02}:{:02}", whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

/// A fresh player on the shipped tables, with a clock that moves only when the player says so.
UserData& startGame(const std::string& tables) {
    HolidayChecker::setEnabled(false);
    ServerTimeKeeper::synchronize(nullptr, "", 0, true);
    StaticData::instance().fromJson(tables);
    StaticDataWrapper::setInstance(StaticDataWrapper());
    SaveManager::newUser();
    UserData& user = *SaveManager::userData();
    CurrentUser::setInstance(user);
    user.settleAfterReset();
    // Repeats the settling step above whenever a later reset fires the signal. The handler holds a
    // reference, so the user object must stay in place while it is connected.
    user.resetGame.connect([&user] { user.settleAfterReset(); }).release();
    return user;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Ostrevan's rules without a screen and tells when each milestone of pacing falls.");
    GreedyPlayer::Options options;
    std::string tablesPath;
    app.add_option("--days", options.days, "How long to play")->check(CLI::PositiveNumber);
    app.add_option("--taps", options.tapsPerSecond, "Taps a second")->check(CLI::NonNegativeNumber);
    app.add_option("--stall", options.stallMinutes, "Minutes without a new zone after which a run has stalled");
    app.add_option("--data", tablesPath, "The joined static data (default: the one beside the program)");
    app.add_flag("--verbose", options.verbose, "Tell every milestone as it falls");
    // Returns from main on a parse error or a help request, before the save folder is created.
    CLI11_PARSE(app, argc, argv);

    // The process id keeps simultaneous runs out of each other's saves.
    const fs::path saves = fs::temp_directory_path() / fmt::format("ostrevan-pacing-{}", getpid());
    fs::create_directories(saves);
    // The inner block destroys the runtime before its data folder is deleted; failure sets the
    // result instead of returning, so that the deletion still happens.
    int result = EXIT_SUCCESS;
    {
        auto clock = std::make_shared<ManualClock>();
        Runtime runtime({.dataDir = saves.string(), .clock = clock, .seed = 1});
        const auto tables = readFile(tablesPath.empty() ? assetPath("data/staticdata.json") : tablesPath);
        if (!tables) {
            std::cerr << "Cannot read the static data; build the content first.\n";
            result = EXIT_FAILURE;
        } else {
            UserData& user = startGame(*tables);
            GreedyPlayer player(user, *clock, options);
            const auto started = std::chrono::steady_clock::now();
            player.play();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

            std::cout << fmt::format("{:<16}  {}\n", "played", "milestone");
            for (const Milestone& milestone : player.milestones())
                std::cout << fmt::format("{:<16}  {}\n", timeText(milestone.seconds), milestone.what);
            std::cout << fmt::format("\n{} of play in {:.1f} s; highest zone {}, {} ascensions\n",
                                     timeText(player.seconds()), took.count(), user.highestFinishedZonePersist,
                                     user.numWorldResets);
        }
    }
    fs::remove_all(saves);
    return result;
}
