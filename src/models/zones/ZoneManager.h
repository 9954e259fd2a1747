#pragma once

#include "models/zones/ZoneStatus.h"

#include <memory>

namespace ostrevan {

class UserData;
class Zone;

/// Holds the zone being played and runs its timer.
class ZoneManager {
public:
    explicit ZoneManager(UserData& user) : _user(user) {}

    /// Null after `reset` until the next `update`. Copy the pointer before doing anything that raises a status.
    const std::shared_ptr<Zone>& curZone() const { return _curZone; }
    /// Listeners are called in the order in which they connected, and outlive resets.
    ZoneStatusSignal& zoneStatusSignal() { return _zoneStatusSignal; }
    /// The highest zone entered since the start or the last reset.
    int highestZoneVisited() const { return _highestZoneVisited; }

    /// Counts the timer down and fails the zone at 0; without a current zone, enters the record's.
    void update(double seconds);
    void reset();

    /// The row of "zones" that gives a level its looks and monsters: 1 to 12.
    static int getZoneIdForLevel(int level);
    /// A new, reset zone on every call.
    std::shared_ptr<Zone> getZoneByHeight(int height) const;
    void setCurZone(std::shared_ptr<Zone> zone, bool notify = true);
    void setCurZoneByHeight(int height, bool notify = true);
    /// Enters the titan arena; the record keeps the zone to return to.
    void startTitanFight(int level);

private:
    UserData& _user;
    std::shared_ptr<Zone> _curZone;
    ZoneStatusSignal _zoneStatusSignal;
    int _highestZoneVisited = 0;
};

}  // namespace ostrevan
