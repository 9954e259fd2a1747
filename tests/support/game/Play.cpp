/*
 * Runs the whole game inside a test scene and gives tests the means to launch, restart, search and
 * tap it. The game object is created and destroyed inside the runtime's dispatch, and the
 * accessors need one to exist, so a launch comes first. Searches walk the two scene trees and
 * return the topmost match, which the tap helpers then hit at its centre. Waiting works by
 * advancing the scene's own clock.
 */
#include "support/game/Play.h"

#include "app/SkarvinMain.h"
#include "framework/console/Console.h"
#include "models/UserData.h"
#include "platform/scene/text/TextField.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

bool showsOnStage(const Node& node) {
    // A node's own flag is not enough, since a hidden ancestor hides it too.
    for (const Node* at = &node; at; at = at->parent())
        if (!at->visible()) return false;
    return true;
}

/// Depth first, topmost last, so the last match is the one on top.
void collect(const NodePtr& node, const std::function<bool(const NodePtr&)>& match, NodePtr& found) {
    if (!node->visible()) return;
    if (match(node)) found = node;
    // The loop below runs over a copy of the children, so it stays valid even if the list changes
    // meanwhile.
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node))
        for (const NodePtr& child : std::vector<NodePtr>(sprite->children()))
            collect(child, match, found);
}

}  // namespace

PlayedGame::PlayedGame(Device device) : TestScene(device) {}

PlayedGame::~PlayedGame() {
    quit();
}

void PlayedGame::launch() {
    runtime().dispatch([this] { _game = std::make_unique<SkarvinMain>(stage()); });
    // A timeout fails the test but returns only from waitUntil(), so the lines after it still run.
    waitUntil([this] { return _game->isRunning(); }, 30);
    advance(1500);  // the battle screen comes 350 ms later and fades in
}

void PlayedGame::launchToTheStartScreen() {
    runtime().dispatch([this] { _game = std::make_unique<SkarvinMain>(stage()); });
    // Steps single frames rather than whole seconds, to stop on the first frame where the game
    // runs.
    for (int frame = 0; frame < 1800 && !_game->isRunning(); ++frame)
        stepFrames();
    ASSERT_TRUE(_game->isRunning()) << "the game did not start";
}

void PlayedGame::restart() {
    // The order matters: going to the background saves, and only then may the game be destroyed,
    // before the runtime that it lives on is replaced. References from user(), battle() or ui() do
    // not survive this.
    goToBackground();
    quit();
    restartRuntime();
    launch();
}

void PlayedGame::restartIn(const std::string& language) {
    // Set before the restart so that the save carries the language into the new game.
    user().language = language;
    restart();
    ui().popupManager().clear();
}

void PlayedGame::quit() {
    // Lets the destructor call this after a game was already closed, or never launched.
    if (!_game) return;
    runtime().dispatch([this] { _game.reset(); });
    stepFrames();
}

UserData& PlayedGame::user() {
    return _game->userData();
}

BattleManager& PlayedGame::battle() {
    return _game->battleManager();
}

SkarvinUIManager& PlayedGame::ui() {
    return *_game->uiManager();
}

NodePtr PlayedGame::findNode(std::string_view name) const {
    NodePtr found;
    const auto named = [name](const NodePtr& node) { return node->name() == name; };
    collect(Stage::instance().gpuRoot(), named, found);
    // Searched second so that a match here replaces one from the other tree, as the classic tree
    // lies on top.
    collect(Stage::instance().classicRoot(), named, found);
    return found && showsOnStage(*found) ? found : nullptr;
}

std::shared_ptr<TextField> PlayedGame::findText(std::string_view text) const {
    NodePtr found;
    const auto showing = [text](const NodePtr& node) {
        const auto field = std::dynamic_pointer_cast<TextField>(node);
        return field && field->text() == text;
    };
    collect(Stage::instance().gpuRoot(), showing, found);
    collect(Stage::instance().classicRoot(), showing, found);
    // The cast needs no check, because only text fields match; null stays null.
    return std::static_pointer_cast<TextField>(found);
}

void PlayedGame::tapNode(std::string_view name) {
    const NodePtr node = findNode(name);
    ASSERT_TRUE(node) << "nothing named " << name << " is on screen";
    tap(node);
    stepFrames();
}

void PlayedGame::tapText(std::string_view text) {
    const auto field = findText(text);
    ASSERT_TRUE(field) << "no \"" << text << "\" is on screen";
    tap(field);
    stepFrames();
}

void PlayedGame::doubleTap(Point place) {
    tap(place);
    tap(place);
}

void PlayedGame::resetThenDoubleTap(std::string_view answer) {
    _game->console().processInput("reset");
    stepFrames(70);
    const auto field = findText(answer);
    ASSERT_TRUE(field) << "no \"" << answer << "\" is left on screen";
    doubleTap(field);
    stepFrames(70);
}

void PlayedGame::tapMonsterUntil(const std::function<bool()>& done, int maxTaps) {
    for (int taps = 0; taps < maxTaps; ++taps) {
        // Asked before each tap, so a goal already met costs none. The default 5000 taps span 1000
        // seconds of game time.
        if (done()) return;
        tapMonster();
        advance(200);
    }
    FAIL() << "still not done after " << maxTaps << " taps";
}

void PlayedGame::waitUntil(const std::function<bool()>& done, double maxSeconds) {
    // With a limit of 30, the condition is asked at 0, 1 and so on up to 30 seconds, and the test
    // fails if it is still false at the last.
    for (double waited = 0; !done(); waited += 1) {
        ASSERT_LT(waited, maxSeconds) << "still waiting after " << maxSeconds << " s";
        advance(1000);
    }
}

void PlayedGame::expectShutUntilTapped(const ClipPtr& chest, const std::string& shot) {
    ASSERT_TRUE(chest);
    moveTo(centerOf(chest));
    stepFrames(5);
    EXPECT_EQ(chest->currentLabel(), "shut") << "the pointer over a chest opens nothing";
    saveShot(shot);
    // Moves the pointer off the chest, to show that leaving it does not open it either.
    moveTo({5, 5});
    stepFrames();
    EXPECT_EQ(chest->currentLabel(), "shut");
    tap(chest);
    EXPECT_EQ(chest->currentLabel(), "open") << "a tap does";
}

void PlayedGame::saveShot(const std::string& name) {
    saveScreenshot(testing::TempDir() + name + ".png");
}

}  // namespace ostrevan
