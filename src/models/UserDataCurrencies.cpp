/*
 * Changes the player's balances and the running totals beside them; spending is passed in as a
 * negative amount. The two soul methods throw before they change anything if the balance would
 * fall below zero, so callers can pay first and act afterwards. Gold and salvage points ignore a
 * NaN, and rubies treat it as 0.
 */
#include "models/UserData.h"

#include "models/items/Items.h"
#include "platform/runtime/Log.h"

#include <cmath>

namespace ostrevan {
namespace {

/// Makes premium currency weigh in when the cloud save picks the further-advanced copy.
constexpr double ACTIVITY_PER_RUBY = 3;

double zeroIfNaN(double amount) {
    return std::isnan(amount) ? 0 : amount;
}

}  // namespace

BigNumber UserData::addGold(const BigNumber& amount) {
    goldModified = true;
    // NaN spreads through any sum, so one bad amount would spoil the balance and the totals for
    // good.
    if (amount.isNaN()) {
        logDebug("was nan {}", amount.toString());
        return gold;
    }
    const BigNumber change = amount;  // it may be one of the totals below
    gold.plusEquals(change);
    // Spending leaves the totals alone. From 100 gold, adding 50 and paying 30 ends at 120, with
    // totalGold up by 50 and highestGold at 150 or more.
    if (change.gtN(0)) {
        totalGold.plusEquals(change);
        totalGoldThisGame.plusEquals(change);
        highestGold = highestGold.max(gold);
    }
    return gold;
}

BigNumber UserData::addSouls(const BigNumber& amount) {
    const BigNumber balance = heroSouls.add(amount.withoutDust()).withoutDust();
    if (balance.ltN(0)) throw GameError("Not enough Hero Souls");
    totalHeroSouls.plusEquals(amount);
    return heroSouls = balance;
}

double UserData::addAncientSouls(double amount) {
    if (ancientSouls + amount < 0) throw GameError("Not enough Ancient Souls");
    ancientSoulsTotal += amount;
    return ancientSouls += amount;
}

double UserData::addSalvagePoints(double amount) {
    return items->salvagePoints += zeroIfNaN(amount);
}

double UserData::addRubies(double amount, std::string_view, double) {
    amount = zeroIfNaN(amount);
    rubies += amount;
    // Only gains enter the history and the activity count; 10 rubies add 30 to activityCount.
    if (amount >= 0) {
        rubiesAdded.emit(amount);
        historicRubies += amount;
        activityCount += ACTIVITY_PER_RUBY * amount;
    }
    return rubies;
}

void UserData::giveGoldPerSecond(double seconds) {
    addGold(seconds * _attributes.goldPerSecond());
    checkAchievements();
}

std::vector<std::shared_ptr<Item>> UserData::purchaseThreeItems() {
    std::vector<std::shared_ptr<Item>> bought(3);
    for (auto& item : bought)
        item = items->buyAscensionItem();
    return bought;
}

}  // namespace ostrevan
