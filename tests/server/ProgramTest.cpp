/*
 * Runs the server program as a child process and tests it from outside, through its flags, posted
 * forms and exit status. The process id and then the port are read from its output before signals
 * or requests can be sent. One test shares a database between a serving process and short-lived
 * ones; the other kills the server while threads are saving, then looks for the confirmed saves in
 * a second run.
 */
#include "platform/runtime/Text.h"
#include "support/server/TestBackend.h"

#include <csignal>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// The real program, run through the shell with these flags.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& flags) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ostrevan-server");
        // The shell prints its own process id and exec then replaces it with the server under the
        // same id, so signals reach the server and not a shell in between.
        _output = popen(("echo $$; exec '" + program + "' " + flags).c_str(), "r");
        _pid = std::stoi(readLine());
        // With port 0 the system picks a free port, so the number is taken from after the last
        // colon. Output that has already ended leaves port at 0.
        if (const std::string line = readLine(); !line.empty()) port = std::stoi(split(line, ':').back());
    }
    ~ServerProcess() {
        if (_output) end(SIGKILL);
    }

    /// Sends the signal, if any, and answers with the wait status.
    int end(int signal = 0) {
        kill(_pid, signal);
        // Waits for the process to finish. Clearing the pointer first keeps the destructor from
        // closing it again, so call this at most once.
        return pclose(std::exchange(_output, nullptr));
    }

    int port = 0;

private:
    std::string readLine() {
        char line[200] = "";
        return std::fgets(line, sizeof line, _output) ? line : "";
    }

    FILE* _output = nullptr;
    pid_t _pid = 0;
};

TEST(ServerProgram, TakesCodesWhileItServesAndEndsCleanly) {
    const TempDir folder;
    const std::string database = "--db '" + folder / "backend.db" + "' ";
    ServerProcess server(database + "--port 0 --maintenance");

    EXPECT_EQ(ServerProcess(database + "--add-code WELCOME5R").end(), 0);
    EXPECT_NE(ServerProcess(database + "--add-code WELCOME5R").end(), 0);
    EXPECT_EQ(postForm(server.port, "/useTicket.php", {{"r", "WELCOME5R"}})["success"], "success");
    EXPECT_TRUE(contains(asText(postForm(server.port, "/clans/getGuildInfo.php", {})["reason"]), "maintenance"));
    // A wait status of 0 means a normal exit with code 0; death by the signal itself would give a
    // nonzero status.
    EXPECT_EQ(server.end(SIGTERM), 0);
}

TEST(ServerProgram, EveryAcknowledgedWriteSurvivesAKillUnderLoad) {
    constexpr int WRITERS = 4;
    const TempDir folder;
    const std::string flags = "--port 0 --db '" + folder / "backend.db" + "'";
    // The remainder by 4 is the writer, so no two saves share an id: writer 2 at count 3 gets
    // ios_14.
    const auto idOf = [](int writer, int count) { return "ios_" + std::to_string(count * WRITERS + writer); };

    std::atomic<int> acknowledged[WRITERS] = {};
    // Writing to a connection whose server has been killed would otherwise end the test process
    // too.
    std::signal(SIGPIPE, SIG_IGN);
    {
        ServerProcess server(flags);
        std::atomic<int> running = WRITERS;
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < WRITERS; ++writer) {
            writers.emplace_back([&, writer] {
                // The shared counter is the loop index and goes up only after a save is confirmed,
                // so a save cut off by the kill is not counted.
                for (auto& count = acknowledged[writer]; count < 5000; ++count) {
                    const std::string id = idOf(writer, count);
                    const FormFields fields{{"gameCenterId", id}, {"save", id}, {"activityCount", "1"}};
                    if (postForm(server.port, "/saveMobile.php", fields)["success"] != "true") break;
                }
                --running;
            });
        }
        // Also stops waiting when a writer gives up early, or a failing server would hang the
        // test.
        while (acknowledged[0] < 25 && running == WRITERS)
            std::this_thread::yield();
        server.end(SIGKILL);
    }

    ASSERT_GE(acknowledged[0], 25);
    const ServerProcess revived(flags);
    for (int writer = 0; writer < WRITERS; ++writer) {
        for (int count = 0; count < acknowledged[writer]; ++count) {
            const std::string id = idOf(writer, count);
            ASSERT_EQ(postForm(revived.port, "/loadMobile.php", {{"gameCenterId", id}})["response"], id);
        }
    }
}

}  // namespace
}  // namespace ostrevan
