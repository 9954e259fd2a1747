/*
 * Damage, prices, monster life and gold are computed from the rows' base values, geometric growth
 * and the current user's bonuses. The two process methods route a formula name from a row to the
 * method that implements it. Gold is derived from the finished monster life, so a change to the
 * life curve also changes income. The one piece of state is the list of life anchors, which even
 * const calls may extend.
 */
#include "models/Formulas.h"

#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/zones/Monster.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double PRICE_GROWTH = 1.07;
constexpr double CLICK_HERO_FIRST_PRICE = 5;
/// Up to here each level of the click hero also raises his base price by 1.
constexpr int CLICK_HERO_RAMP_END = 15;
// This is 5 + 15 = 20, the base price that applies from level 15 on.
constexpr double CLICK_HERO_FULL_PRICE = CLICK_HERO_FIRST_PRICE + CLICK_HERO_RAMP_END;

// Life grows by 1.55 per level up to level 140. Beyond it the rate is 1.145, plus 0.005 for each
// full block of 500 levels.
constexpr int PIVOT_LEVEL = 140;
constexpr double ANCHOR_BASE_LIFE = 10;
constexpr double FLAT_LIFE_PER_LEVEL = 10;
constexpr double EARLY_LIFE_GROWTH = 1.55;
constexpr double LATE_LIFE_GROWTH = 1.145;
constexpr int LEVELS_PER_BLOCK = 500;
constexpr double LIFE_GROWTH_PER_BLOCK = 0.005;
constexpr int LAST_UNTRANSCENDED_ZONE = 500;
constexpr double OLD_EARLY_LIFE_GROWTH = 1.6;
constexpr double OLD_LATE_LIFE_GROWTH = 1.15;

constexpr double LIFE_PER_GOLD = 15;
// Gold gains 2.5% per level above 75 until the factor would pass 3. Level 119 gives about 2.96,
// and level 120 is the first to be capped.
constexpr int RICH_LEVELS_START = 75;
constexpr double RICH_LEVELS_GROWTH = 1.025;
constexpr double RICH_LEVELS_CAP = 3;

/// The sum of growth^level over the levels bought. Dividing before a price joins in keeps a single first level at
/// exactly 1, so that it costs the price in the table and not a coin less.
BigNumber priceGrowthBetween(int fromLevel, int toLevel) {
    // `fromLevel` is counted and `toLevel` is not: 0 to 3 gives 1 + 1.07 + 1.1449 = 3.2149. Equal
    // levels give 0.
    const BigNumber growth = PRICE_GROWTH;
    return growth.pow(toLevel).subtract(growth.pow(fromLevel)).divideN(PRICE_GROWTH - 1);
}

BigNumber clickHeroPrice(int fromLevel, int toLevel, double discount) {
    if (fromLevel > CLICK_HERO_RAMP_END)
        return priceGrowthBetween(fromLevel, toLevel).multiplyN(CLICK_HERO_FULL_PRICE * discount);

    // A purchase that starts on the ramp is summed level by level, since the base price changes
    // with each one. Without a discount, 0 to 2 costs 5 + 6 * 1.07 = 11.42, which the caller
    // rounds down to 11.
    BigNumber sum;
    for (int level = std::max(fromLevel, 0); level < std::min(toLevel, CLICK_HERO_RAMP_END); ++level)
        sum.plusEquals((CLICK_HERO_FIRST_PRICE + level) * std::pow(PRICE_GROWTH, level) * discount);
    // The levels from 15 on share one base price, so the closed form of the series covers them.
    // The loop above stops at level 14, so no level is counted twice.
    if (toLevel > CLICK_HERO_RAMP_END) {
        const double growth = std::pow(PRICE_GROWTH, toLevel) - std::pow(PRICE_GROWTH, CLICK_HERO_RAMP_END);
        sum.plusEquals(CLICK_HERO_FULL_PRICE * growth / (PRICE_GROWTH - 1) * discount);
    }
    return sum;
}

double lifeGrowthOfBlock(int block) {
    return LATE_LIFE_GROWTH + LIFE_GROWTH_PER_BLOCK * block;
}

BigNumber withBossFactor(BigNumber life, const Monster& monster) {
    return monster.isBoss ? life.multiplyN(currentUser().getBossHpMultiplier()) : life;
}

