/*
 * Keeps one current zone, feeds it the elapsed time and fails it when its timer is spent. Changes
 * of zone all end in `setCurZone`, which connects the zone to the shared status signal, resets it
 * and then tells the listeners.
 */
#include "models/zones/ZoneManager.h"

#include "models/UserData.h"
#include "models/zones/Zone.h"

#include <algorithm>

namespace ostrevan {

void ZoneManager::update(double seconds) {
    const auto zone = _curZone;  // whoever hears of its failure may replace it
    if (!zone) {
        // The zone entered here starts counting down with the next call.
        setCurZoneByHeight(_user.currentZoneHeight);
    } else if (!zone->frozen) {
        zone->update(seconds);
        if (zone->timeLeft() <= 0) zone->fail();
    }
}

void ZoneManager::reset() {
    _highestZoneVisited = 0;
    _curZone.reset();
}

int ZoneManager::getZoneIdForLevel(int level) {
    constexpr int NUM_THEMES = 12;
    // Levels 1 to 5 give row 1 and 6 to 10 row 2; after that each ten levels share a row. Levels
    // 101 to 110 reach row 12, and 111 starts again at row 1.
    const int theme = level <= 10 ? (std::max(level, 1) - 1) / 5 : (level - 1) / 10 + 1;
    return theme % NUM_THEMES + 1;
}

std::shared_ptr<Zone> ZoneManager::getZoneByHeight(int height) const {
    auto zone = std::make_shared<Zone>(getZoneIdForLevel(height), height);
    zone->reset();
    return zone;
}

void ZoneManager::setCurZone(std::shared_ptr<Zone> zone, bool notify) {
    if (!zone->isTitanZone) _user.currentZoneHeight = zone->height;
    _curZone = std::move(zone);
    _curZone->statusSignal = &_zoneStatusSignal;
    _curZone->reset();
    _highestZoneVisited = std::max(_highestZoneVisited, _curZone->height);
    // Raised last, so that listeners find the new zone connected and reset.
    if (notify) _zoneStatusSignal.emit(ZoneStatus::Selected);
}

void ZoneManager::setCurZoneByHeight(int height, bool notify) {
    setCurZone(getZoneByHeight(height), notify);
}

void ZoneManager::startTitanFight(int level) {
    auto arena = std::make_shared<Zone>(Zone::TITAN_ARENA_ID, level);
    arena->isTitanZone = true;
    setCurZone(std::move(arena));
}

}  // namespace ostrevan
