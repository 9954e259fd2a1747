#include "platform/io/Files.h"
#include "support/LeakSuppressions.h"
#include "support/runtime/TempDir.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace ostrevan {

namespace {

namespace fs = std::filesystem;

/// The game beside the tests, on SDL's windowless drivers. Built with the leak checker, it ignores the leaks that
/// the tests ignore.
pid_t startGame(const std::string& dataDir) {
    const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "ostrevan").string();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const TempDir scratch;
    static const std::string leaks = [] {
        writeFileAtomically(scratch / "leaks.txt", KNOWN_LEAKS);
        return "suppressions=" + (scratch / "leaks.txt") + ":print_suppressions=0";
    }();
    setenv("LSAN_OPTIONS", leaks.c_str(), 1);
    const char* const arguments[] = {program.c_str(), "--data-dir", dataDir.c_str(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char* const*>(arguments), environ), 0);
    return pid;
}

int exitStatusOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Program, SavesAndEndsCleanlyWhenToldToStop) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const TempDir data;
        const pid_t game = startGame(data.path());
        // The local player signs in once the record is set up and the assets are loaded: from then on there is
        // something to save.
        for (int waited = 0; waited < 200 && !fs::exists(data / "LocalPlayer.json"); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(game, signal);
        EXPECT_EQ(exitStatusOf(game), 0) << signal;
        const auto save = readFile(data / "OstrevanSO.json");
        ASSERT_TRUE(save) << signal;
        EXPECT_NE(save->find("\"json\""), std::string::npos);
    }
}

TEST(Program, RefusesASecondGameOnTheSameDataFolder) {
    const TempDir data;
    const pid_t first = startGame(data.path());
    for (int waited = 0; waited < 100 && !fs::exists(data / "lock"); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const pid_t second = startGame(data.path());
    EXPECT_NE(exitStatusOf(second), 0);
    kill(first, SIGTERM);
    EXPECT_EQ(exitStatusOf(first), 0);
}

}  // namespace ostrevan
