#pragma once

#include "models/heroes/Hero.h"

namespace ostrevan {

/// The player's heroes by uid. They are added in ascending id, so a hero's uid is its id.
class HeroCollection : public DynamicCollectionContainer {
public:
    static constexpr int DEFAULT_MAX_SIZE = 256;

    Collection<Hero> heroes;
    int maxSize = DEFAULT_MAX_SIZE;

    const ModelSchema& schema() const override;

    /// Adds a hero at level 0 and gives its uid. Throws when the collection is full.
    int addById(int heroId);
    /// These three throw when there is no such hero.
    Hero& getHero(int uid) const;
    Hero& getById(int heroId) const;
    void deleteHero(int uid);
    /// Null when there is no such hero.
    Hero* findById(int heroId) const;
    void clear() { heroes.clear(); }

    bool has(int uid) const { return heroes.contains(uid); }
    bool hasById(int heroId) const { return findById(heroId) != nullptr; }
    int quantityOf(int heroId) const;
    int numHeroes() const { return static_cast<int>(heroes.size()); }
    bool isFull() const { return numHeroes() >= maxSize; }

    /// Throws when there is no such hero.
    bool hasHeroWithLevel(int heroId, int level) const { return getById(heroId).level >= level; }
    bool hasAnyHeroWithLevel(int level) const;
    double getTotalHeroLevels() const;
    int getTotalEpicLevels() const;
    void addEpicLevel(int heroId, int count = 1) { getById(heroId).epicLevel += count; }
};

}  // namespace ostrevan
