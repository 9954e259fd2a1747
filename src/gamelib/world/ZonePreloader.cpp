#include "gamelib/world/ZonePreloader.h"

#include "gamelib/embed/ImageEmbeds.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "models/zones/ZoneManager.h"

namespace ostrevan {
namespace {

void addSheetsOf(const Zone& zone, std::vector<SheetPtr>& sheets) {
    if (const TexturePtr background = ImageEmbeds::getBackground(zone.background()))
        sheets.push_back(background->sheet());

    std::vector<int> monsterIds = zone.row().monsters;
    monsterIds.insert(monsterIds.end(), {zone.subBossId(), zone.bossId(), Monster::TREASURE_CHEST_ID});
    for (const int id : monsterIds)
        if (SheetPtr sheet = MonsterEmbeds::getSheet(Monster(id))) sheets.push_back(std::move(sheet));
}

}  // namespace

void ZonePreloader::prepareAround(const Zone& zone) {
    // The arena is a short visit, and the zone to return to is prepared already.
    if (zone.isTitanZone) return;

    std::vector<int> zoneIds{zone.id};
    for (const int neighbour : {zone.height + 1, std::max(zone.height - 1, 1)})
        if (const int id = ZoneManager::getZoneIdForLevel(neighbour); id != zone.id) zoneIds.push_back(id);
    if (zoneIds == _zoneIds) return;

    std::vector<SheetPtr> sheets;
    for (const int id : zoneIds)
        addSheetsOf(Zone(id), sheets);
    for (const SheetPtr& sheet : sheets)
        sheet->preload();
    _zoneIds = std::move(zoneIds);
    _sheets = std::move(sheets);
}

}  // namespace ostrevan
