/*
 * Drives the developer console as a player would, by typing lines and pressing keys, and compares
 * what it prints. The fixture opens the console on the classic stage; enter() sends a line, and
 * inputAfter() reads the input field once a key has been handled. A line goes to its registered
 * command, or to the server if a URL is set, or else gets an error with similar names.
 */
#include "framework/console/Console.h"
#include "platform/runtime/Log.h"
#include "support/scene/TestScene.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeveloperConsole : public SceneTest {
protected:
    DeveloperConsole() {
        console.init(640, 800, classicRoot());
        console.show();
        advance(100);
    }

    void enter(const std::string& line) {
        typeText(line);
        pressKey(Key::ENTER);
    }

    std::string inputAfter(int key) {
        pressKey(key);
        return console.display()->child<TextField>("input")->text();
    }

    Console console;
};

TEST_F(DeveloperConsole, RunsCommandsAndSurvivesTheirErrors) {
    std::vector<std::string> arguments;
    console.registerCommand("tree", [&] {
        arguments = console.getArguments();
        console.printObject({{"a", {{"b", 1}}}, {"c", "<b>"}});
    });
    console.registerCommand("fail", [] { throw std::runtime_error("boom"); });

    enter("fail");
    // Arguments are split at each single space, so the double space yields an empty first
    // argument. The command's own name is not among them.
    enter("tree  y");
    // Suggestions ignore case and match anywhere in a name, which is how "localhelp" gets in.
    enter("HEL");
    EXPECT_THAT(arguments, ElementsAre("", "y"));
    EXPECT_EQ(console.outputText(), "--> fail\nError: boom\n\n"
                                    "--> tree  y\n   ->a :\n      ->b : 1\n   ->c : <b>\n\n"
                                    "--> HEL\nCommand Not Found, type 'help' for a list of registered commands\n"
                                    "Did you mean:   help   helplocal   localhelp\n\n");
    enter("clear");
    EXPECT_EQ(console.outputText(), "\n");
}

TEST_F(DeveloperConsole, KeysRecallAndCompleteLines) {
    for (int line = 1; line <= 26; ++line)
        enter(std::to_string(line));
    EXPECT_EQ(inputAfter(Key::UP), "26");
    EXPECT_EQ(inputAfter(Key::DOWN), "");
    // Thirty presses stop at the oldest line kept. One step down from it gives 3, so the oldest is
    // 2 and the history holds 25 lines, 2 to 26.
    for (int press = 0; press < 30; ++press)
        pressKey(Key::UP);
    EXPECT_EQ(inputAfter(Key::DOWN), "3");
    EXPECT_EQ(inputAfter(Key::BACK), "");

    typeText("loc");
    EXPECT_EQ(inputAfter(Key::TAB), "localhelp");
}

TEST_F(DeveloperConsole, ASecretReachesOnlyItsCommand) {
    const LogCapture log;
    std::string received;
    console.markSecretAfter("switchp");
    // Arguments count from 0 after the command: "-m", "switchp", "me", "hunter2", so the secret is
    // number 3.
    console.registerCommand("guild", [&] { received = console.argument(3); });

    enter("guild -m switchp me hunter2");
    // A mistyped command runs nothing, yet its secret must stay out of the output, the log and the
    // history just the same.
    enter("guilt -m switchp me hunter2");
    EXPECT_EQ(received, "hunter2");
    EXPECT_THAT(console.outputText(), Not(HasSubstr("hunter2")));
    EXPECT_FALSE(log.contains("hunter2"));
    EXPECT_EQ(inputAfter(Key::UP), "");
}

TEST_F(DeveloperConsole, SendsUnknownLinesToItsServerAndPrintsEveryReply) {
    console.setServerUrl("https://console.example/");
    enter("first one");
    enter("second");
    ASSERT_EQ(http().requests.size(), 2u);
    EXPECT_EQ(http().requests[0].fields, (FormFields{{"command", "first one"}}));

    // The replies arrive in the opposite order to the requests. Both are printed as they come, and
    // the failure leaves no response data behind.
    http().fail(1, "no route");
    http().reply(0, "done");
    stepFrames();
    EXPECT_THAT(console.outputText(), testing::EndsWith("no route\ndone\n"));
    EXPECT_EQ(console.serverResponseData(), "done");
}

}  // namespace
}  // namespace ostrevan
