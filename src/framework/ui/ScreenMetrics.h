#pragma once

#include "platform/scene/Stage.h"

namespace ostrevan {

// The screen in design units. The window scales the whole stage, so nothing in the game deals in pixels.

inline constexpr double SCREEN_WIDTH = 640;
/// The height that full-screen art is drawn for.
inline constexpr double DESIGN_HEIGHT = 1136;

/// 1136 on a phone and 853 on a desktop.
inline double screenHeight() {
    return Stage::instance().height();
}

}  // namespace ostrevan
