/*
 * Checks the classic user interface: the stacking of screens and overlays, the game's update loop,
 * the heads-up display, layers, and how text gets its font and size. The stacking tests read the
 * manager's children as one string, from the bottom up. The text tests go through static settings
 * of TextManager, so the standard font and the language must be set before the text that depends
 * on them.
 */
#include "framework/game/GameBase.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/CreationUtils.h"
#include "framework/ui/UIManager.h"
#include "support/scene/TestScene.h"

namespace ostrevan {
namespace {

using ClassicUI = SceneTest;

// Joins the children's names from back to front, with "_" for a child that has none, so that "_oB"
// has B on top.
std::string stackOf(const DisplayManager& manager) {
    std::string names;
    for (const NodePtr& child : manager.display()->children())
        names += child->name().empty() ? "_" : child->name();
    return names;
}

TEST_F(ClassicUI, OverlaysStackAboveScreensByPriorityThenByShowing) {
    // The manager points to these objects instead of copying them, so they are declared before it
    // and outlive it.
    UIHud hud;
    UICounter high, first, second, replacement;
    UIScreen menu(std::make_shared<Clip>()), other(std::make_shared<Clip>());
    UIManager manager;
    manager.addOverlay("H", high, 1);
    manager.addOverlay("A", first);
    manager.addOverlay("B", second);
    manager.addScreen("m", menu, 9);
    manager.addScreen("o", other);

    // H has the higher priority and ends on top although it is shown first; B and A tie and keep
    // the order of showing. The unknown name adds nothing, and the screen stays below them in
    // spite of its 9.
    for (const char* name : {"H", "B", "A", "unknown"})
        manager.showOverlay(name);
    manager.setHud(hud);
    manager.showScreen("m");
    EXPECT_EQ(stackOf(manager), "_mBAH");

    // Adding another overlay as "A" takes the shown one away and does not show the new one.
    // Toggling to screen "o" replaces "m", so hiding "m" afterwards leaves "o" alone.
    manager.addOverlay("A", replacement);
    manager.toggleOverlay("H");
    manager.toggleScreen("o");
    manager.hideScreen("m");
    EXPECT_EQ(stackOf(manager), "_oB");
    EXPECT_EQ(manager.currentScreen(), &other);

    bool hasClosed = false;
    const Connection onClose = other.closed.connect([&] { hasClosed = true; });
    other.closeRequested.emit();
    EXPECT_TRUE(hasClosed);
    EXPECT_EQ(manager.currentScreen(), nullptr);
}

TEST_F(ClassicUI, TheGameUpdatesOnlyWhileUnpaused) {
    struct Game : GameBase {
        using GameBase::setFrameBased;
        void update() override { ++updates; }
        int updates = 0;
    } game;

    game.setFrameBased(true);
    stepFrames(5);
    game.startGame();
    stepFrames(3);
    EXPECT_EQ(game.updates, 3);

    // From here updates go by time: 1000 ms at 10 a second add ten to the three counted by frames,
    // hence 13. The five frames before startGame() counted for nothing.
    game.setFrameBased(false, 10);
    advance(1000);
    EXPECT_EQ(game.updates, 13);
    EXPECT_THROW(game.checkVersion(), std::exception);
}

TEST_F(ClassicUI, AHudCountsAndLayersHoldWhatTheyAreGiven) {
    UIHud hud;
    const auto score = std::make_shared<UICounter>();
    hud.setScoreCounter(score);
    hud.updateScore(12);
    // No lives counter was set, and the call has to cope with that.
    hud.updateLives(3);
    EXPECT_EQ(score->text(), "label : 12");

    DisplayManager manager;
    manager.addLayer("top", 0);
    // Both layers ask for index 0, and the later one goes beneath the earlier. The button sent to
    // a layer that does not exist is not shown.
    manager.addLayer("under", 0);
    manager.addDisplayToLayer(CreationUtils::createIsoSquare(100, 100), "top");
    manager.addDisplayToLayer(CreationUtils::createButton(80, 30), "nowhere");
    EXPECT_EQ(stackOf(manager), "undertop");
    EXPECT_NEAR(manager.display()->width(), 2 * manager.display()->height(), 1e-9);
}

TEST_F(ClassicUI, RunningTextFollowsTheLanguageButHeadingsKeepTheirFace) {
    TextManager::setStandardFont(Fonts::BODY);
    const auto body = std::make_shared<TextField>(100, 30, TextFormat{.font = "Other"});
    const auto heading = std::make_shared<TextField>(100, 30, TextFormat{.font = Fonts::HEADING});

    // The ampersand must come through textToColor() as a character, though setText() reads its
    // text as markup.
    TextManager::setText(body, TextManager::textToColor("5&", "#ff0000"));
    EXPECT_EQ(body->text(), "5&");
    EXPECT_EQ(body->format().font, Fonts::BODY);

    TextManager::setLanguage("de");
    // The last argument turns markup off, so the tags stay visible. The new language moves running
    // text to the system font, while the heading keeps its own.
    TextManager::setText(body, "<b>Ja</b>", -1, false);
    TextManager::setText(heading, "Ja");
    EXPECT_EQ(body->text(), "<b>Ja</b>");
    EXPECT_EQ(body->format().font, TextManager::SYSTEM_FONT);
    EXPECT_EQ(heading->format().font, Fonts::HEADING);
}

TEST_F(ClassicUI, EachTextIsFittedAfreshAndShrinkingEnds) {
    const auto text = std::make_shared<GpuVectorText>(Fonts::BODY, 24, 0, 100, 32);
    text->autoSize = true;
    GpuTextManager::setText(text, "Far too long a text for this box");
    EXPECT_LE(text->textWidth(), 100);
    EXPECT_LE(text->textHeight(), 32);

    // The long text before it was shrunk to fit 100 by 32. The next one starts again from 24 and
    // fits there, so the earlier shrinking must not stick.
    text->setLiteralText("<b>&");
    EXPECT_EQ(text->field().text(), "<b>&");
    EXPECT_EQ(text->field().shownFontSize(), 24);

    // No size fits a box of nothing, so the fitting has to give up at 1 instead of looping on.
    const auto hopeless = std::make_shared<TextField>(0, 0);
    TextManager::setFittedText(hopeless, "Anything");
    EXPECT_EQ(hopeless->shownFontSize(), 1);
}

}  // namespace
}  // namespace ostrevan
