/*
 * Checks that saved data survives whatever interrupts it: damaged files, a full disk, a killed
 * process and a second copy of the game. The tests use real files in a temporary data folder, and
 * for the harder cases real limits, signals and child processes.
 */
#include "platform/io/LocalStore.h"
#include "platform/runtime/Log.h"
#include "support/runtime/TestRuntime.h"

#include <csignal>
#include <filesystem>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrevan {
namespace {

using LocalStore = RuntimeTest;

// Large enough to break the size limit below and to give a kill the chance to land in the middle
// of a write.
Json slotOf(char filler) {
    return {{"json", std::string(100'000, filler)}};
}

TEST_F(LocalStore, KeepsPropertiesInAPrivateFile) {
    const StoreSlot slot("Slot");
    // A slot without a file reads as an empty object, not as an error.
    EXPECT_EQ(slot.read(), Json::object());

    ASSERT_TRUE(slot.write({{"json", "{}"}}));
    EXPECT_EQ(readFile(dataDir() / "Slot.json"), R"({"json":"{}"})");
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(slot.path()).permissions(), owner_read | owner_write);
}

TEST_F(LocalStore, SetsUnreadableFilesAsideWithoutOverwriting) {
    const StoreSlot slot("Slot");
    std::vector<std::string> asides;
    // The first is cut short; the second is valid JSON but no object, which counts as unreadable
    // too.
    for (const char* content : {"{\"cut", "[]"}) {
        dataDir().write("Slot.json", content);
        EXPECT_THROW(slot.read(), std::runtime_error);
        // Moves the bad file to a name of its own, so the second must not replace the first, and
        // the slot is empty afterwards.
        asides.push_back(slot.setAside());
    }
    EXPECT_EQ(readFile(asides[0]), "{\"cut");
    EXPECT_EQ(readFile(asides[1]), "[]");
    EXPECT_EQ(slot.read(), Json::object());
}

TEST_F(LocalStore, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    const StoreSlot slot("Slot");
    ASSERT_TRUE(slot.write(slotOf('a')));
    const LogCapture log;

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit. The hard one stays, so the process may raise its limit again
    // afterwards.
    const rlimit tight{50'000, usual.rlim_max};
    // Without this the signal for an oversized file would end the process; ignored, it lets the
    // write fail with an error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = slot.write(slotOf('b'));
    // Put back before the checks, whose own output might otherwise hit the limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.contains("Cannot write"));
    EXPECT_EQ(slot.read(), slotOf('a'));
}

TEST_F(LocalStore, AKilledWriterLeavesTheOldOrTheNewContent) {
    const StoreSlot slot("Slot");
    const std::string texts[] = {writeJson(slotOf('a')), writeJson(slotOf('b'))};
    writeFileAtomically(slot.path(), texts[0]);

    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (int count = 1;; ++count)  // the child writes until it is killed
                writeFileAtomically(slot.path(), texts[count % 2]);
        // Waits up to 8 ms, so the kills strike at different moments of a write.
        usleep(static_cast<useconds_t>(runtime().random().integer(0, 8000)));
        kill(writer, SIGKILL);
        // Makes sure the child is gone before the file is read, and leaves no zombie behind.
        waitpid(writer, nullptr, 0);

        const auto found = readFile(slot.path());
        ASSERT_TRUE(found == texts[0] || found == texts[1]) << "round " << round;
    }
}

TEST_F(LocalStore, ASecondGameIsRefusedUntilTheFirstHasGone) {
    const std::string folder = dataDir() / "new/folder";
    {
        // Holds the folder until the end of the block; the same process counts as a second game
        // here.
        const DataDirLock first(folder);
        EXPECT_THROW(DataDirLock{folder}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataDirLock{folder});
}

}  // namespace
}  // namespace ostrevan
