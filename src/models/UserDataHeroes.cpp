/*
 * Levels heroes and answers questions about which ones the player has or could afford. levelHero
 * pays, raises the level, folds in the milestone factors crossed and then refreshes attributes and
 * achievements, and that order matters.
 */
#include "models/UserData.h"

#include "models/heroes/HeroCollection.h"

#include <algorithm>

namespace ostrevan {

int UserData::numHeroes() const {
    return static_cast<int>(StaticData::instance().rows<HeroRow>().size());
}

void UserData::levelHero(Hero& hero, bool skipRecalculation, int count) {
    // The levels tested here are those before this purchase.
    if (hero.id == Hero::CLICK_HERO_ID && numWorldResets == 0) {
        if (hero.level == 1) {
            trackEvent("step_040_buy_brannoc");
            trackAdjustEvent(AttributionEvent::FirstHeroBought);
        } else if (hero.level == 2) {
            trackEvent("step_050_level_brannoc");
        }
    }

    // The price runs from the current level, so it must be taken before addLevel.
    addGold(hero.getCostUpToLevel(hero.level + count).negate());
    hero.addLevel(count);
    totalHeroLevels += count;
    // getMultiplierForHeroLevel counts back from the new level, so it must follow addLevel. Going
    // from 20 by 10 takes the factors between 20 and 30.
    hero.damageMultiplier.timesEquals(getMultiplierForHeroLevel(hero, count));

    // A caller that skips this has to recalculate and check achievements itself.
    if (skipRecalculation) return;
    _attributes.recalculate();
    checkAchievements();
}

BigNumber UserData::getMultiplierForHeroLevel(const Hero& hero, int count) const {
    return heroMilestones::factorBetween(hero.id, hero.level - count, hero.level);
}

bool UserData::hasHeroWithLevel(int heroId, int level) const {
    return std::ranges::any_of(heroCollection->heroes, [&](const auto& entry) {
        return entry.second->id == heroId && entry.second->level >= level;
    });
}

void UserData::updateHeroCollection(const Collection<Hero>& heroes) {
    for (const auto& [id, hero] : heroes)
        if (!heroCollection->hasById(id)) heroCollection->addById(id);
}

int UserData::getHighestHeroSeen() const {
    for (const auto& [id, row] : StaticData::instance().rows<HeroRow>())
        if (highestGold.ltN(row.baseCost)) return id;
    return numHeroes();
}

}  // namespace ostrevan
