#pragma once

#include "platform/scene/Stage.h"
#include "platform/scene/render/Bitmap.h"
#include "support/runtime/TestRuntime.h"

namespace ostrevan {

class Renderer;

/// A test runtime with a stage and no window. Input takes the road that the window's does, one event at a time.
class TestScene : public TestRuntime {
public:
    explicit TestScene(Device device = Device::Android);
    ~TestScene();

    Stage& stage() { return Stage::instance(); }
    Sprite& gpuRoot() { return *stage().gpuRoot(); }
    Sprite& classicRoot() { return *stage().classicRoot(); }

    /// The middle of a node, on the stage.
    static Point centerOf(const NodePtr& node) { return node->globalBounds().center(); }

    void press(Point position);
    void moveTo(Point position);
    /// Where the pointer is.
    void release();
    /// Press and release with no time between. Whatever lies on top there gets the tap.
    void tap(Point position);
    void tap(const NodePtr& node) { tap(centerOf(node)); }
    /// Presses, moves a step each frame for `ms` and releases.
    void drag(Point from, Point to, double ms = 200);
    void turnWheel(int notches);
    /// Down and up.
    void pressKey(int keyCode, KeyModifiers modifiers = {});
    void typeText(const std::string& text);
    void goToBackground();
    void comeBack();
    /// Another window takes the keyboard, and the game's stays shown.
    void loseWindowFocus();

    /// The stage as the software renderer draws it, one pixel to a design unit.
    Bitmap screenshot();
    /// With `doubleSize`, two pixels to a design unit.
    void saveScreenshot(const std::string& pngPath, bool doubleSize = false);
    /// What the stage as it stands would take; nothing is rasterised.
    int drawCalls();
    /// The stage at two pixels to a design unit, as the art is drawn.
    Bitmap captureDoubleSize();

private:
    std::unique_ptr<Renderer> _renderer;
};

class SceneTest : public testing::Test, public TestScene {};

}  // namespace ostrevan
