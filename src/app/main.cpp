/*
 * Turns the command line into either a printed answer or a running game, and reports a
 * std::exception that escapes as one line on stderr with a failing exit code. A game is set up as
 * a chain of local objects, so leaving the main loop takes them down in reverse: the game first,
 * then the window and the runtime, and the lock on the data directory last.
 */
#include "app/CommandLine.h"
#include "app/SkarvinMain.h"
#include "core/config/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/io/LocalStore.h"
#include "platform/native/local/LocalNotifications.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/Window.h"

#include <cstdlib>

namespace ostrevan {
namespace {

void play(const LaunchOptions& options) {
    setVerboseLog(options.verbose);
    const DataDirLock lock(options.dataDir);

    Runtime::Options world;
    world.device = options.device;
    world.dataDir = options.dataDir;
    Runtime runtime(std::move(world));
    Window window(Stage::instance(), "Ostrevan", assetPath("images/icon.png"));
    singleton<LocalNotifications>().usesDesktop = true;  // with a window there is a desktop to show them on
    Audio::instance().setOutput(AudioOutput::openDevice());
    // Must precede the construction of SkarvinMain, whose services read their keys through
    // appSettings().
    appSettings() = options.settings;

    [[maybe_unused]] SkarvinMain game(Stage::instance());
    runMainLoop(runtime, window);
}

}  // namespace
}  // namespace ostrevan

int main(int argc, char** argv) {
    try {
        const ostrevan::LaunchOptions options = ostrevan::readCommandLine({argv, static_cast<std::size_t>(argc)});
        if (options.answer.empty())
            ostrevan::play(options);
        else
            fmt::print("{}", options.answer);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostrevan: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
