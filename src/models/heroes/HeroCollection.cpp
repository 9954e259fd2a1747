/*
 * Holds the player's heroes in a map by uid, with lookups by uid or table id, a size limit and
 * totals over levels and gilds.
 */
#include "models/heroes/HeroCollection.h"

#include <algorithm>

#include <fmt/format.h>

namespace ostrevan {

const ModelSchema& HeroCollection::schema() const {
    static const ModelSchema schema("HeroCollection", DynamicCollectionContainer::schema(),
                                    {
                                        field<&HeroCollection::heroes>("heroes"),
                                        field<&HeroCollection::maxSize>("maxSize"),
                                    });
    return schema;
}

int HeroCollection::addById(int heroId) {
    if (isFull()) throw GameError("HeroCollection is full.");
    const auto hero = std::make_shared<Hero>(heroId);
    // The string is the name under which schema() lists the map. The uid that comes back is stored
    // in the hero as well.
    hero->uid = appendToCollection("heroes", hero);
    return hero->uid;
}

Hero& HeroCollection::getHero(int uid) const {
    const auto found = heroes.find(uid);
    if (found == heroes.end()) throw GameError(fmt::format("Hero '{}' does not exist in HeroCollection.", uid));
    return *found->second;
}

Hero& HeroCollection::getById(int heroId) const {
    Hero* hero = findById(heroId);
    if (!hero) throw GameError(fmt::format("Hero that goes by static ID '{}' not found HeroCollection", heroId));
    return *hero;
}

void HeroCollection::deleteHero(int uid) {
    // Called only for its exception, since erase would pass over an unknown uid in silence.
    getHero(uid);
    heroes.erase(uid);
}

Hero* HeroCollection::findById(int heroId) const {
    // The map is keyed by uid, so finding an id takes a scan, and with duplicates the first in map
    // order wins. The pointer does not own the hero.
    for (const auto& [uid, hero] : heroes)
        if (hero->id == heroId) return hero.get();
    return nullptr;
}

int HeroCollection::quantityOf(int heroId) const {
    return static_cast<int>(std::ranges::count(heroes, heroId, [](const auto& entry) { return entry.second->id; }));
}

bool HeroCollection::hasAnyHeroWithLevel(int level) const {
    return std::ranges::any_of(heroes, [&](const auto& entry) { return entry.second->level >= level; });
}

double HeroCollection::getTotalHeroLevels() const {
    // A double, since the sum of many int levels could leave the range of an int.
    double total = 0;
    for (const auto& [uid, hero] : heroes)
        total += hero->level;
    return total;
}

int HeroCollection::getTotalEpicLevels() const {
    int total = 0;
    for (const auto& [uid, hero] : heroes)
        total += hero->epicLevel;
    return total;
}

}  // namespace ostrevan
