/*
 * Plays whole worlds with the game's own purchases, time lapses and resets, the late game starting
 * from a finished middle game. The `while` loops have no limit of their own: each ends only
 * because the call inside it changes what its condition reads.
 */
#include "support/models/SampleRecords.h"

#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"
#include "models/heroes/HeroCollection.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/save/SaveManager.h"

#include <ranges>

namespace ostrevan {
namespace {

/// Idles and shops in turn, a day at a time.
void playOneWorld(UserData& user, int days) {
    // Something to buy the first levels with, before any hero earns.
    user.addGold(1000);
    for (int day = 0; day < days; ++day) {
        spendGoldOnHeroes(user);
        user.doTimeLapse(24);
    }
    while (user.canCollectEpicHero())
        user.collectEpicHeroGift();
    // A last day with no shopping after it, so its gold stays unspent.
    user.doTimeLapse(24);
}

void summonAncients(UserData& user, int count, double levels) {
    Ancients& ancients = *user.ancients;
    for (int summoned = 0; summoned < count; ++summoned) {
        const auto offer = ancients.getAncientsToChooseFrom();
        // `count` is thus an upper bound, and may exceed what is left to summon.
        if (offer.empty()) break;
        const int id = offer.begin()->first;
        ancients.purchaseAncient(id);
        Ancient& ancient = ancients.getAncient(id);
        // Stays one below the cap: with a cap of 10, a wish for 150 becomes 9.
        ancient.levelAncient(std::min(levels, ancient.effectiveMaxLevel() - 1));
    }
    user.attributes().recalculate();
}

void sendMercenaries(UserData& user, int count) {
    Mercenaries& roster = *user.mercenaries;
    roster.hasGivenOneFreeRecruit = true;
    while (roster.getMercenaryCount() < count)
        roster.addRandomMercenary();
    for (const auto& [slot, mercenary] : roster.mercenaries)
        if (mercenary->canStartQuest()) mercenary->startQuest(*roster.getNewQuests().rbegin()->second);
}

}  // namespace

void spendGoldOnHeroes(UserData& user) {
    const auto& heroes = user.heroCollection->heroes;
    for (auto entry = heroes.rbegin(); entry != heroes.rend(); ++entry) {
        const auto& hero = entry->second;
        hero->updateLock(user.gold);
        // Big steps first, then smaller ones. A step is bought only while it costs at most a
        // quarter of the gold: with 1000 in hand, 250 passes and 251 does not, which leaves gold
        // for the heroes still to come.
        for (const int count : {100, 25, 1})
            while (hero->getCostUpToLevel(hero->level + count).multiplyN(4).lte(user.gold))
                user.levelHero(*hero, true, count);
    }
    user.buyAllAvailableUpgrades();
    user.attributes().recalculate();
    user.checkAchievements();
}

void makeMiddleGame(UserData& user) {
    // Two worlds end in a reset; the third, below, is left standing.
    for (int world = 0; world < 2; ++world) {
        user.addSouls(1000);
        playOneWorld(user, 20);
        SaveManager::reset(true);
    }
    user.addRubies(120);
    summonAncients(user, 6, 15);
    playOneWorld(user, 20);
    sendMercenaries(user, 2);
}

void makeLateGame(UserData& user) {
    makeMiddleGame(user);
    user.addSouls(1e30);
    SaveManager::reset(false, true);
    for (const auto& [id, outsider] : user.outsiders->outsiders)
        while (outsider->level < std::min(10.0, outsider->effectiveMaxLevel()))
            user.outsiders->upgradeOutsider(id);

    user.addSouls(1e60);
    summonAncients(user, Ancients::totalAncientsInGame(), 150);
    playOneWorld(user, 60);
    for (int purchase = 0; purchase < 6; ++purchase)
        user.purchaseThreeItems();
    // The items came after the last recalculation.
    user.attributes().recalculate();
    sendMercenaries(user, Mercenaries::NUM_SLOTS);
}

}  // namespace ostrevan
