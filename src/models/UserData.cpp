/*
 * Starts, restarts and reloads the player's record, and samples its gold. Construction and
 * restarts share `init`, which resets the state of the run, emits `resetGame` and then creates
 * just the children that are null, so existing ones keep their contents. `settleAfterReset`
 * follows once the static data wrapper is set. A repeating timer writes gold totals into a ring of
 * slots, from which the last minute's gain is read.
 */
#include "models/UserData.h"

#include "core/time/ServerTimeKeeper.h"
#include "core/user/CurrentUser.h"
#include "models/PersistentVars.h"
#include "models/StaticDataWrapper.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"
#include "models/heroes/HeroCollection.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/save/RecordRepair.h"
#include "models/zones/Zone.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr int PASSWORD_LENGTH = 16;

template <class Child>
void makeIfMissing(std::shared_ptr<Child>& child) {
    if (!child) child = std::make_shared<Child>();
}

}  // namespace

UserData& currentUser() {
    // The cast is unchecked: the record held by `CurrentUser` must be a `UserData`.
    return static_cast<UserData&>(CurrentUser::instance());
}

UserData::UserData() {
    init();
}

void UserData::init() {
    if (!heroCollection) {
        heroCollection = std::make_shared<HeroCollection>();
        for (int id = 1, count = numHeroes(); id <= count; ++id)
            heroCollection->addById(id);
    }
    upgrades.clear();
    highestFinishedZone = std::max(highestFinishedZone, 0);
    currentZoneHeight = 1;
    progressMode = false;
    _comboer.reset();
    _zoneManager.reset();
    _hasUncollectedAchievement = false;
    startTimestamp = serverTime();

    // Listeners run before the missing children below are made, so a child that was null is still
    // null here.
    resetGame.emit();

    // A restart keeps the running timer; a second one would advance the ring twice a second and
    // halve the span it covers.
    if (!_everySecond.isPending()) _everySecond = Runtime::current().every(1000, [this] { perSecondTick(); });
    if (!primalNumberGenerator) {
        primalNumberGenerator = std::make_shared<Random>();
        // Seeds only a generator made here, so a loaded one continues its own sequence.
        primalNumberGenerator->seedFromTime(serverTime());
    }
    if (creationTimestamp == 0) creationTimestamp = serverTime();
    Zone::rareSpawnRandom().seed = serverTime();
    makeIfMissing(outsiders);
    makeIfMissing(ancients);
    makeIfMissing(persistentVars);
    makeIfMissing(actionBar);
    makeIfMissing(items);
    makeIfMissing(mercenaries);
}

void UserData::fromSavedText(std::string_view json) {
    fromJson(json);
    repairRecord(*this);
}

void UserData::settleAfterReset() {
    // The order matters: migration and missing heroes come before the recalculation that takes
    // them in, and the signal goes last so that listeners see the settled record.
    _zoneManager.reset();
    versionData();
    updateHeroCollection(StaticDataWrapper::instance().getHeroes());
    _attributes.recalculate();
    _zoneManager.zoneStatusSignal().emit(ZoneStatus::NewAdded);
}

NumberStyle UserData::numberStyle() const {
    const bool isTranslated = language && !language->empty() && *language != "en-us";
    return {.groupSeparator = isMobile() && isTranslated ? NO_BREAK_SPACE : ",", .isScientific = numberDisplayMode};
}

const std::string& UserData::getUniqueId() {
    // Joins the clock's whole digits and a random number without its point: 1700000000000 and 0.25
    // give 1700000000000025.
    if (uniqueId.empty())
        uniqueId = numberToFixed(Runtime::current().wallClock(), 0) +
                   replaceFirst(numberToText(plainRandom().next()), ".", "");
    return uniqueId;
}

const std::string& UserData::getPasswordHash() {
    if (passwordHash.empty()) passwordHash = RandomString::getString(PASSWORD_LENGTH);
    return passwordHash;
}

void UserData::updatePrevLoginTime() {
    prevLoginTimestamp = serverTime();
}

void UserData::updateActiveTime(bool count) {
    unixTimestamp = serverTime();
    if (count) ++activityCount;
}

void UserData::perSecondTick() {
    _currentSecond = (_currentSecond + 1) % GOLD_SAMPLES;
    _goldEachSecond[_currentSecond] = totalGoldThisGame;
}

double UserData::getGoldInLastMinute() const {
    const auto& newest = _goldEachSecond[_currentSecond];
    // The slot after the newest is the next to be overwritten, hence the oldest: with slot 59
    // newest, it is slot 0.
    const auto& oldest = _goldEachSecond[(_currentSecond + 1) % GOLD_SAMPLES];
    if (!newest || !oldest) return 0;
    const double gained = newest->numberValue() - oldest->numberValue();
    // Two infinite totals subtract to NaN, which counts as no gain.
    return std::isnan(gained) ? 0 : gained;
}

void UserData::trackEvent(const std::string& name) {
    Json params = Json::object();
    trackEvent(name, params);
}

void UserData::trackEvent(const std::string& name, Json& params) {
    // Writes into the caller's object, replacing values already under these four keys.
    params["highest_zone"] = highestFinishedZonePersist;
    params["rubies"] = rubies;
    params["heroSouls"] = heroSouls.toString();
    params["currentZone"] = currentZoneHeight;
    eventTracked.emit(name, params);
}

}  // namespace ostrevan
