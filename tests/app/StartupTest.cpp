/*
 * Plays the game from launch to shutdown on a test runtime and checks start-up, saving, time away,
 * keys and missing assets. Time moves when a test steps frames or advances the clock, so waits of
 * hours cost nothing. Tests of what survives a launch go to the background or lose the focus,
 * quit, restart the runtime and launch again, and what the second game knows must then come from
 * the save. Where start-up itself is watched, the test builds SkarvinMain by hand instead of
 * calling launch, and both creates and destroys it inside a runtime dispatch.
 */
#include "app/SkarvinMain.h"
#include "core/config/Settings.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/time/TimeKeeper.h"
#include "framework/console/Console.h"
#include "framework/ui/TextManager.h"
#include "gamelib/battle/BattleManager.h"
#include "models/LanguageManager.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "models/zones/ZoneManager.h"
#include "platform/io/Files.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/GpuPopup.h"
#include "ui/popups/PopupManager.h"

#include <filesystem>
#include <set>

namespace ostrevan {

namespace {

bool isOpen(PlayedGame& play, std::string_view uid) {
    return play.ui().popupManager().getPopup(uid) != nullptr;
}

/// The words of the welcome popup, without their colour.
bool welcomeSays(PlayedGame& play, std::string_view words) {
    Popup* welcome = play.ui().popupManager().getPopup("welcome");
    // A closed popup says nothing, so a check that words are absent would also pass with no popup
    // at all. Callers first assert that the popup is open.
    if (!welcome) return false;
    bool found = false;
    // The lambda calls itself for nested sprites, which needs the named std::function type: an
    // auto variable cannot be used in its own initialiser.
    std::function<void(const Sprite&)> walk = [&](const Sprite& sprite) {
        // Each text field is searched by itself, so words that run from one field into the next
        // are not found.
        for (const NodePtr& child : sprite.children()) {
            if (const auto field = std::dynamic_pointer_cast<TextField>(child))
                found = found || field->text().find(words) != std::string::npos;
            if (const auto inner = std::dynamic_pointer_cast<Sprite>(child)) walk(*inner);
        }
    };
    walk(*welcome->display());
    return found;
}

}  // namespace

TEST_F(Play, AFirstLaunchGoesStraightIntoTheBattle) {
    launch();
    EXPECT_TRUE(game().isRunning());
    EXPECT_FALSE(game().isPaused());
    EXPECT_FALSE(ui().popupManager().hasPopups());
    EXPECT_FALSE(findNode("intro")) << "the intro square is gone 750 ms after the battle screen";
}

TEST_F(Play, WithoutAnAnswerFromTheClockTheDeviceClockServesAfterThreeSeconds) {
    appSettings().backend.url = "https://saves.example";
    std::unique_ptr<SkarvinMain> started;
    runtime().dispatch([&] { started = std::make_unique<SkarvinMain>(stage()); });
    // The request is left unanswered. 2900 ms and then 200 ms more stand on either side of the
    // three seconds, so both a fallback that comes too early and one that comes too late fail.
    advance(2900);
    EXPECT_FALSE(started->hasUserData()) << "still waiting for the time";
    ASSERT_EQ(http().requests.size(), 1u);
    EXPECT_EQ(http().requests[0].url, "https://saves.example/timestamp.php");
    advance(200);
    EXPECT_TRUE(started->hasUserData());
    runtime().dispatch([&] { started.reset(); });
}

TEST_F(Play, AReplyThatIsNoTimeFallsBackAtOnce) {
    appSettings().backend.url = "https://saves.example";
    std::unique_ptr<SkarvinMain> started;
    runtime().dispatch([&] { started = std::make_unique<SkarvinMain>(stage()); });
    // The request has to go out before reply(0, ...) can answer it. After the reply only two
    // frames are asked for, so the user data cannot be owed to the three-second wait.
    stepFrames();
    http().reply(0, "<html>busy</html>");
    stepFrames(2);
    EXPECT_TRUE(started->hasUserData());
    runtime().dispatch([&] { started.reset(); });
}

TEST_F(Play, ComingBackAfterFourMinutesOrMoreBooksTheTimeAway) {
    launch();
    tapMonsterUntil([&] { return user().gold.gteN(5); });

    // 239,000 ms is one second short of four minutes and 240,000 ms is exactly four, so the limit
    // itself counts as time away. Naming std::pair in the first element gives the list its type,
    // which the bare braces after it take on.
    for (const auto& [awayMs, welcomed] : {std::pair{239'000.0, false}, {240'000.0, true}}) {
        goToBackground();
        EXPECT_TRUE(game().isPaused());
        clock().advance(awayMs);  // the device sleeps: no frames, no timers
        comeBack();
        stepFrames();
        EXPECT_EQ(isOpen(*this, "welcome"), welcomed) << awayMs;
        EXPECT_FALSE(game().isPaused());
        // Each round ends with no popup open, so a welcome left from one cannot be taken for that
        // of the next.
        runtime().dispatch([this] { ui().popupManager().clear(); });
    }
}

/// A desktop window that loses the focus to another stays in front and plays on, but what the player did is written:
/// a machine that fails meanwhile loses none of it.
TEST_F(Play, LosingTheWindowsFocusSavesAndPlaysOn) {
    launch();
    tapMonsterUntil([&] { return user().gold.gteN(5); });
    const double taps = user().totalClicks;
    loseWindowFocus();
    EXPECT_FALSE(game().isPaused());
    const std::int32_t before = TimeKeeper::instance().timestamp();
    advance(1000);
    EXPECT_GT(TimeKeeper::instance().timestamp(), before) << "the frames go on";

    quit();  // without the save that going to the background makes
    restartRuntime();
    launch();
    EXPECT_EQ(user().totalClicks, taps);
}

/// A minimise takes the window's focus as it sends the game to the background, in either order: the game saves once,
/// and so sends its scores once.
TEST_F(Play, AMinimiseSavesOnceWhicheverWayTheWindowTellsOfIt) {
    launch();
    int saves = 0;
    const Connection counting = SaveManager::saved().connect([&] { ++saves; });
    for (const bool isFocusFirst : {true, false}) {
        // The one connection counts through all the rounds, so the count starts afresh here and
        // leaves out any save made by the launch or by the return of the round before.
        saves = 0;
        if (isFocusFirst) loseWindowFocus();
        goToBackground();
        if (!isFocusFirst) loseWindowFocus();
        // The wait comes before the count is read, so that a second save made a little later is
        // counted too.
        advance(1000);
        EXPECT_EQ(saves, 1) << (isFocusFirst ? "the focus first" : "the focus last");
        comeBack();
        advance(1000);
    }
    // The loop would pass even if losing the focus never saved, since going to the background
    // could supply the one save. This last case has the focus alone.
    saves = 0;
    loseWindowFocus();
    advance(1000);
    EXPECT_EQ(saves, 1) << "the focus alone";
}

TEST_F(Play, ALaterLaunchWelcomesThePlayerBackWithWhatWasEarned) {
    launch();
    tapMonsterUntil([&] { return user().gold.gteN(5); });
    goToBackground();
    quit();
    // The hour passes between quitting and launching, with no game running, so what is earned can
    // only be worked out from the save at the next launch.
    clock().advance(3'600'000);
    restartRuntime();
    launch();
    ASSERT_TRUE(isOpen(*this, "welcome"));
    EXPECT_TRUE(welcomeSays(*this, "Welcome Back!"));
    EXPECT_FALSE(welcomeSays(*this, "{")) << "every token is filled";
    // An hour of idle play beats zones 1 to 4, which the record counts as five.
    EXPECT_EQ(user().highestFinishedZone, 4);
    EXPECT_TRUE(welcomeSays(*this, "beat 4 Levels"));
}

TEST_F(Play, TimeAwayEndsATitanFightFirst) {
    launch();
    int ends = 0;
    const Connection fight = battle().startTitanFight(TitanFight(1), [&](bool, const TitanFight&) { ++ends; });
    stepFrames();
    ASSERT_NE(battle().titanFight(), nullptr);

    // 300,000 ms is five minutes, past the four that bring up the welcome popup. The fight must be
    // over by then, and its callback must have run exactly once.
    goToBackground();
    clock().advance(300'000);
    comeBack();
    stepFrames();
    EXPECT_EQ(battle().titanFight(), nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(isOpen(*this, "welcome"));
    EXPECT_EQ(user().highestFinishedZone, 1) << "five minutes away beat the first zone";
    EXPECT_TRUE(welcomeSays(*this, "beat 1 Level gaining")) << "one level, in the singular";
    EXPECT_FALSE(user().zoneManager().curZone()->isTitanZone);
}

TEST_F(Play, TheBackKeyClosesPopupsOrAsksToLeave) {
    launch();
    pressKey(Key::BACK);
    ASSERT_TRUE(isOpen(*this, "confirm"));
    pressKey(Key::BACK);
    EXPECT_FALSE(ui().popupManager().hasPopups()) << "the question closes, and no second one opens";

    // The test keeps its own pointer to the popup, so it can open the same one again and look at
    // its display after the game has closed it. A display without a parent is off the screen.
    const auto gpuPopup = std::make_shared<GpuPopup>();
    const auto openBoth = [&] {
        runtime().dispatch([&] {
            ui().gpuUI().open("test", gpuPopup);
            ui().popupManager().showMessage("Hello");
        });
    };
    openBoth();
    pressKey(Key::BACK);
    EXPECT_FALSE(ui().popupManager().hasPopups());
    EXPECT_FALSE(gpuPopup->display()->parent()) << "one press closes the popups of both hosts";

    // In a titan fight the GPU popups keep to themselves, so the back key finds no popup to close.
    const Connection fight = battle().startTitanFight(TitanFight(1), nullptr);
    waitUntil([&] { return battle().curMonster() && battle().curMonster()->isTitan; }, 5);
    // Only the GPU popup is opened this time. With a message open as well, the back key would have
    // that to close and would not ask to leave.
    runtime().dispatch([&] { ui().gpuUI().open("test", gpuPopup); });
    pressKey(Key::BACK);
    EXPECT_TRUE(isOpen(*this, "confirm"));
    EXPECT_TRUE(gpuPopup->display()->parent());
    tapText("Yes");
    EXPECT_FALSE(stage().isActive()) << "leaving sends the game to the background";
}

TEST_F(Play, KeysDuringStartUpReachNothing) {
    std::unique_ptr<SkarvinMain> started;
    runtime().dispatch([&] { started = std::make_unique<SkarvinMain>(stage()); });
    // Keys are pressed before every step until the game runs. The limit of 600 steps makes a
    // start-up that never ends fail instead of hanging.
    for (int step = 0; !started->isRunning(); ++step) {
        ASSERT_LT(step, 600);
        // The cast is needed because a braced list takes a single type, and a plain '1' is a char
        // among ints.
        for (const int key : {Key::BACK, int('1'), Key::NUMPAD_0 + 9, Key::SHIFT})
            pressKey(key);
        stepFrames();
    }
    // Gives a key that was merely put off during start-up the time to show its effect.
    advance(1500);
    EXPECT_FALSE(started->uiManager()->popupManager().hasPopups());
    runtime().dispatch([&] { started.reset(); });
}

TEST(UpdateCheck, ANewerVersionStopsTheKeysButNotTheSaves) {
    PlayedGame play(Device::Android);
    appSettings().backend.url = "https://saves.example";
    play.launch();
    play.game().checkCriticalUpdate();
    play.stepFrames();
    ASSERT_FALSE(play.http().requests.empty());
    const HttpRequest& check = play.http().requests.back();
    EXPECT_EQ(check.url, "https://saves.example/clans/getServerVersion.php");
    EXPECT_EQ(check.method, HttpRequest::Method::Post);
    // The reply names a different version for each platform, and this game runs as an Android
    // device. The check was the last request sent, hence the last index.
    play.http().reply(play.http().requests.size() - 1, R"({"androidVersion":"1.0.3","iosVersion":"1.0.1"})");
    play.stepFrames(2);
    ASSERT_TRUE(play.findText("There is a new update available! Please update now."));

    play.pressKey(Key::BACK);
    EXPECT_FALSE(play.ui().popupManager().getPopup("confirm")) << "the back key no longer asks to leave";
    EXPECT_TRUE(play.findText("There is a new update available! Please update now."));
    play.goToBackground();
    EXPECT_TRUE(std::filesystem::exists(play.dataDir() / "OstrevanSO.json")) << "going away still saves";
}

TEST_F(Play, HeldModifiersAreNotedUntilReleasedOrTheGameLeaves) {
    launch();
    // The key goes down on the stage without a release, so that the state in between can be seen.
    // For Control below no release is ever sent: leaving the game alone must clear it.
    runtime().dispatch([this] { stage().keyDown(Key::SHIFT); });
    EXPECT_TRUE(user().shiftEnabled);
    runtime().dispatch([this] { stage().keyUp(Key::SHIFT); });
    EXPECT_FALSE(user().shiftEnabled);

    runtime().dispatch([this] { stage().keyDown(Key::CONTROL); });
    EXPECT_TRUE(user().ctrlEnabled);
    goToBackground();
    EXPECT_FALSE(user().ctrlEnabled);
}

TEST(Console, OpensByItsKeyOnADesktopOrForADebuggingPlayer) {
    // On a desktop the key opens the console only without Shift. On Android it takes the debug
    // flag, and with that flag Shift does not prevent it.
    for (const auto& [device, debug, shift, opens] : {std::tuple{Device::Desktop, false, false, true},
                                                      {Device::Desktop, false, true, false},
                                                      {Device::Android, false, false, false},
                                                      {Device::Android, true, true, true}}) {
        PlayedGame play(device);
        play.launch();
        play.user().debug = debug;
        play.pressKey(Key::BACKQUOTE, {.shift = shift});
        EXPECT_EQ(play.game().console().visible(), opens) << manufacturerOf(device) << debug << shift;
    }
}

TEST(VersionNumbers, CountEachPartByThousands) {
    // 1.0.2 gives 1 × 1,000,000 + 0 × 1,000 + 2 = 1,000,002. By the same count 1.0.10 ends in 10
    // and beats 1.0.9, whereas a comparison as text would put it first.
    EXPECT_EQ(SkarvinMain::getNumberFromVersionString("1.0.2"), 1'000'002);
    EXPECT_GT(SkarvinMain::getNumberFromVersionString("1.0.10"), SkarvinMain::getNumberFromVersionString("1.0.9"));
}

}  // namespace ostrevan

namespace ostrevan {

namespace {

namespace fs = std::filesystem;

/// An installation like the real one, with links to its files, less the ones named.
void linkInstallationWithout(const fs::path& real, const fs::path& copy, const std::set<std::string>& missing) {
    // The iterator gives a directory before what is in it, so the folder of a nested link is there
    // when the link is made. Links keep the path as given, so the real folder must be an absolute
    // path.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real)) {
        // Names to leave out are compared with the whole path below the real folder, with forward
        // slashes. Naming a directory leaves nothing out, as only files are looked up.
        const fs::path relative = fs::relative(entry.path(), real);
        if (entry.is_directory())
            fs::create_directories(copy / relative);
        else if (!missing.contains(relative.generic_string()))
            fs::create_symlink(entry.path(), copy / relative);
    }
}

}  // namespace

TEST_F(Play, GoingToTheBackgroundSavesWhereTheNextLaunchGoesOn) {
    launch();
    tapMonsterUntil([&] { return user().gold.gteN(5); });
    goToBackground();
    const double gold = user().gold.numberValue();  // with the drell that lay on the ground
    ASSERT_TRUE(fs::exists(dataDir() / "OstrevanSO.json"));
    quit();
    restartRuntime();
    launch();
    // The moments between the save and the launch pay a little idle gold.
    EXPECT_NEAR(user().gold.numberValue(), gold, 0.5);
}

TEST_F(Play, ASavedLanguageReachesTheFontsAtTheNextLaunch) {
    launch();
    // The field is set directly, without LanguageManager, so that the fonts can learn of the
    // language only from the save.
    user().language = "de";
    goToBackground();
    quit();
    restartRuntime();
    launch();
    EXPECT_EQ(TextManager::language(), "de");
    EXPECT_FALSE(TextManager::isEnglish());

    LanguageManager::setLanguage("en-us", user());  // as the language screen's one button does
    EXPECT_TRUE(TextManager::isEnglish());
}

TEST_F(Play, StartsWithASoundAndTheGeneralAtlasMissing) {
    const TempDir installation;
    // The real assets are looked up before the resource root moves to the copy, and the root moves
    // before the launch that loads from it.
    linkInstallationWithout(fs::path(assetPath("")).parent_path(), installation / "assets",
                            {"sounds/coin.ogg", "atlases/general.png"});
    setResourceRoot(installation.path());
    launch();
    tapMonsterUntil([&] { return user().gold.gteN(5); });
    EXPECT_TRUE(game().isRunning());
}

}  // namespace ostrevan
