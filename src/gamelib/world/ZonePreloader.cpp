#include "gamelib/world/ZonePreloader.h"

#include "gamelib/embed/ImageEmbeds.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "models/zones/ZoneManager.h"

namespace ostrevan {
namespace {

Zone zoneAt(int level) {
    return Zone(ZoneManager::getZoneIdForLevel(level), level);
}

std::vector<int> likelyMonstersOf(const Zone& zone) {
    if (!zone.isBossZone()) return zone.row().monsters;
    return {zone.isSubBossZone() && zone.subBossId() > 0 ? zone.subBossId() : zone.bossId()};
}

}  // namespace

void ZonePreloader::prepareAround(const Zone& zone) {
    // The arena is a short visit, and the zone to return to is prepared already.
    if (zone.isTitanZone) return;

    std::vector<SheetPtr> sheets;
    const auto prepare = [&sheets](const SheetPtr& sheet) {
        if (sheet) sheets.emplace_back(sheet)->preload();
    };
    // What this zone shows first, then what its neighbours would.
    const auto prepareBackground = [&](int level) {
        if (const TexturePtr background = ImageEmbeds::getBackground(zoneAt(level).background()))
            prepare(background->sheet());
    };
    const auto prepareMonsters = [&](int level) {
        for (const int id : likelyMonstersOf(zoneAt(level)))
            prepare(MonsterEmbeds::getSheet(Monster(id)));
    };
    prepareBackground(zone.level);
    prepareMonsters(zone.level);
    prepareBackground(zone.level + 1);
    prepareBackground(std::max(zone.level - 1, 1));
    prepareMonsters(zone.level + 1);
    _sheets = std::move(sheets);
}

}  // namespace ostrevan