/// The old curve up to `level`, not yet rounded.
BigNumber oldLife(const Monster& monster, int level) {
    // Level 1 gives 0, which leaves the base life without growth or flat life. Above the pivot the
    // value stays at 139.
    const double earlyLevels = std::min(level, PIVOT_LEVEL) - 1.0;
    const BigNumber grown = monster.baseLife().multiply(BigNumber(OLD_EARLY_LIFE_GROWTH).pow(earlyLevels));
    // The flat life and the boss factor come before the late growth, which therefore multiplies
    // them too. `monsterLifeFormula1` instead adds the flat life after all growth.
    const BigNumber life = withBossFactor(grown.addN(earlyLevels * FLAT_LIFE_PER_LEVEL), monster);
    return level > PIVOT_LEVEL ? life.multiply(BigNumber(OLD_LATE_LIFE_GROWTH).pow(level - PIVOT_LEVEL)) : life;
}

double goldLevelFactor(int level) {
    if (level <= RICH_LEVELS_START) return 1;
    return std::min(RICH_LEVELS_CAP, std::pow(RICH_LEVELS_GROWTH, level - RICH_LEVELS_START));
}

}  // namespace

Formulas& Formulas::instance() {
    return singleton<Formulas>();
}

BigNumber Formulas::processHeroFormula(std::string_view name, const Hero& hero, int level, int toLevel) const {
    // As 0 is replaced, a price from level 0 can be asked for by name only while the hero is at
    // level 0.
    if (level == 0) level = hero.level;
    if (name == "heroAttackFormula1") return heroAttackFormula1(hero, level);
    if (name == "heroClickDamageFormula1") return heroClickDamageFormula1(hero, level);
    if (name == "heroGoldPerSecondFormula1") return heroGoldPerSecondFormula1(hero, level);
    if (name == "heroCostFormula1") return heroCostFormula1(hero, level, toLevel);
    return {};
}

BigNumber Formulas::processMonsterFormula(std::string_view name, const Monster& monster) const {
    if (name == "monsterLifeFormula1") return monsterLifeFormula1(monster);
    if (name == "monsterGoldFormula1") return monsterGoldFormula1(monster);
    if (name == "oldMonsterLifeFormula1") return oldMonsterLifeFormula1(monster);
    if (name == "testMonsterLifeFormula1") return testMonsterLifeFormula1(monster);
    logWarning("WARNING: {} not found in Formulas", name);
    return {};
}

BigNumber Formulas::heroAttackFormula1(const Hero& hero, int level) const {
    const UserData& user = currentUser();
    return BigNumber(hero.baseAttack())
        .multiplyN(level)
        .multiply(hero.damageMultiplier)
        .multiplyN(user.allDpsMultiplier)
        .multiply(user.getHeroSoulWorldDamageBonus().percentIncreaseToMultiplier())
        .multiply(hero.getEpicBonus())
        .multiplyN(user.getRubyDamageMultiple());
}

BigNumber Formulas::heroClickDamageFormula1(const Hero& hero, int level) const {
    // The product would be 0 anyway, so the user's bonuses need not be read.
    if (hero.baseClickDamage() == 0) return {};
    const UserData& user = currentUser();
    return BigNumber(hero.baseClickDamage())
        .multiplyN(level)
        .multiply(hero.damageMultiplier)
        .multiplyN(user.clickMultiplier)
        .multiplyN(user.allDpsMultiplier)
        .multiply(user.getHeroSoulWorldDamageBonus().percentIncreaseToMultiplier());
}

BigNumber Formulas::heroCostFormula1(const Hero& hero, int fromLevel, int toLevel) const {
    // The bonus is a percentage: 20 gives a factor of 0.8.
    const double discount = 1 - currentUser().ancients->heroLevelCostPercent().numberValue() * 0.01;
    if (hero.id == Hero::CLICK_HERO_ID) return clickHeroPrice(fromLevel, toLevel, discount).floor();
    return priceGrowthBetween(fromLevel, toLevel).multiply(hero.baseCost()).multiplyN(discount).floor();
}

BigNumber Formulas::heroCostUpToLevel(const Hero& hero, int fromLevel, int count) const {
    // Each price is rounded down before it is added. For the click hero from level 0 with `count`
    // 3 and no discount, the sum is 0 + 5 + 11 = 16.
    BigNumber sum;
    for (int levels = 0; levels < count; ++levels)
        sum.plusEquals(heroCostFormula1(hero, fromLevel, fromLevel + levels));
    return sum;
}

