#pragma once

#include "platform/scene/Sprite.h"

#include <cstdint>
#include <string>

namespace ostrevan {

class Monster;
class Zone;

/// A line of text that slides in over the battle, stays a while and fades.
struct BattleMessage {
    static constexpr std::uint32_t SUCCESS_COLOR = 0x00FF99;

    Point position;
    std::string text;  ///< translated
    std::uint32_t color = 0xFF9933;
    std::string name = {};  ///< a named message replaces the last one of that name
    double scale = 1;
    double seconds = 1.8;
    /// Shown even while a screen covers the battle: one that the screen or a reward gives, not the fight's own.
    bool whileCovered = false;
};

/// A handful of icons that burst from one place and fly to a counter.
struct CurrencyGain {
    std::string icon;  ///< a frame of the general atlas
    double count = 1;
    Point from;
    Point to;
    double delay = 0;
};

/// What the battle and the managers around it need of the battle screen.
class BattleView {
public:
    virtual ~BattleView() = default;

    /// Builds the HUD. The battle calls it once, when its world exists, and puts `hudDisplay` on top of that.
    virtual void setupHud() = 0;
    virtual SpritePtr hudDisplay() const = 0;
    /// The layer of the HUD's monster texts and top bar, which the popups over the battle hide and the tab panels
    /// cover: the treasures of the battle lie in it.
    virtual SpritePtr hudHolder() const = 0;
    /// The topmost layer of the HUD.
    virtual SpritePtr effectsLayer() const = 0;

    /// Every step of the battle: the overlay first, then the HUD.
    virtual void update(double seconds) = 0;
    /// The battle has changed what the monster's and the zone's texts say (a kill, a zone's progress) within its
    /// step: they say it at once, so that a message that follows is placed around what they say now.
    virtual void refreshTexts() = 0;
    /// The record was reset and has settled.
    virtual void onUserReset() = 0;
    /// A tab panel opens or closes: the battle panel and the HUD make room, or take it back.
    virtual void slideUp() = 0;
    virtual void slideDown() = 0;

    // The battle panel and its zone strip

    /// Gives the monster its avatar (`generateAvatar`) and drops that into the battle's `worldRoot`.
    virtual void setCurrentMonster(Monster& monster) = 0;
    /// Where a finger last moved over the tap area.
    virtual Point curTouchPoint() const = 0;
    /// Centres the strip on the zone.
    virtual void selectZone(const Zone& zone) = 0;

    // The overlay and its tab bar

    virtual void showMessage(const BattleMessage& message) = 0;
    virtual void updateProgressModeToggle() = 0;
    virtual void showHeroesAlert() = 0;
    virtual void hideTitanUI() = 0;

    // The HUD

    virtual void showCurrencyGain(const CurrencyGain& gain) = 0;
    virtual void removeZoneAlert() = 0;
    virtual void checkAchievements() = 0;
    virtual void checkItemAlert() = 0;
    virtual void checkClansVisible() = 0;
    /// The achievements or the gild popup is open.
    virtual bool isAchievementsShowing() const = 0;
};

}  // namespace ostrevan
