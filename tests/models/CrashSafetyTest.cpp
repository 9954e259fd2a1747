#include "models/save/SaveManager.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "support/models/RulesTest.h"

#include <csignal>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrevan {
namespace {

class CrashSafety : public RulesTest {
protected:
    std::string slotPath() const { return dataDir() / "OstrevanSO.json"; }

    /// Starts a copy of this game that saves without pause, each time with one more click, and tells `reports` the
    /// count of every save that has completed.
    pid_t startSavingGame(int reports) {
        const pid_t game = fork();
        if (game != 0) return game;
        for (double clicks = user().totalClicks + 1;; ++clicks) {
            user().totalClicks = clicks;
            if (SaveManager::save() && write(reports, &clicks, sizeof clicks) != sizeof clicks) _exit(1);
        }
    }
};

TEST_F(CrashSafety, AGameKilledWhileSavingStartsAgainOnItsLastSave) {
    int savesSeen = 0;
    for (int kill = 0; kill < 20; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        double lastGood = user().totalClicks;  // the save that this game started on, unless it saves again
        const pid_t game = startSavingGame(pipe[1]);
        ASSERT_GT(game, 0);
        close(pipe[1]);
        // From the first save on, so that however slow the disk, every kill falls among saves.
        pollfd firstSave{.fd = pipe[0], .events = POLLIN};
        poll(&firstSave, 1, 10'000);
        usleep(static_cast<useconds_t>(runtime().random().integer(0, 20000)));
        ::kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        for (double clicks = 0; read(pipe[0], &clicks, sizeof clicks) == sizeof clicks; ++savesSeen)
            lastGood = clicks;
        close(pipe[0]);

        launch();
        ASSERT_EQ(SaveManager::loadNotice(), "") << "kill " << kill;
        // The save under way when the game died may have reached the disk before its report left.
        EXPECT_GE(user().totalClicks, lastGood) << "kill " << kill;
        EXPECT_LE(user().totalClicks, lastGood + 1) << "kill " << kill;
    }
    EXPECT_GE(savesSeen, 20) << "a game that never saved";
}

/// Lets no file grow beyond `bytes` while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{bytes, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _usualHandler);
    }

private:
    rlimit _usual{};
    void (*_usualHandler)(int);
};

TEST_F(CrashSafety, AFullDiskKeepsTheLastSaveAndSaysSo) {
    user().addGold(42);
    ASSERT_TRUE(SaveManager::save());
    const auto before = readFile(slotPath()).value();

    user().addGold(1000);
    const LogCapture log;
    {
        const FileSizeLimit full(before.size() / 2);
        EXPECT_FALSE(SaveManager::save());
    }
    EXPECT_TRUE(log.contains("OstrevanSO.json")) << log.text();
    EXPECT_EQ(readFile(slotPath()), before);
    EXPECT_FALSE(fileExists(slotPath() + ".tmp")) << "the cut copy is left lying about";

    launch();
    EXPECT_EQ(user().gold, 42);
    EXPECT_EQ(SaveManager::loadNotice(), "");
    user().addGold(1);
    EXPECT_TRUE(SaveManager::save()) << "with room again the game saves again";
}

}  // namespace
}  // namespace ostrevan
