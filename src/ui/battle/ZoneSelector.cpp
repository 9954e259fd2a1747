/*
 * Keeps three zone buttons centred on one level and lets the arrows move that view. A Selected
 * status or an arrow step sets the level in view, and redrawButtons then gives the same three
 * buttons their new levels and slides their holder. A tap only hands its zone to the zone manager;
 * the strip itself moves when a Selected status arrives.
 */
#include "ui/battle/ZoneSelector.h"

#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/scene/motion/Tween.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/ZoneButton.h"

namespace ostrevan {
namespace {

/// Where the button of the level in view stands in the strip.
constexpr double OFF_SET_X = 87;
constexpr double BUTTON_PITCH = 85;
constexpr double BUTTON_Y = 30;
constexpr int BUTTONS_ON_EACH_SIDE = 1;
constexpr double SLIDE_SECONDS = 0.25;
constexpr double ARROW_TICK_MS = 100;

// The press itself steps one level, and ticks follow every 100 ms. Ticks 1 to 6 add nothing, so a
// short press moves one level; ticks 7 to 30 add 3 each, and from tick 31, about 3.1 seconds in,
// each adds 11.
int levelsPerTick(int tick) {
    return tick >= 31 ? 11 : tick >= 7 ? 3 : 0;
}

}  // namespace

ZoneSelector::ZoneSelector(SkarvinUIManager& uiManager) : _uiManager(uiManager), _userData(uiManager.userData()) {}

void ZoneSelector::setup() {
    setupArrow(clip("leftArrow"), -1);
    setupArrow(clip("rightArrow"), 1);
    for (auto& button : _visibleButtons) {
        button = clip("zoneHolder")->add<ZoneButton>();
        button->setVisible(false);
        _connections += button->events().click.connect([this, &button](const MouseEvent&) { onZoneClick(*button); });
    }
    _connections +=
        _userData.zoneManager().zoneStatusSignal().connect([this](ZoneStatus status) { onZoneStatus(status); });
}

void ZoneSelector::selectZone(const Zone& zone) {
    if (!zone.isTitanZone) _curZoneViewHeight = zone.height;
}

void ZoneSelector::onZoneStatus(ZoneStatus status) {
    const std::shared_ptr<Zone>& zone = _userData.zoneManager().curZone();
    if (status == ZoneStatus::Selected && zone) selectZone(*zone);
    redrawButtons();
}

void ZoneSelector::onZoneClick(const ZoneButton& button) {
    const std::shared_ptr<Monster>& monster = _uiManager.battleManager().curMonster();
    if (button.zone->level == _curZoneViewHeight && !(monster && monster->isBoss)) return;
    _userData.zoneManager().setCurZone(button.zone);
    playSound(SoundIds::BUTTON);
}

void ZoneSelector::redrawButtons() {
    const ZoneManager& zones = _userData.zoneManager();
    bool isAnyZoneNew = false;
    int level = _curZoneViewHeight - BUTTONS_ON_EACH_SIDE;
    for (const auto& button : _visibleButtons) {
        // With level 1 in view the first button would get level 0, so it is hidden.
        button->setVisible(level >= 1 && level <= _userData.zoneAccessibleLimit());
        if (button->visible()) {
            const bool isNew = level >= _userData.highestFinishedZone && level > zones.highestZoneVisited();
            isAnyZoneNew |= isNew;
            button->setName("zone" + std::to_string(level));
            button->setPosition(level * BUTTON_PITCH, BUTTON_Y);
            button->zone = zones.getZoneByHeight(level);
            button->renderZone();
            button->glow(level == _userData.currentZoneHeight);
            button->setAttention(isNew);
        }
        ++level;
    }

    // After a leap of many zones the strip slides in from one place away, instead of streaking across the screen.
    const ClipPtr holder = clip("zoneHolder");
    // Buttons stand at their level times the pitch, so the holder moves the other way: with level
    // 5 in view its button is at 425, the holder rests at 87 - 425 = -338, and the button shows at
    // 87.
    const double restX = OFF_SET_X - _curZoneViewHeight * BUTTON_PITCH;
    // Going from level 5 to 50, the holder jumps from -338 to -4078 and slides only the last 85 to
    // -4163.
    holder->setX(std::clamp(holder->x(), restX - BUTTON_PITCH, restX + BUTTON_PITCH));
    tween(holder, SLIDE_SECONDS, {.x = restX});
    updateZoneAlert(isAnyZoneNew);
}

void ZoneSelector::updateZoneAlert(bool isAnyZoneNew) {
    if (!_uiManager.hasGpuUI()) return;
    if (!isAnyZoneNew)
        _uiManager.gpuUI().removeZoneAlert();
    else if (_userData.numWorldResets == 0 && _curZoneViewHeight == _userData.highestFinishedZone)
        _uiManager.gpuUI().showZoneAlert();
}

void ZoneSelector::setupArrow(const ClipPtr& arrow, int direction) {
    arrow->gotoAndStop(1);
    arrow->setVisible(false);
    _connections += arrow->events().mouseDown.connect([this, &arrow = *arrow, direction](const MouseEvent&) {
        arrow.gotoAndStop(2);
        stepView(direction);
        // The count starts from zero at each press, and copies of the callback share it.
        _arrowTimer = Runtime::current().every(ARROW_TICK_MS, [this, direction, tick = std::make_shared<int>()] {
            stepView(direction * levelsPerTick(++*tick));
        });
    });
    const auto release = [this, &arrow = *arrow](const MouseEvent&) {
        arrow.gotoAndStop(1);
        _arrowTimer.cancel();
    };
    _connections += arrow->events().mouseUp.connect(release);
    _connections += arrow->events().mouseOut.connect(release);
}

void ZoneSelector::stepView(int levels) {
    // The lower bound is applied last, so the view stays at 1 even while highestFinishedZone is 0.
    _curZoneViewHeight = std::max(1, std::min(_curZoneViewHeight + levels, _userData.highestFinishedZone));
    redrawButtons();
    // This follows the redraw, which may itself have just shown the alert.
    _uiManager.gpuUI().removeZoneAlert();
}

}  // namespace ostrevan
