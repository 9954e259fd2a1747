/*
 * Works out what a stretch of time earns without play, for time lapses, gold purchases and the
 * offline forecast. It rests on the idle damage per second and on getSecondsToFinishZone, which
 * prices a zone in seconds. doTimeLapse spends its hours on new zones from highestFinishedZone + 1
 * upwards, then farms with what is left. One AdTime follows that same order, so the gold formulas
 * are called there without the ad bonus. getOfflineProgressionInfo adds up the same zone times but
 * pays nothing.
 */
#include "models/UserData.h"

#include "models/Formulas.h"
#include "models/ancients/Ancients.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double HOUR_SECONDS = 3600;
constexpr double HOUR_MS = 3'600'000;
constexpr double SECONDS_BETWEEN_KILLS = 0.5;
constexpr double MINIMUM_PURCHASED_GOLD = 1000;

constexpr GoldBoosts WITHOUT_SKILL{.skill = false, .adBonus = true};
/// A lapse pays for the ad bonus by the time that it covered, whether or not it still runs now.
constexpr GoldBoosts WITHOUT_BOOSTS{.skill = false, .adBonus = false};

BigNumber idleDps(const UserData& user) {
    const BigNumber& dps = user.attributes().currentAttackUnmodified();
    return (dps.gteN(1) ? dps : 1).multiply(user.ancients->idleDpsPercent().percentIncreaseToMultiplier());
}

/// What chests, idleness and ten-times-gold kills add on average.
BigNumber withIdleGoldBonuses(const UserData& user, BigNumber gold) {
    // An average over the kills: a chest multiplier of 10 and a chance of 0.01 give 1 + 9 * 0.01 =
    // 1.09.
    gold.timesEquals(user.getTreasureChestMultiplier().addN(-1).multiplyN(user.getTreasureChestChance()).addN(1));
    gold.timesEquals(user.ancients->idleGoldPercent().percentIncreaseToMultiplier());
    // The chance is in percent and such a kill adds nine times its gold, hence 0.09: a chance of
    // 10 gives 1.9.
    gold.timesEquals(user.ancients->tenXGoldChance().multiplyN(0.09).addN(1));
    return gold;
}

BigNumber farmingGold(const UserData& user, double hours, GoldBoosts boosts) {
    const Monster monster(Monster::DEFAULT_ID, user.zoneAccessibleLimit());
    const double kills = user.getNumberOfEnemiesKilledInTime(monster, hours);
    const BigNumber gold = Formulas::instance().monsterGoldFormula1(monster, boosts).multiplyN(kills);
    return withIdleGoldBonuses(user, gold).max(0);
}

BigNumber zoneGold(UserData& user, int level, GoldBoosts boosts) {
    const Monster monster(Monster::DEFAULT_ID, level);
    return Formulas::instance().monsterGoldFormula1(monster, boosts).multiplyN(user.getZoneMonsterRequirement());
}

/// The part of the ad bonus that fell into the time away, spent in the order in which that time is.
class AdTime {
public:
    explicit AdTime(double milliseconds) : _left(milliseconds > 0 ? milliseconds : 0) {}

    /// `gold`, earned over `seconds`, with the bonus on the share of them that is still covered.
    BigNumber boost(const BigNumber& gold, double seconds) {
        const double span = seconds * 1000;
        // Keeps a zero span out of the division below; a NaN span also returns the gold unchanged.
        if (!(_left > 0 && span > 0)) return gold;
        const double covered = std::min(_left, span);
        _left -= covered;
        // With 1 hour of cover left for a span of 4 hours, a quarter of the extra gold is paid and
        // later calls get none.
        return gold.add(gold.multiplyN(covered / span * (UserData::AD_BONUS_MULTIPLIER - 1)));
    }

private:
    double _left;
};

// Moves start times back so that the lapse counts as time already served; a start time of zero or
// less stays as it is.
void mercenaryTimelapse(Mercenaries& roster, double hours) {
    const auto moveBack = [&](double& startTime) {
        if (startTime > 0) startTime -= hours * HOUR_MS;
    };
    for (const auto& [slot, mercenary] : roster.mercenaries)
        moveBack(mercenary->lastQuestStartTime);
    moveBack(roster.startRecruitTime);
}

}  // namespace

// The result is not rounded: 1.5 seconds of damage plus the 0.5 second gap make 2 seconds a kill,
// so 1800 kills in an hour.
double UserData::getNumberOfEnemiesKilledInTime(const Monster& monster, double hours) const {
    const BigNumber life = Formulas::instance().monsterLifeFormula1(monster);
    return HOUR_SECONDS * hours / (life.divide(idleDps(*this)).numberValue() + SECONDS_BETWEEN_KILLS);
}

BigNumber UserData::getPurchaseGoldAmount(double hours, bool withMinimum) const {
    return farmingGold(*this, hours, WITHOUT_SKILL).max(withMinimum ? MINIMUM_PURCHASED_GOLD : 0);
}

