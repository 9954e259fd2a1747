/*
 * Counts the souls that bosses, ascensions and purchases bring, and the damage bonus they give.
 * Souls for ascending come from hero levels and from primalSouls, which grows when isPrimalLevel
 * picks a boss zone and doGetPrimalRewards pays for it. isPrimalLevel remembers the last zone it
 * was asked about, so zones have to be asked about in rising order. The reward formulas share
 * bossesPastFirstPrimal and the ancients' percentage.
 */
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"
#include "models/items/Items.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double HERO_LEVELS_PER_SOUL = 2000;
constexpr double DAMAGE_PERCENT_PER_SOUL = 10;
constexpr int ASCENSION_HERO_ID = 20;

constexpr int FIRST_PRIMAL_ZONE = 100;
constexpr int ZONES_PER_BOSS = 5;
constexpr double BASE_PRIMAL_CHANCE = 25;
constexpr double QUICK_ASCENSION_EXTRA_SOULS = 7;

/// Every hundredth zone, and three early ones to make a first ascension worth its while.
bool isAlwaysPrimal(int zone) {
    return zone % 100 == 0 || zone == 110 || zone == 120 || zone == 130;
}

/// How many bosses lie between the first primal zone and this one; 0 for a zone that is no boss beyond it.
int bossesPastFirstPrimal(int zone) {
    // Zone 105 gives 1 and zone 130 gives 6; zone 100 gives 0, so getPrimalHeroSoulRewards handles
    // it apart.
    return zone > FIRST_PRIMAL_ZONE && zone % ZONES_PER_BOSS == 0 ? (zone - FIRST_PRIMAL_ZONE) / ZONES_PER_BOSS : 0;
}

BigNumber soulDamageBonus(const UserData& user, BigNumber souls) {
    return souls.multiplyN(DAMAGE_PERCENT_PER_SOUL).add(user.ancients->dpsPercent());
}

double rewardCapFactor(const UserData& user) {
    return 1 + user.outsiders->transcendentRewardCapBonus() / 100;
}

}  // namespace

BigNumber UserData::getAscensionHeroSoulsFromHeroLevels() const {
    return std::floor(totalHeroLevels / HERO_LEVELS_PER_SOUL);
}

BigNumber UserData::getAscensionHeroSouls() const {
    return getAscensionHeroSoulsFromHeroLevels().add(primalSouls);
}

double UserData::getPrimalChance() const {
    return BASE_PRIMAL_CHANCE + ancients->primalBossSpawnPercent().numberValue();
}

bool UserData::isPrimalLevel(int zone) {
    // A zone behind the last one checked is refused, and that last one gets its stored answer, so
    // asking again cannot roll again.
    if (zone <= highestFinishedZone || zone < lastPrimalLevelChecked) return false;
    if (zone == lastPrimalLevelChecked) return lastPrimalLevelResult;

    const bool isEligible = zone >= FIRST_PRIMAL_ZONE && zone % ZONES_PER_BOSS == 0 && !finishedPrimals.contains(zone);
    lastPrimalLevelChecked = zone;
    // The number generator is drawn from only when the zone is eligible and not primal by rule.
    // Reordering these conditions would use up extra numbers and change later rolls.
    lastPrimalLevelResult =
        isEligible && (isAlwaysPrimal(zone) || std::fmod(primalNumberGenerator->rand(), 100) < getPrimalChance());
    return lastPrimalLevelResult;
}

BigNumber UserData::getPrimalHeroSoulRewards(int zone) const {
    const int bosses = bossesPastFirstPrimal(zone);
    if (bosses == 0) return zone == FIRST_PRIMAL_ZONE ? 1 : 0;

    // Zone 130 is the sixth boss: 10 / 5 to the power of 1.3 is 2.46, so 2 souls, or 3 with a
    // bonus of 50 percent (3.69).
    const double base = std::pow((bosses + 4) / 5.0, 1.3);
    const BigNumber percent = ancients->primalHeroSoulPercent();
    if (!transcendent) return std::floor(base * (1 + percent.numberValue() / 100));

    const BigNumber factor = percent.percentIncreaseToMultiplier();
    const BigNumber grown = BigNumber(1 + transcendentPower()).pow(bosses);
    // The base and the term that grows with the bosses are both scaled before the one rounding at
    // the end.
    return factor.multiplyN(base).add(grown.multiply(factor)).floor();
}

void UserData::doGetPrimalRewards(int zone) {
    finishedPrimals[zone] = true;
    const BigNumber reward = getPrimalHeroSoulRewards(zone);
    primalSouls.plusEquals(reward);
    titanDamage.plusEquals(reward);
    totalPrimalsKilled += 1;
}

