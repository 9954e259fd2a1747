/*
 * Turns a test's gestures into stage events and draws the stage without a window. Input goes
 * through the runtime's dispatch, and taps and drags are put together from press, moveTo and
 * release. Captures collect the stage into a draw list at ART_SCALE and let the renderer turn it
 * into pixels, while counting draw calls stops at the list.
 */
#include "support/scene/TestScene.h"

#include "platform/sdl/Renderer.h"

namespace ostrevan {

TestScene::TestScene(Device device) : TestRuntime(device) {}

TestScene::~TestScene() = default;

void TestScene::press(Point position) {
    runtime().dispatch([&] { stage().pointerDown(position); });
}

void TestScene::moveTo(Point position) {
    runtime().dispatch([&] { stage().pointerMove(position); });
}

void TestScene::release() {
    // Lifts the pointer where the stage last saw it, so a drag ends at its last move.
    runtime().dispatch([&] { stage().pointerUp(stage().pointerPosition()); });
}

void TestScene::tap(Point position) {
    press(position);
    release();
}

void TestScene::drag(Point from, Point to, double ms) {
    // Rounds down to whole frames but keeps at least one step, so a very short drag still moves.
    const int steps = std::max(1, static_cast<int>(ms / Runtime::FRAME_MS));
    press(from);
    for (int step = 1; step <= steps; ++step) {
        stepFrames();
        // At the last step the fraction is 1, so the pointer reaches `to`; the release follows
        // without another frame.
        moveTo(from + (to - from) * (static_cast<double>(step) / steps));
    }
    release();
}

void TestScene::turnWheel(int notches) {
    runtime().dispatch([&] { stage().wheel(notches); });
}

void TestScene::pressKey(int keyCode, KeyModifiers modifiers) {
    runtime().dispatch([&] { stage().keyDown(keyCode, modifiers); });
    runtime().dispatch([&] { stage().keyUp(keyCode, modifiers); });
}

void TestScene::typeText(const std::string& text) {
    runtime().dispatch([&] { stage().textInput(text); });
}

void TestScene::goToBackground() {
    runtime().dispatch([&] { stage().setActive(false); });
}

void TestScene::comeBack() {
    runtime().dispatch([&] { stage().setActive(true); });
}

void TestScene::loseWindowFocus() {
    runtime().dispatch([&] { stage().loseWindowFocus(); });
}

Bitmap TestScene::captureDoubleSize() {
    // Made at the first capture and then kept for the later ones.
    if (!_renderer) _renderer = std::make_unique<Renderer>();
    DrawList list;
    stage().render(list, ART_SCALE);
    return _renderer->capture(list, Color::fromRgb(stage().color()));
}

// The software renderer does not filter, so the picture is drawn at the art's own size and then reduced.
Bitmap TestScene::screenshot() {
    return captureDoubleSize().halved();
}

void TestScene::saveScreenshot(const std::string& pngPath, bool doubleSize) {
    (doubleSize ? captureDoubleSize() : screenshot()).savePng(pngPath);
}

int TestScene::drawCalls() {
    DrawList list;
    stage().render(list, ART_SCALE);
    return static_cast<int>(list.batches().size());
}

}  // namespace ostrevan
