#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/input/Gestures.h"

#include <functional>

/// Turns a GPU node into a tap button. It stays one until it is disabled or disposed, so a screen that disposes its
/// display has undone all its buttons.
namespace ostrevan::GpuUIFunctionalityProvider {

struct ButtonOptions {
    /// No bounce and no sound: only the handler runs.
    bool silent = false;
    /// Shrinks while the finger is down.
    bool pressEffect = false;
};

/// The usual button: it shrinks under the finger, and on a tap bounces, runs its handler and plays the tap sound.
inline constexpr ButtonOptions WITH_PRESS_EFFECT{.pressEffect = true};

/// Replaces any earlier binding of the node; does nothing without a handler. The effects scale the node about its
/// pivot, in proportion to the scale that it has when it is first touched. The tap's place is
/// `Stage::pointerPosition`.
void provideBasicButton(const NodePtr& node, std::function<void()> onTap, ButtonOptions options = {});
void disableBasicButton(const NodePtr& node);

/// Made a button, enabled or not.
bool isButton(const Node& node);

/// The tap gesture of a button; null for any other node.
const TapGesture* gesture(const NodePtr& node);

/// The bounce of a tap, for a silent button whose handler has accepted it.
void bounce(const NodePtr& node);

void registerPlaySoundFunction(std::function<void(int soundId)> play, int defaultSoundId);
void disableDefaultSound();

}  // namespace ostrevan::GpuUIFunctionalityProvider