// An average instead of a roll: up to zone 130, without ancients or transcendence, the rewards add
// up to 9; a chance of 25 percent makes that 2.25, and 2 plus the 7 extra gives 9.
BigNumber UserData::getPurchaseAscensionHeroSouls() const {
    BigNumber sum;
    for (int zone = FIRST_PRIMAL_ZONE; zone <= highestFinishedZonePersist; zone += ZONES_PER_BOSS)
        sum.plusEquals(getPrimalHeroSoulRewards(zone));
    return sum.multiplyN(getPrimalChance() / 100).withoutDust().floor().addN(QUICK_ASCENSION_EXTRA_SOULS);
}

void UserData::quickAscend() {
    numWorldResets += 1;
    addSouls(getPurchaseAscensionHeroSouls());
}

BigNumber UserData::getHeroSoulWorldDamageBonus() const {
    return soulDamageBonus(*this, heroSouls);
}

// Covers the souls an ascension would bring, not the ones held. The ancients' percentage is part
// of it, so adding getHeroSoulWorldDamageBonus would count that twice.
BigNumber UserData::getAscendHeroSoulWorldDamageBonus() const {
    return soulDamageBonus(*this, getAscensionHeroSouls());
}

BigNumber UserData::getTotalHeroSoulsSpent() const {
    BigNumber sum;
    for (const auto& [id, ancient] : ancients->ancients)
        sum.plusEquals(ancient->spentHeroSouls);
    return sum.add(ancients->rerollSoulsSpent);
}

// A twentieth of the sacrificed souls, scaled: 2000 sacrificed and a cap bonus of 50 give 100 *
// 1.5 = 150.
BigNumber UserData::getTranscendentPrimalHeroSoulCap() const {
    return heroSoulsSacrificed.divideN(20).multiplyN(rewardCapFactor(*this));
}

double UserData::getTranscendentPrimalHeroSoulPercentCap() const {
    return 5 * rewardCapFactor(*this);
}

BigNumber UserData::getTranscendentPrimalHeroSoulRewards(int zone) const {
    const int bosses = bossesPastFirstPrimal(zone);
    if (bosses == 0) return {};
    const BigNumber factor = ancients->primalHeroSoulPercent().percentIncreaseToMultiplier();
    const BigNumber reward = BigNumber(1 + transcendentPower()).pow(bosses).multiplyN(20).multiply(factor);
    return reward.min(getTranscendentPrimalHeroSoulCap()).floor();
}

std::string UserData::getHeroSoulBonusText() const {
    std::string text = _("+%s% Damage (+10% each)", shortenNumber(getHeroSoulWorldDamageBonus()));
    if (const BigNumber percent = ancients->dpsPercent(); percent.gtN(0))
        text += "\n" + _("+%s% Damage from %s", roundedAmount(percent), Ancient(Ancient::FLAT_PRICE_ID).row().name);
    return text;
}

// The 2000 here and the 10% in getHeroSoulBonusText are written out, so they have to be changed by
// hand along with HERO_LEVELS_PER_SOUL and DAMAGE_PERCENT_PER_SOUL.
std::string UserData::getHeroSoulTooltipText() const {
    return _n("You have %s Tessarin.\n\nBonus: %s\n\nYou will receive 1 Tessarin for every 2000 adventurer levels "
              "through a World Transcend (an upgrade provided by the adventurer Solvarra). You can add to this number "
              "by defeating milestone bosses (every 100 zones), or by finding the rare Grimmark Bosses after zone 100.",
              "You have %s Tessarins.\n\nBonus: %s\n\nYou will receive 1 Tessarin for every 2000 adventurer levels "
              "through a World Transcend (an upgrade provided by the adventurer Solvarra). You can add to this number "
              "by defeating milestone bosses (every 100 zones), or by finding the rare Grimmark Bosses after zone 100.",
              roundedCount(heroSouls), getHeroSoulBonusText());
}

bool UserData::shouldShowHeroSouls() const {
    return heroSouls.gtN(0) || hasHeroWithLevel(ASCENSION_HERO_ID, 1) || getAscensionHeroSouls().gtN(0);
}

bool UserData::shouldShowItems() const {
    // After the first reset, items show once getBonusItemZone reports NO_ZONE; before that, owning
    // an item is what shows them.
    const bool hasMetBonusItem = numWorldResets == 1 && items->getBonusItemZone() == Items::NO_ZONE;
    return numWorldResets >= 2 || hasMetBonusItem || items->length() > 0;
}

}  // namespace ostrevan
