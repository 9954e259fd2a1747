#pragma once

#include "platform/scene/Clip.h"
#include "support/scene/TestScene.h"

#include <functional>
#include <memory>
#include <string>

namespace ostrevan {

class BattleManager;
class SkarvinMain;
class SkarvinUIManager;
class TextField;
class UserData;

/// The whole game on a stage without a window, played by input events. Time passes only when the test says so.
class PlayedGame : public TestScene {
public:
    explicit PlayedGame(Device device = Device::Android);
    ~PlayedGame();

    /// Launches the game and waits until its battle screen has faded in.
    void launch();
    /// Launches the game and stops on its start screen, before the battle screen comes.
    void launchToTheStartScreen();
    /// Closes the game as the window's close does (to the background, which saves) and launches it again.
    void restart();
    /// Launches again in that language, and closes the welcome back that greets the player.
    void restartIn(const std::string& language);
    /// Ends the game without the save that going to the background makes.
    void quit();

    SkarvinMain& game() { return *_game; }
    UserData& user();
    BattleManager& battle();
    SkarvinUIManager& ui();

    /// Visible nodes, on either tree; null when there is none.
    NodePtr findNode(std::string_view name) const;
    /// A visible text field that shows exactly `text`.
    std::shared_ptr<TextField> findText(std::string_view text) const;
    /// Taps the node or text, after failing the test when it is not on screen.
    void tapNode(std::string_view name);
    void tapText(std::string_view text);

    /// Two taps with no time between, both where the node is at the first: the second lands on whatever the first
    /// one left there.
    void doubleTap(const NodePtr& node) { doubleTap(centerOf(node)); }
    void doubleTap(Point place);
    /// The console's "reset" under an open question, then a double tap on the answer that it still offers.
    void resetThenDoubleTap(std::string_view answer);

    /// Where a finger hits the monster.
    static constexpr Point MONSTER{320, 560};
    void tapMonster() { tap(MONSTER); }
    /// Taps five times a second, with the frames between, until `done` or `maxTaps`.
    void tapMonsterUntil(const std::function<bool()>& done, int maxTaps = 5000);
    /// Runs frames, a second at a time, until `done` or `maxSeconds`.
    void waitUntil(const std::function<bool()>& done, double maxSeconds = 600);

    /// A chest of a reveal stays shut while the pointer rests on it and opens on a tap; `shot` names a picture of it
    /// under the pointer.
    void expectShutUntilTapped(const ClipPtr& chest, const std::string& shot);

    /// Of the stage, into the test's output folder, for a person to look at.
    void saveShot(const std::string& name);

private:
    std::unique_ptr<SkarvinMain> _game;
};

class Play : public testing::Test, public PlayedGame {};

}  // namespace ostrevan
