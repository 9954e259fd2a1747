/*
 * Keeps the click, kill and zone records and derives damage, gold and boss figures from them and
 * from the ancients' bonuses. Clicks feed two timestamps that decide whether the player counts as
 * idle, which in turn raises monster gold. Completing a zone clears the drawn monster reduction,
 * and the next call to getZoneMonsterRequirement draws a new one. Records are raised before
 * checkAchievements runs, so that it sees the new values.
 */
#include "models/UserData.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/ancients/Ancients.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/runtime/NumberText.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double IDLE_AFTER_MS = 60'000;
constexpr double IDLE_FORGIVES_TAP_AFTER_MS = 300'000;
constexpr double TAP_WINDOW_MS = 1000;
constexpr double BASE_BOSS_SECONDS = 30;
constexpr double BASE_MONSTER_REQUIREMENT = 10;
constexpr int ZONE_THAT_SHOWS_HERO_DPS = 50;

}  // namespace

void UserData::click(bool critical) {
    // A single tap after a long pause does not end idling if an idle bonus is owned. The test
    // reads lastClickTimeIgnoreIdle, so it has to run before the next line refreshes it; a second
    // tap soon after then counts as usual.
    if (!isIdleClickIgnore()) lastClickTime = serverTime();
    lastClickTimeIgnoreIdle = serverTime();

    countInLastSecond(_clicksInLastSecond, mostClicksPerSecond);
    ++totalClicks;
    if (critical) {
        countInLastSecond(_critsInLastSecond, mostCritsPerSecond);
        ++totalCrits;
    }
}

void UserData::countInLastSecond(std::deque<double>& times, double& best) {
    const double now = serverTime();
    // A tap exactly 1000 ms old is already outside the window.
    std::erase_if(times, [&](double time) { return time <= now - TAP_WINDOW_MS; });
    times.push_back(now);
    // Achievements are checked only on a new record, not on each tap.
    if (const auto count = static_cast<double>(times.size()); count > best) {
        best = count;
        checkAchievements();
    }
}

BigNumber UserData::getClickDamage() const {
    // The share of attack is added before the multipliers, so they raise both parts. A click
    // damage of 10.2 rounds up to 11, 5% of an attack of 100 makes it 16, and a skill bonus of 1
    // doubles that to 32.
    BigNumber damage = _attributes.currentClickDamage().ceil();
    damage.plusEquals(_attributes.currentAttack().multiplyN(clickDpsPercent / 100));
    damage.timesEqualsN(1 + getSkillBonus(SkillBonus::ClickMultiplier));
    damage.timesEquals(ancients->clickDamagePercent().percentIncreaseToMultiplier());
    if (_comboer.isClickComboing()) damage.timesEquals(_comboer.getDpsBonus().addN(1));
    return damage;
}

BigNumber UserData::getTotalCriticalMultiplier() const {
    return ancients->criticalClickMultiplierPercent().percentIncreaseToMultiplier().multiplyN(criticalMultiplier);
}

bool UserData::isIdle() const {
    // Exactly 60 seconds after the last counted click is not idle yet.
    return serverTime() > lastClickTime + IDLE_AFTER_MS;
}

bool UserData::isIdleClickIgnore() const {
    return serverTime() - lastClickTimeIgnoreIdle >= IDLE_FORGIVES_TAP_AFTER_MS &&
           (ancients->idleDpsPercent().gtN(0) || ancients->idleGoldPercent().gtN(0));
}

// Each call draws a random number and may emit tripleGold, so asking twice for the same monster
// can give different amounts. The tenfold and idle bonuses multiply each other.
BigNumber UserData::getMonsterReward(const Monster& monster) {
    BigNumber reward = monster.goldReward();
    if (plainRandom().chance(ancients->tenXGoldChance().numberValue() / 100)) {
        tripleGold.emit();
        reward.timesEqualsN(10);
    }
    if (isIdle()) reward.timesEquals(ancients->idleGoldPercent().percentIncreaseToMultiplier());
    return reward;
}

void UserData::killMonster(const Monster& monster, bool withAchievementCheck) {
    if (Zone::isBossLevel(currentZoneHeight)) {
        if (isPrimalLevel(currentZoneHeight)) doGetPrimalRewards(currentZoneHeight);
        // Tested before the increment, so the event goes out for the first boss kill alone.
        if (totalBossKills < 1) trackAdjustEvent(AttributionEvent::FirstBossKill);
        ++totalBossKills;
    }
    if (monster.id == Monster::TREASURE_CHEST_ID) ++treasureChestsKilled;
    ++totalKills;
    if (withAchievementCheck) checkAchievements();
    // The result is not used; the draw moves the rare spawn generator on by one step per kill.
    Zone::rareSpawnRandom().rand();
}

void UserData::completeZone(const Zone& zone) {
    const int height = zone.height;  // a listener may replace the zone
    // A negative value means that no reduction has been drawn yet for the coming zone.
    monstersRemovedThisZone = -1;
    if (const auto current = _zoneManager.curZone()) current->complete();

    if (shouldAutoSetHeroDpsDisplay && height >= ZONE_THAT_SHOWS_HERO_DPS) {
        shouldAutoSetHeroDpsDisplay = false;
        shouldShowHeroDps = true;
    }
    // There are two records. Beating highestFinishedZone is enough for an achievement check, but
    // newHighestZone is emitted only when highestFinishedZonePersist is beaten as well.
    if (height > highestFinishedZone) {
        highestFinishedZone = height;
        checkAchievements();
        if (height > highestFinishedZonePersist) {
            highestFinishedZonePersist = height;
            if (height == 1) trackEvent("step_020_finished_first_zone");
            newHighestZone.emit(height);
        }
    }
    _zoneManager.zoneStatusSignal().emit(ZoneStatus::NewAdded);
}

double UserData::getZoneMonsterRequirement() {
    // The fraction of the reduction becomes a chance. A reduction of 2.3 removes 3 monsters with a
    // 30% chance and otherwise 2, leaving 7 or 8. The draw is kept until completeZone resets it,
    // so repeated calls within a zone agree.
    if (monstersRemovedThisZone < 0) {
        const double reduction = ancients->monsterLevelRequirement().numberValue();
        const double whole = std::floor(reduction);
        const bool oneMore = plainRandom().chance(reduction - whole);
        monstersRemovedThisZone = clampToInt32(oneMore ? whole + 1 : whole);
    }
    return BASE_MONSTER_REQUIREMENT - monstersRemovedThisZone;
}

double UserData::getBossHpMultiplier() const {
    // A bossLifePercent of 10 leaves 0.9 of the usual multiplier.
    return (1 - ancients->bossLifePercent().numberValue() / 100) * BOSS_HP_MULTIPLIER;
}

double UserData::getBossZoneTime() const {
    return BASE_BOSS_SECONDS + ancients->bossTimerSeconds().numberValue();
}

double UserData::getTreasureChestChance() const {
    // The bonus is relative: 50 makes the chance 1.5 times as large, not 50 points higher.
    return CHANCE_OF_TREASURE_MONSTER * (1 + ancients->treasureChestSpawnPercent().numberValue() / 100);
}

BigNumber UserData::getTreasureChestMultiplier() const {
    return ancients->treasureChestGoldPercent().percentIncreaseToMultiplier().multiplyN(TREASURE_MULTIPLIER);
}

std::shared_ptr<Zone> UserData::getHighestZone() const {
    return _zoneManager.getZoneByHeight(zoneAccessibleLimit());
}

void UserData::updateMaxDps(const BigNumber& dps) {
    if (dps.gt(maxDps)) maxDps = dps;
}

}  // namespace ostrevan
