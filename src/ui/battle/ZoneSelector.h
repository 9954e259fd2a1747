#pragma once

#include "framework/ui/UIObject.h"
#include "models/zones/ZoneStatus.h"

#include <array>
#include <memory>

namespace ostrevan {

class SkarvinUIManager;
class UserData;
class Zone;
class ZoneButton;

/// The zone strip: the zone in view between its neighbours, as far as they are open. A tap on one goes there.
class ZoneSelector : public UIObject {
public:
    explicit ZoneSelector(SkarvinUIManager& uiManager);

    /// Centres the strip on the zone from the next zone status on; the titan arena is no place on it.
    void selectZone(const Zone& zone);
    void selectById(int height) { _curZoneViewHeight = height; }

private:
    void setup() override;
    void onZoneStatus(ZoneStatus status);
    void onZoneClick(const ZoneButton& button);
    void redrawButtons();
    void updateZoneAlert(bool isAnyZoneNew);

    /// The arrows, which the layout hides, step the view while they are held.
    void setupArrow(const ClipPtr& arrow, int direction);
    void stepView(int levels);

    SkarvinUIManager& _uiManager;
    UserData& _userData;
    int _curZoneViewHeight = 1;
    std::array<std::shared_ptr<ZoneButton>, 3> _visibleButtons;
    ScheduledCall _arrowTimer;
};

}  // namespace ostrevan
