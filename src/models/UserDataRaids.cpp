/*
 * Limits the raids of a day, pays their rewards and times the purchased titan fight and the ad
 * bonus, in milliseconds of server time. getNumRaidsLeftToday clears an old numRaidsToday when it
 * is asked, and on a new day it has to run before finishRaid, which moves lastRaidTimestamp to
 * now. Rewards go through collectRaidRewards, which marks the day, to getTitanReward, which works
 * out the souls.
 */
#include "core/time/ServerTimeKeeper.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"

#include <algorithm>

namespace ostrevan {
namespace {

constexpr double RAID_DAY_ENDS_EARLY_BY = 300'000;
constexpr double PURCHASED_FIGHT_VALID_FOR = 3'600'000;
/// Up to this level a titan is simply worth its level.
constexpr int LAST_SMALL_TITAN_LEVEL = 12;
/// The cap that ties raid rewards to the player's own progress is never lower than this.
constexpr double LOWEST_TITAN_REWARD_CAP = 4;

const ServerTimeKeeper& calendar() {
    return ServerTimeKeeper::instance();
}

// Above the small titans, health is divided by a number that grows with the level, 300,000 at
// level 20, and rounded up.
BigNumber titanWorth(int level) {
    if (level <= LAST_SMALL_TITAN_LEVEL) return level;
    return Monster::getTitanMaxHealth(level).divideN(100'000 + 10'000.0 * level).ceil();
}

}  // namespace

double UserData::getNumRaidsLeftToday() {
    if (!calendar().isToday(lastRaidTimestamp)) numRaidsToday = 0;
    return NUM_RAIDS_PER_DAY - numRaidsToday;
}

double UserData::getNextRaidTimestamp() {
    if (getNumRaidsLeftToday() <= 0) return calendar().tomorrowStartTimestamp();
    // A timestamp ahead of the server is pulled back to now, so the wait is at most one
    // RAID_COOLDOWN.
    lastRaidTimestamp = std::min(lastRaidTimestamp, serverTime());
    return lastRaidTimestamp + RAID_COOLDOWN;
}

void UserData::finishRaid() {
    lastRaidTimestamp = serverTime();
    numRaidsToday += 1;
}

void UserData::getAnotherRaid() {
    numRaidsToday -= 1;
    lastRaidTimestamp = serverTime() - RAID_COOLDOWN;
}

double UserData::todaysRaidEndTimestamp() const {
    return calendar().tomorrowStartTimestamp() - RAID_DAY_ENDS_EARLY_BY;
}

TitanReward UserData::collectTodaysRaidRewards(int level, double share) {
    return collectRaidRewards(calendar().todayYmd(), level, share);
}

TitanReward UserData::collectYesterdaysRaidRewards(int level, double share) {
    return collectRaidRewards(calendar().yesterdayYmd(), level, share);
}

TitanReward UserData::collectRaidRewards(const std::string& day, int level, double share) {
    // Yesterday's entry has to stay, because that day's reward can still be collected and asked
    // about.
    std::erase_if(collectedRaidRewardDates, [](const auto& entry) {
        return entry.first != calendar().todayYmd() && entry.first != calendar().yesterdayYmd();
    });
    collectedRaidRewardDates[day] = true;
    return getTitanReward(level, true, share);
}

bool UserData::gotTodaysRaidRewards() const {
    return collectedRaidRewardDates.contains(calendar().todayYmd());
}

bool UserData::gotYesterdaysRaidRewards() const {
    return collectedRaidRewardDates.contains(calendar().yesterdayYmd());
}

// A share of 0.3 doubles the souls (0.5 + 5 * 0.3), while no share leaves them alone. The cap is a
// tenth of the souls from ascensions, rounded up, but at least 4: a titan worth 12 with that share
// gives 24, cut to 10 if ascensions brought 95. Without give nothing is paid, so the call is a
// preview.
TitanReward UserData::getTitanReward(int level, bool give, std::optional<double> share) {
    BigNumber souls = titanWorth(level);
    if (share) souls = souls.multiplyN(0.5 + 5 * *share).withoutDust().ceil();
    souls = souls.min(totalHeroSoulsFromAscensions.multiplyN(0.1).withoutDust().ceil().max(LOWEST_TITAN_REWARD_CAP));
    if (give) addSouls(souls);
    return {souls};
}

void UserData::setDefeatedTitan(int monsterId, int level) {
    if (level > getDefeatedTitan(monsterId)) titanTypesDefeated[monsterId] = level;
}

int UserData::getDefeatedTitan(int monsterId) const {
    const auto found = titanTypesDefeated.find(monsterId);
    return found == titanTypesDefeated.end() ? 0 : clampToInt32(found->second);
}

void UserData::setPurchasedTitanFightExpTime() {
    purchasedTitanFightExpTime = serverTime() + PURCHASED_FIGHT_VALID_FOR;
}

void UserData::startAdBonus() {
    lastAdBonusTimestamp = serverTime();
}

bool UserData::isAdBonusActive() const {
    return serverTime() < adBonusEndTime();
}

}  // namespace ostrevan