// An ordinary zone takes its required kills with a gap for each; a boss is one kill without a gap.
// A boss that outlasts getBossZoneTime gets 1e10000 seconds, more than a lapse can hold, so the
// loops over the zones stop there.
BigNumber UserData::getSecondsToFinishZone(int level, const BigNumber& dps) {
    const Monster monster(Monster::DEFAULT_ID, level, Zone::isBossLevel(level));
    const BigNumber secondsPerKill = Formulas::instance().monsterLifeFormula1(monster).divide(dps);
    if (monster.isBoss) return secondsPerKill.ltN(getBossZoneTime()) ? secondsPerKill : BigNumber::fromParts(1, 10'000);
    return secondsPerKill.addN(SECONDS_BETWEEN_KILLS).multiplyN(getZoneMonsterRequirement());
}

BigNumber UserData::getBaseGoldFromFinishingZone(int level) {
    return zoneGold(*this, level, WITHOUT_SKILL);
}

TimeLapseResult UserData::doTimeLapse(double hours, bool shiftTimers) {
    // The ad time is counted from the previous login, so a missing or NaN timestamp has to be
    // replaced before adTime is built.
    if (prevLoginTimestamp == 0 || std::isnan(prevLoginTimestamp)) updatePrevLoginTime();
    const BigNumber soulsBefore = primalSouls;
    const int zoneBefore = highestFinishedZone;
    const BigNumber dps = idleDps(*this);
    AdTime adTime(adBonusEndTime() - prevLoginTimestamp);
    _zoneManager.setCurZone(getHighestZone());

    double secondsLeft = hours * HOUR_SECONDS;
    BigNumber goldFromZones;
    int level = zoneBefore + 1;
    for (; level <= Zone::MAX_LEVEL; ++level) {
        const BigNumber needed = getSecondsToFinishZone(level, dps);
        // The first zone that does not fit ends the climb. From here on level is one past the last
        // zone beaten, and secondsLeft goes to farming.
        if (!needed.lteN(secondsLeft)) break;
        secondsLeft -= needed.numberValue();
        goldFromZones.plusEquals(adTime.boost(zoneGold(*this, level, WITHOUT_BOOSTS), needed.numberValue()));
        totalKills += getZoneMonsterRequirement();
        // isPrimalLevel refuses zones up to highestFinishedZone and expects rising ones, which
        // this loop provides by starting one past it.
        if (isPrimalLevel(level)) doGetPrimalRewards(level);
    }

    if (const int itemZone = items->getBonusItemZone(); itemZone > zoneBefore && itemZone < level)
        items->onGetAscensionItem();
    if (level > 1) {
        _zoneManager.setCurZoneByHeight(level - 1);
        completeZone(*_zoneManager.curZone());
        _zoneManager.setCurZoneByHeight(level - 1);
    }

    const double hoursLeft = secondsLeft / HOUR_SECONDS;
    totalKills += getNumberOfEnemiesKilledInTime(Monster(Monster::DEFAULT_ID, zoneAccessibleLimit()), hoursLeft);
    const BigNumber goldFromFarming = adTime.boost(farmingGold(*this, hoursLeft, WITHOUT_BOOSTS), secondsLeft);
    // farmingGold has already applied the idle bonuses, so only the zone gold passes through them
    // here.
    const BigNumber goldGained = withIdleGoldBonuses(*this, goldFromZones).add(goldFromFarming);

    if (shiftTimers) {
        refreshCooldowns(hours);
        mercenaryTimelapse(*mercenaries, hours);
    }
    if (hours == 8) ++timelapses;
    if (goldGained.gtN(0)) addGold(goldGained);
    return {
        .goldGained = goldGained, .soulsGained = primalSouls.subtract(soulsBefore), .zonesBeaten = level - zoneBefore};
}

OfflineProgressionInfo UserData::getOfflineProgressionInfo() {
    constexpr double HOPELESS_SECONDS = 1e50;
    if (const auto& zone = _zoneManager.curZone(); !zone || !zone->isTitanZone)
        _zoneManager.setCurZone(getHighestZone());

    const BigNumber dps = idleDps(*this);
    OfflineProgressionInfo info{.zoneReached = zoneAccessibleLimit()};
    for (; info.zoneReached <= Zone::MAX_LEVEL; ++info.zoneReached) {
        const BigNumber needed = getSecondsToFinishZone(info.zoneReached, dps);
        if (!needed.ltN(HOPELESS_SECONDS)) break;
        info.secondsOfProgression.plusEquals(needed);
    }
    return info;
}

void UserData::getDevGift(int id) {
    switch (id) {
    case 1: addSouls(5); break;
    case 2: addSouls(30); break;
    case 3: freeRespecs += 2; break;
    case 4: freeRespecs += 1; break;
    }
    devGifts[id] = id;
}

// True until getDevGift has recorded the id, that is, while the gift is still to be had.
bool UserData::hasDevGift(int id) const {
    return !devGifts.contains(id);
}

}  // namespace ostrevan
