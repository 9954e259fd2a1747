/*
 * Hands out gilds to random heroes, as gifts for zones reached, as rerolls, or as instalments of
 * bought ones. getRandomGoldenHeroes draws the ids from a seed stored on the user and writes it
 * back, so each call continues the same sequence. Methods that cost souls pay before they move a
 * gild, so a refused payment leaves the heroes unchanged.
 */
#include "core/random/Random.h"
#include "models/UserData.h"
#include "models/heroes/HeroCollection.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double FIRST_GILD_ZONE = 100;
constexpr double ZONES_PER_GILD = 10;
constexpr int FIRST_GILDABLE_HERO = 2;
/// A newcomer's gilds spread at least this far down the list.
constexpr int LEAST_GILD_REACH = 5;
/// Bought gilds come back in this many instalments.
constexpr double GILD_INSTALMENTS = 20;

double nextGildZone(double receivedUpTo) {
    // Anything below 100 leads to 100; after that the steps are 10, so 100 leads to 110.
    return receivedUpTo < FIRST_GILD_ZONE ? FIRST_GILD_ZONE : receivedUpTo + ZONES_PER_GILD;
}

/// Looser than `Random::isValidSeed`: the kill count, which is the first seed, can be fractional or large.
bool canSeedGilds(double value) {
    return value > 0 && value < 1e300;
}

}  // namespace

std::vector<int> UserData::getRandomGoldenHeroes(int count, int excludedId) {
    if (!canSeedGilds(epicHeroSeed)) epicHeroSeed = canSeedGilds(totalKills) ? totalKills : Random::anySeed();
    Random generator;
    generator.seed = epicHeroSeed;
    const int lastId = std::max(LEAST_GILD_REACH, getHighestHeroSeen());

    std::vector<int> picks;
    // A draw of the excluded hero is repeated but still advances the seed. The range holds several
    // ids, so excluding one cannot stall the loop. A count of 0 or less returns no picks.
    while (std::ssize(picks) < count) {
        const int id = generator.integer(FIRST_GILDABLE_HERO, lastId);
        if (id != excludedId) picks.push_back(id);
        epicHeroSeed = generator.seed;
    }
    return picks;
}

std::vector<int> UserData::gildRandomHeroes(int count, int excludedId) {
    const std::vector<int> picks = getRandomGoldenHeroes(count, excludedId);
    for (const int id : picks)
        heroCollection->addEpicLevel(id);
    return picks;
}

int UserData::numberOfUncollectedEpicHeroes() const {
    const double zonesPastNext = highestFinishedZonePersist - nextGildZone(epicHeroReceivedUpTo);
    // With gifts received up to 100 and a highest zone of 135, the next is 110 and 25 zones lie
    // past it: 25 / 10 gives 2, plus 1 for zone 110 itself, so 3 are due.
    return zonesPastNext >= 0 ? toInt32(zonesPastNext / ZONES_PER_GILD) + 1 : 0;
}

std::vector<int> UserData::collectEpicHeroGift() {
    const std::vector<int> picks = gildRandomHeroes(1);
    epicHeroReceivedUpTo = nextGildZone(epicHeroReceivedUpTo);
    _attributes.recalculate();
    return picks;
}

std::vector<int> UserData::rerollHero(int heroId) {
    Hero& hero = heroCollection->getById(heroId);
    addSouls(-RANDOM_GILD_MOVE_COST);
    hero.epicLevel -= 1;
    // The same hero is excluded, so the gild always moves.
    return gildRandomHeroes(1, heroId);
}

int UserData::gildSpecificHero(int heroId) {
    Hero& chosen = heroCollection->getById(heroId);
    std::map<int, double> sources;
    for (const auto& [uid, hero] : heroCollection->heroes)
        if (hero->epicLevel >= 1 && hero->id != heroId) sources[hero->id] = 1;
    // Returns 0 before any souls are charged.
    if (sources.empty()) return 0;

    addSouls(-CHOSEN_GILD_MOVE_COST);
    const int sourceId = epicRoller->weightedChoice(sources);
    heroCollection->addEpicLevel(sourceId, -1);
    chosen.epicLevel += 1;
    return sourceId;
}

int UserData::restorePurchasedGilds() {
    if (!(extraGildsAwarded < purchasedGilds)) return 0;
    // Of 50 bought gilds, ceil(50 / 20) = 3 come back per call; after 16 calls 48 are out, and the
    // minimum limits the last call to 2.
    const double count = std::min(std::ceil(purchasedGilds / GILD_INSTALMENTS), purchasedGilds - extraGildsAwarded);
    extraGildsAwarded += count;
    return static_cast<int>(gildRandomHeroes(clampToInt32(count)).size());
}

}  // namespace ostrevan
