/*
 * Brings a freshly read record, in place, into ranges that the game can run with. `repairRecord`
 * mends the record's own numbers and zones, rebuilds the heroes, sees to the two random
 * generators, and then leaves ancients, outsiders, items and mercenaries to their own `repair`.
 * The generator of primals and those four children are dereferenced untested, so the record must
 * already have them.
 */
#include "models/save/RecordRepair.h"

#include "models/Repairs.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"
#include "models/heroes/HeroCollection.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/zones/Zone.h"

#include <cmath>
#include <utility>

namespace ostrevan {
namespace {

// Far beyond play, and low enough that sums of them stay inside an int and loops over them end.
constexpr int MAX_HERO_LEVEL = 100'000'000;
constexpr int MAX_GILDS = 1'000'000;
constexpr double MAX_COUNT = 1e18;

void repairNumbers(UserData& user) {
    for (const Field& field : user.getFields()) {
        // This pass must come before the factors below. A NaN compares false with everything, so
        // `*factor <= 0` alone would let it through; turned into 0 here, it then becomes 1 there.
        if (auto* number = user.findField<double>(field.name); number && !std::isfinite(*number)) *number = 0;
        if (auto* amount = user.findField<BigNumber>(field.name)) repairAmount(*amount);
    }
    // At 0 the player could never earn the reset that would mend them.
    for (double* factor : {&user.clickMultiplier, &user.allDpsMultiplier, &user.goldMultiplier, &user.baseClickDamage,
                           &user.criticalMultiplier})
        if (*factor <= 0) *factor = 1;
    for (double* count : {&user.ancientSouls, &user.ancientSoulsTotal, &user.totalHeroLevels, &user.totalKills,
                          &user.epicHeroSeed, &user.clickDpsPercent})
        keepWithin(*count, 0, MAX_COUNT);
    keepWithin(user.purchasedGilds, 0, MAX_GILDS);
    keepWithin(user.extraGildsAwarded, 0, MAX_GILDS);
    keepWithin(user.rarestMercenaryEver, 1, Rarities::COUNT);
}

void repairZones(UserData& user) {
    keepWithin(user.highestFinishedZone, 0, Zone::MAX_LEVEL);
    keepWithin(user.highestFinishedZonePersist, 0, Zone::MAX_LEVEL);
    // A player who has finished no zone stands in zone 1, so this range is that of the finished
    // zones shifted up by one.
    keepWithin(user.currentZoneHeight, 1, Zone::MAX_LEVEL + 1);
    keepWithin(user.epicHeroReceivedUpTo, 0, Zone::MAX_LEVEL);
}

/// Makes the collection anew, so that every hero's uid is its id, as the whole game assumes.
void repairHeroes(UserData& user) {
    const auto saved = std::exchange(user.heroCollection, std::make_shared<HeroCollection>());
    // Walks the ids of the game, not the saved heroes: a hero that the save lacks comes in new,
    // and of two saved under one id at most one survives.
    for (int id = 1, count = user.numHeroes(); id <= count; ++id) {
        Hero& hero = user.heroCollection->getHero(user.heroCollection->addById(id));
        if (const Hero* old = saved->findById(id)) hero = *old;
        // The copy above brings the old uid along, so the uid is set after it.
        hero.uid = id;
        keepWithin(hero.level, 0, MAX_HERO_LEVEL);
        keepWithin(hero.epicLevel, 0, MAX_GILDS);
        repairAmount(hero.damageMultiplier);
        if (hero.damageMultiplier.eqN(0)) hero.damageMultiplier = 1;
    }
}

}  // namespace

void repairRecord(UserData& user) {
    repairNumbers(user);
    repairZones(user);
    repairHeroes(user);
    dropUnlessSeeded(user.epicRoller);
    // The new seed comes from the record's own start time, not from the clock.
    if (Random& primals = *user.primalNumberGenerator; !Random::isValidSeed(primals.seed))
        primals.seedFromTime(user.startTimestamp);
    user.ancients->repair();
    user.outsiders->repair();
    user.items->repair();
    user.mercenaries->repair();
}

}  // namespace ostrevan
