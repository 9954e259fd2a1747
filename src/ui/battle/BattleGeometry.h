#pragma once

#include "framework/ui/ScreenMetrics.h"

/// The heights on the battle screen that the HUD, the overlay and the tab panels agree on.
namespace ostrevan::BattleGeometry {

/// Of an open tab panel.
inline double panelTop() {
    return screenHeight() / 1.7;
}

/// The wooden rim along the top of an open panel's ground, which stands this high above the panel's top.
inline constexpr double PANEL_RIM_HEIGHT = 20;

/// Where the rim of an open panel lies, once the panel has come to rest.
inline Rect panelRim() {
    return {0, panelTop() - PANEL_RIM_HEIGHT, SCREEN_WIDTH, PANEL_RIM_HEIGHT};
}

/// The top of the monster's name, which has its life and its life bar below it.
inline double monsterNameY(bool isPanelOpen) {
    return isPanelOpen ? panelTop() - 125 : screenHeight() - 150;
}

/// On a short screen an open panel leaves the monster so little room that the zone's name has to give way.
inline bool isCramped(bool isPanelOpen) {
    return isPanelOpen && screenHeight() <= 900;
}

/// The middle of the line with the zone's kills or its timer.
inline double zoneStatusY(bool isPanelOpen) {
    return isCramped(isPanelOpen) ? 188 : 230;
}

}  // namespace ostrevan::BattleGeometry
