/*
 * Turns game events into JSON objects and passes them to the Flurry manager. The public methods
 * choose an event name, its own values and a set of player state; `send` then adds that state and
 * logs the event. Amounts held as `BigNumber` go out as text, plain numbers as JSON numbers.
 */
#include "gamelib/analytics/SkarvinFlurryManager.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "services/analytics/FlurryManager.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

SkarvinFlurryManager& SkarvinFlurryManager::instance() {
    return singleton<SkarvinFlurryManager>();
}

void SkarvinFlurryManager::init(const FlurryManager& flurryManager, UserData& userData) {
    _flurryManager = &flurryManager;
    _userData = &userData;
}

// The sets are compared by their order in the enum, so adding one in the middle changes what the
// later ones carry. Basic gives only the id and the time; Wealth adds zones, gold, souls,
// ascensions and rubies, but not the hero level that Standard has. State is written after the
// event's own values and would overwrite one with the same key, such as "gold".
void SkarvinFlurryManager::send(const char* event, Set set, Json params) const {
    // `init` sets both pointers together, so testing one covers the other.
    if (!_userData) return;
    UserData& user = *_userData;
    // An event without values arrives as a JSON null, which the first assignment by key turns into
    // an object.
    params["uid"] = user.getUniqueId();
    params["timestamp"] = serverTime();
    if (set >= Set::Progress) {
        params["currentZone"] = user.currentZoneHeight;
        params["highestZone"] = user.highestFinishedZonePersist;
        params["gold"] = user.gold.toString();
        params["souls"] = user.heroSouls.toString();
        params["ascensionCount"] = user.numWorldResets;
    }
    if (set >= Set::Wealth) params["ruby"] = user.rubies;
    // Needs the hero collection to be there and to hold hero 1.
    if (set >= Set::Standard) params["brannocsLevel"] = user.heroCollection->getHero(1).level;
    _flurryManager->logEvent(event, params);
}

void SkarvinFlurryManager::sendStandard(const char* event) const {
    send(event, Set::Standard, {});
}

void SkarvinFlurryManager::hireHero(const std::string& name, const BigNumber& goldUsed) const {
    send("hire_a_hero", Set::Progress, {{"name", name}, {"goldUsed", goldUsed.toString()}});
}

void SkarvinFlurryManager::levelHero(const std::string& name, const BigNumber& goldUsed, int currentLevel) const {
    send("level_a_hero", Set::Progress,
         {{"name", name}, {"goldUsed", goldUsed.toString()}, {"currentLevel", currentLevel}});
}

// The price is a double here and goes out as a number, while `hireHero` and `levelHero` send
// theirs as text.
void SkarvinFlurryManager::buyUpgrade(const std::string& name, double goldUsed) const {
    send("buy_an_upgrade", Set::Progress, {{"name", name}, {"goldUsed", goldUsed}});
}

void SkarvinFlurryManager::useSkill(const std::string& name) const {
    // The double braces matter even for a single value: one pair alone would become an array of
    // two strings, and `send` could not add keys to it.
    send("use_a_skill", Set::Standard, {{"name", name}});
}

void SkarvinFlurryManager::useZorvane(bool doubled) const {
    send("use_zorvane", Set::Standard, {{"doubled", doubled}});
}

void SkarvinFlurryManager::acceptAncient(const std::string& name, const BigNumber& soulsUsed) const {
    send("accept_new_ancient", Set::Wealth, {{"name", name}, {"soulsUsed", soulsUsed.toString()}});
}

void SkarvinFlurryManager::rerollAncientList(const BigNumber& soulsUsed) const {
    send("reroll_ancient_list", Set::Standard, {{"soulsUsed", soulsUsed.toString()}});
}

// An ancient's level is a `BigNumber` and so is sent as text, unlike the number in `levelHero`.
void SkarvinFlurryManager::levelAncient(const std::string& name, const BigNumber& soulsUsed,
                                        const BigNumber& currentLevel) const {
    send("level_an_ancient", Set::Progress,
         {{"name", name}, {"soulsUsed", soulsUsed.toString()}, {"currentLevel", currentLevel.toString()}});
}

// "upcomingSouls" is what the caller passes, while "souls" from the state is what the player holds
// at the time of the call.
void SkarvinFlurryManager::ascend(const BigNumber& upcomingSouls) const {
    send("ascend", Set::Standard, {{"upcomingSouls", upcomingSouls.toString()}});
}

void SkarvinFlurryManager::useRubies(const std::string& purchaseName, double rubiesUsed) const {
    send("use_rubies", Set::Wealth, {{"purchaseName", purchaseName}, {"rubiesUsed", rubiesUsed}});
}

void SkarvinFlurryManager::claimImmortalRewards(double soulsGained) const {
    send("claim_immortal_rewards", Set::Standard, {{"soulsGained", soulsGained}});
}

void SkarvinFlurryManager::attackFirstMonster() const {
    // The Basic set keeps this one to the player's id and the time.
    send("attack_first_monster", Set::Basic, {});
}

void SkarvinFlurryManager::gainRubies(double rubiesGained) const {
    send("gain_rubies", Set::Standard, {{"rubiesGained", rubiesGained}});
}

}  // namespace ostrevan
