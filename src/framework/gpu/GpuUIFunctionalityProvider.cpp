/*
 * Keeps a Button record for each node, with its tap gesture, press connection and resting scale. A
 * press shrinks the node and its release springs it back, while a tap bounces it, runs the handler
 * and then plays the sound. Every effect starts its sums from the resting scale, so overlapping
 * tweens cannot make the node drift in size. The sound settings are shared by all buttons.
 */
#include "framework/gpu/GpuUIFunctionalityProvider.h"

#include "framework/utils/NodeTable.h"
#include "platform/runtime/Log.h"
#include "platform/scene/motion/Tween.h"

namespace ostrevan::GpuUIFunctionalityProvider {
namespace {

constexpr double BOUNCE_SCALE = 1.12;
constexpr double BOUNCE_SECONDS = 0.35;
constexpr double PRESSED_SCALE = 0.85;
constexpr double PRESS_SECONDS = 0.15;

struct Settings {
    std::function<void(int)> playSound;
    int defaultSoundId = 0;
    bool isSoundDisabled = false;
};

struct Button {
    std::optional<Point> restingScale;
    std::optional<TapGesture> tap;
    Connection press;
};

Point restingScaleOf(Node& node) {
    auto& resting = NodeTable<Button>::of(node)->restingScale;
    // Taken once and then kept, since a later reading could catch the node in mid-tween. A node
    // resting at 0.8 shrinks to 0.68 and returns to 0.8.
    if (!resting) resting = {node.scaleX(), node.scaleY()};
    return *resting;
}

void showPress(const TouchEvent& event) {
    const bool isPressed = event.phase == TouchPhase::Began;
    // Moves and hovering leave the running tween alone.
    if (!isPressed && event.phase != TouchPhase::Ended) return;
    const Point scale = restingScaleOf(*event.currentTarget) * (isPressed ? PRESSED_SCALE : 1);
    tween(event.currentTarget, PRESS_SECONDS,
          {.scaleX = scale.x, .scaleY = scale.y, .ease = isPressed ? Ease::CubicOut : Ease::BounceOut});
}

void playTapSound() {
    const Settings& settings = singleton<Settings>();
    if (settings.playSound && !settings.isSoundDisabled) settings.playSound(settings.defaultSoundId);
}

}  // namespace

void provideBasicButton(const NodePtr& node, std::function<void()> onTap, ButtonOptions options) {
    // Returns before touching the record, so an earlier binding stays in force.
    if (!onTap) return;
    const auto button = NodeTable<Button>::of(*node);
    // The press listens before the gesture, so that on release the bounce starts last and wins.
    button->press = options.pressEffect ? node->events().touch.connect(showPress) : Connection();
    // The handler captures a reference instead of the shared pointer, so it does not itself keep
    // the node alive.
    button->tap.emplace(node, [&target = *node, onTap = std::move(onTap), silent = options.silent](Point) {
        if (!silent) bounce(target.shared_from_this());
        onTap();
        if (!silent) playTapSound();
    });
}

void disableBasicButton(const NodePtr& node) {
    if (!node) return logDebug("--> UIFunctionalityProvider disableBasicButton display is null!");
    if (const auto button = NodeTable<Button>::find(*node)) {
        // Only the gesture and the press connection go. The record stays, so isButton still
        // answers true while gesture gives null, and a new binding reuses the resting scale.
        button->tap.reset();
        button->press.disconnect();
    }
}

bool isButton(const Node& node) {
    return NodeTable<Button>::find(node) != nullptr;
}

const TapGesture* gesture(const NodePtr& node) {
    const auto button = NodeTable<Button>::find(*node);
    return button && button->tap ? &*button->tap : nullptr;
}

void bounce(const NodePtr& node) {
    const Point rest = restingScaleOf(*node);
    tween(node, BOUNCE_SECONDS,
          {.scaleX = through(rest.x * BOUNCE_SCALE, rest.x), .scaleY = through(rest.y * BOUNCE_SCALE, rest.y)});
}

void registerPlaySoundFunction(std::function<void(int)> play, int defaultSoundId) {
    singleton<Settings>().playSound = std::move(play);
    singleton<Settings>().defaultSoundId = defaultSoundId;
}

void disableDefaultSound() {
    singleton<Settings>().isSoundDisabled = true;
}

}  // namespace ostrevan::GpuUIFunctionalityProvider