BigNumber Formulas::monsterLifeFormula1(const Monster& monster) const {
    const UserData& user = currentUser();
    // Finishing exactly zone 500 keeps the new curve. Beyond it the old curve applies to monsters
    // of every level, not only to those above 500.
    if (!user.transcendent && user.highestFinishedZonePersist > LAST_UNTRANSCENDED_ZONE)
        return oldMonsterLifeFormula1(monster);

    const int level = monster.level;
    BigNumber life;
    if (level <= PIVOT_LEVEL) {
        life = BigNumber(EARLY_LIFE_GROWTH).pow(level - 1.0).multiply(monster.baseLife());
    } else {
        // Level 1200 is in block 2: 200 levels of growth at 1.155 on top of the anchor at level
        // 1000. In block 0 growth starts from the pivot, so level 300 has 160 levels at 1.145. The
        // monster's own base life plays no part here, as the anchors start from a fixed 10.
        const int block = level / LEVELS_PER_BLOCK;
        const int anchorLevel = std::max(PIVOT_LEVEL, block * LEVELS_PER_BLOCK);
        life = BigNumber(lifeGrowthOfBlock(block)).pow(level - anchorLevel).multiply(lifeAnchor(block));
    }
    // The flat part stops rising at the pivot, where it is 139 * 10 = 1390.
    life.plusEquals((std::min(level, PIVOT_LEVEL) - 1.0) * FLAT_LIFE_PER_LEVEL);
    return withBossFactor(life, monster).ceil();
}

BigNumber Formulas::lifeAnchor(int block) const {
    // The first anchor is 10 * 1.55^139, the early curve's value at level 140 without the flat
    // life. The later ones are built on it, so it must exist before the loop.
    if (_lifeAnchors.empty())
        _lifeAnchors.push_back(BigNumber(EARLY_LIFE_GROWTH).pow(PIVOT_LEVEL - 1).multiplyN(ANCHOR_BASE_LIFE));
    for (int last = static_cast<int>(_lifeAnchors.size()) - 1; last < block; ++last) {
        // The first step covers only the 360 levels from 140 to 500, at 1.145. The next covers 500
        // levels at 1.15. Each anchor multiplies the one before, so the curve has no jump where a
        // block begins.
        const int levels = last == 0 ? LEVELS_PER_BLOCK - PIVOT_LEVEL : LEVELS_PER_BLOCK;
        _lifeAnchors.push_back(BigNumber(lifeGrowthOfBlock(last)).pow(levels).multiply(_lifeAnchors.back()));
    }
    return _lifeAnchors[block];
}

BigNumber Formulas::oldMonsterLifeFormula1(const Monster& monster) const {
    return oldLife(monster, monster.level).ceil();
}

BigNumber Formulas::testMonsterLifeFormula1(const Monster& monster) const {
    constexpr int BLOCK = 1000;
    constexpr double GROWTH_PER_BLOCK = 0.05;

    // The boss factor is already in this value and must not be applied again.
    BigNumber life = oldLife(monster, std::min(monster.level, BLOCK));
    for (int block = 1; block <= monster.level / BLOCK; ++block) {
        // Level 2300 gets 1000 levels at 1.2 and then 300 at 1.25. A level exactly on a block
        // border adds a step of 0 levels, which multiplies by 1.
        const int levels = std::min(BLOCK, monster.level - block * BLOCK);
        life.timesEquals(BigNumber(OLD_LATE_LIFE_GROWTH + GROWTH_PER_BLOCK * block).pow(levels));
    }
    return life.ceil();
}

BigNumber Formulas::monsterGoldFormula1(const Monster& monster, GoldBoosts boosts) const {
    const UserData& user = currentUser();
    // Life arrives rounded up and with the boss factor included, so a boss's gold rises with its
    // life.
    BigNumber gold = monsterLifeFormula1(monster).divideN(LIFE_PER_GOLD).multiplyN(user.goldMultiplier);
    if (boosts.skill) gold.timesEqualsN(1 + user.getSkillBonus(SkillBonus::GoldBonus));
    if (monster.id == Monster::TREASURE_CHEST_ID) gold.timesEquals(user.getTreasureChestMultiplier());
    gold.timesEquals(user.ancients->goldPercent().percentIncreaseToMultiplier());
    gold.timesEqualsN(goldLevelFactor(monster.level));
    if (boosts.adBonus && user.isAdBonusActive()) gold.timesEqualsN(UserData::AD_BONUS_MULTIPLIER);
    // Rounding up comes last, so a positive amount pays at least 1: a life of 10 without bonuses
    // gives 0.67 and pays 1.
    return gold.ceil();
}

}  // namespace ostrevan
