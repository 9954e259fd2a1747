/*
 * Turns a row of the hero table and the player's progress into damage, prices and milestone
 * factors. The resolve step derives the base attack from cost and id; damage and prices then come
 * from the row's formula texts, which Formulas evaluates for the hero and a level. Attributes sums
 * these results over the hired heroes, and getDpsPercentOfTotal reads that sum back. The milestone
 * functions at the end keep no state and depend only on hero id and level.
 */
#include "models/heroes/Hero.h"

#include "core/text/Translate.h"
#include "models/Formulas.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

// Both ends are inclusive. The scale array has one entry for each id from 27 to 40, so moving
// either end means changing the array too. The upper end also limits which heroes have milestones.
constexpr int FIRST_LATE_HERO = 27;
constexpr int LAST_LATE_HERO = 40;

/// The late heroes cost far more than they hit for. Written out, since the last digit of a computed power may vary.
constexpr double LATE_HERO_ATTACK_SCALE[] = {5e-4,  5e-6,  5e-8,  5e-10, 5e-12, 5e-14, 5e-16,
                                             5e-18, 5e-20, 5e-22, 5e-24, 5e-26, 5e-28, 5e-30};

bool isLateHero(int id) {
    return id >= FIRST_LATE_HERO && id <= LAST_LATE_HERO;
}

}  // namespace

// The column "baseAttack" goes to listedAttack; the field baseAttack has no column and stays 0
// until resolve computes it.
const TableSchema& HeroRow::table() {
    static const TableSchema table("heroes", {
                                                 column<&HeroRow::name>("name"),
                                                 column<&HeroRow::description>("description"),
                                                 column<&HeroRow::listedAttack>("baseAttack"),
                                                 column<&HeroRow::baseClickDamage>("baseClickDamage"),
                                                 column<&HeroRow::baseGoldPerSecond>("baseGoldPerSecond"),
                                                 column<&HeroRow::baseCost>("baseCost"),
                                                 column<&HeroRow::attackFormula>("attackFormula"),
                                                 column<&HeroRow::clickDamageFormula>("clickDamageFormula"),
                                                 column<&HeroRow::goldPerSecondFormula>("goldPerSecondFormula"),
                                                 column<&HeroRow::costFormula>("costFormula"),
                                                 column<&HeroRow::specialSkill>("specialSkill"),
                                                 column<&HeroRow::specialSkillDescription>("specialSkillDescription"),
                                                 column<&HeroRow::assetId>("assetId"),
                                             });
    return table;
}

// The click hero keeps a base attack of 0. For the others, a tenth of the cost is multiplied by a
// factor below 1 raised to the id, and that factor stops shrinking at id 14. Id 2 with a cost of
// 50 gives 5 * 0.9624^2, about 4.63, which is rounded up to 5.
void HeroRow::resolve(int id) {
    if (id == Hero::CLICK_HERO_ID) return;
    baseAttack = std::ceil(baseCost / 10 * std::pow(1 - 0.0188 * std::min(id, 14), id));
    // Scaled after the rounding, since rounding up afterwards would lift a small fraction to 1.
    if (isLateHero(id)) baseAttack *= LATE_HERO_ATTACK_SCALE[id - FIRST_LATE_HERO];
}

const ModelSchema& Hero::schema() const {
    static const ModelSchema schema("Hero", RowModel::schema(),
                                    {
                                        field<&Hero::level>("level"),
                                        field<&Hero::uid>("uid"),
                                        field<&Hero::locked>("locked"),
                                        field<&Hero::damageMultiplier>("damageMultiplier"),
                                        field<&Hero::epicLevel>("epicLevel"),
                                    });
    return schema;
}

std::string Hero::name() const {
    return _(row().name);
}

std::string Hero::description() const {
    return _(row().description);
}

std::string Hero::specialSkillDescription() const {
    return _(row().specialSkillDescription);
}

BigNumber Hero::nextAttack() const {
    return Formulas::instance().processHeroFormula(attackFormula(), *this, level + 1);
}

BigNumber Hero::nextClickDamage() const {
    return Formulas::instance().processHeroFormula(clickDamageFormula(), *this, level + 1);
}

BigNumber Hero::getCurrentAttribute(Attribute attribute) const {
    return Formulas::instance().processHeroFormula(getAttributeFormula(attribute), *this);
}

double Hero::getBaseAttribute(Attribute attribute) const {
    switch (attribute) {
    case Attribute::Attack: return baseAttack();
    case Attribute::ClickDamage: return baseClickDamage();
    case Attribute::GoldPerSecond: return baseGoldPerSecond();
    default: return 0;
    }
}

// The views point into the row's own strings, so they must not outlive the row.
std::string_view Hero::getAttributeFormula(Attribute attribute) const {
    switch (attribute) {
    case Attribute::Attack: return attackFormula();
    case Attribute::ClickDamage: return clickDamageFormula();
    case Attribute::GoldPerSecond: return goldPerSecondFormula();
    default: return {};
    }
}

BigNumber Hero::getDpsPercentOfTotal() const {
    const UserData& user = currentUser();
    // The current attack contains the skill factor while the skill runs; dividing by the same
    // factor takes it out again.
    return user.attributes().currentAttack().divideN(1 + user.getSkillBonus(SkillBonus::DpsMultiplier));
}

BigNumber Hero::getCostUpToLevel(int targetLevel) const {
    return Formulas::instance().processHeroFormula(costFormula(), *this, level, targetLevel);
}

bool Hero::updateLock(const BigNumber& gold) {
    // The price is worked out only while the hero is locked, and gold equal to the price is not
    // enough.
    if (locked && gold.gt(currentCost())) locked = false;
    return locked;
}

BigNumber Hero::getEpicBonus() const {
    if (epicLevel == 0) return 1;
    // Each gild adds 0.5 plus the ancient's percentage. At 10 percent a gild is worth 0.6, so
    // three gilds give a factor of 2.8.
    const BigNumber perGild = currentUser().ancients->gildedDamageBonusPercent().multiplyN(0.01).addN(0.5);
    return perGild.multiplyN(epicLevel).addN(1);
}

std::string Hero::getDiscountString() const {
    return numberToFixed(getEpicBonus().numberValue() * 100, 0);
}

bool Hero::hasHalloweenSkin() const {
    return id == 1 || id == 2 || id == 3 || id == 18;
}

double heroMilestones::factorAt(int heroId, int level) {
    if (heroId <= Hero::CLICK_HERO_ID || heroId > LAST_LATE_HERO) return 1;
    if (level < FIRST_LEVEL || level % STEP != 0) return 1;
    // Multiples of 1000 from 9000 on fall through and give 4 like an ordinary step.
    if (level % 1000 == 0 && level <= 8000) return 10;
    if (isLateHero(heroId) && level >= 525 && level <= 725) return 5;
    return 4;
}

BigNumber heroMilestones::factorBetween(int heroId, int fromLevel, int toLevel) {
    BigNumber factor = 1;
    // Starting one step past fromLevel keeps a milestone from counting twice when ranges adjoin.
    // From 210 to 260 the steps are 9 and 10, that is levels 225 and 250, which makes 16 for
    // heroes 2 to 40. Equal levels leave the factor at 1.
    for (int step = fromLevel / STEP + 1; step <= toLevel / STEP; ++step)
        factor.timesEqualsN(factorAt(heroId, step * STEP));
    return factor;
}

}  // namespace ostrevan
