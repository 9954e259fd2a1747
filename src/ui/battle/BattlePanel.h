#pragma once

#include "framework/ui/UIObject.h"
#include "platform/scene/Image.h"
#include "ui/battle/ZoneSelector.h"

namespace ostrevan {

class Monster;

/// The tap area over the monster, with the names of the monster and the zone, the kill count and the zone strip. It
/// also brings each new monster on, and keeps the background in step with the zone.
class BattlePanel : public UIObject {
public:
    explicit BattlePanel(SkarvinUIManager& uiManager);

    ZoneSelector& zoneSelector() { return _zoneSelector; }
    /// Where a finger last moved over the tap area.
    Point curTouchPoint() const { return _curTouchPoint; }

    void update();
    /// Gives the monster its avatar, and drops that into the world.
    void setCurrentMonster(Monster& monster);
    /// Shows that background until the zone changes; 0 is the zone's own.
    void changeBackground(int id = 0);

    /// Makes room for an opening tab panel, and takes it back.
    void slideUp() { makeRoom(true); }
    void slideDown() { makeRoom(false); }
    bool isPanelOpen() const { return _isPanelOpen; }

private:
    void setup() override;
    void listenToTaps();
    void onTouch(const TouchEvent& event);
    bool isOnHudButton(Point position) const;
    std::string announce(const Monster& monster);
    void makeRoom(bool isPanelOpen);
    void fitMonsterIntoView(double seconds);

    SkarvinUIManager& _uiManager;
    UserData& _userData;
    ZoneSelector _zoneSelector;

    NodePtr _clicker;
    NodePtr _skullIcon;
    NodePtr _clock;
    TextFieldPtr _zoneName;
    TextFieldPtr _progress;
    ImagePtr _background;
    int _curBackgroundId = 0;

    Point _curTouchPoint;
    double _previousTapTime = 0;
    bool _isPanelOpen = false;
    double _monsterReach = 0;  ///< above its feet, at full size
};

}  // namespace ostrevan
