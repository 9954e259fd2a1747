/*
 * Brings a loaded save into the shape the current code expects. versionData runs the steps in
 * order and relies on two markers: latestBuildLoaded decides whether old reward amounts are
 * recalculated, and version decides whether skills are reset and hero milestones credited. Both
 * are raised on the way, so those steps do not repeat on the next load. Many other steps test the
 * data itself and touch only what is missing or out of range.
 */
#include "models/UserData.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/Achievement.h"
#include "models/Build.h"
#include "models/ancients/Outsiders.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/skills/TimedEffect.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double SAVE_VERSION = 7;
constexpr int EQUIPMENT_SLOTS = 4;
/// Before this build, items and soul quests were worth other amounts.
constexpr double FIRST_BUILD_WITH_TODAYS_REWARDS = 27;

void seedIfMissing(std::shared_ptr<Random>& generator, double seed) {
    // An existing generator is kept, so its sequence goes on where the save left it.
    if (generator) return;
    generator = std::make_shared<Random>();
    generator->seedFromTime(seed);
}

void seedMissingGenerators(UserData& user) {
    const double now = serverTime();
    // This one comes first because the next line reads its seed. The added offsets give the
    // mercenary generators starting points different from this one.
    seedIfMissing(user.epicRoller, now);
    seedIfMissing(user.mercenaries->mercRoller, user.epicRoller->seed + 111'111);
    seedIfMissing(user.mercenaries->questRoller, now + 222'222);
    seedIfMissing(user.items->ascensionItemsRoller, now);
    seedIfMissing(user.items->guildItemsRoller, now);
    seedIfMissing(user.items->bonusZoneRoller, now);
}

void migrateItems(Items& items, bool isFromOldBuild) {
    for (int slot = 0; slot <= Items::MAX_SLOTS; ++slot) {
        const auto item = items.getItemInSlot(slot);
        if (!item) continue;
        // The negated test also catches NaN points. front() needs at least one bonus on each item.
        if (!(item->bonuses.front().points > 0)) item->migrateItem();
        if (isFromOldBuild) item->recalculateStats();
    }
    items.equipmentSlots = EQUIPMENT_SLOTS;
}

/// Quantities were once saved as decimal objects, which read as NaN.
void migrateQuestOffers(Mercenaries& roster) {
    for (const auto& [position, offer] : roster.questOptions)
        if (std::isnan(offer->rewardQty)) offer->rewardQty = 1;
}

void repriceSoulQuests(Mercenaries& roster) {
    constexpr double SOULS_PER_DAY = 0.1;
    for (const auto& [slot, mercenary] : roster.mercenaries) {
        if (mercenary->lastQuestRewardType != RewardType::Souls) continue;
        // A mercenary stores the length of its last quest but not the duration id, so the id is
        // found by matching lengths. Without a match the old quantity stays.
        for (int durationId = 1; durationId <= QUEST_DURATIONS_COUNT; ++durationId)
            if (questDuration(durationId).duration == mercenary->lastQuestDuration)
                mercenary->lastQuestRewardQty = Mercenaries::calculateRewardQty(SOULS_PER_DAY, durationId);
    }
    for (const auto& [position, offer] : roster.questOptions)
        if (offer->rewardType == RewardType::Souls)
            offer->rewardQty = Mercenaries::calculateRewardQty(SOULS_PER_DAY, offer->durationId);
}

void migrateMercenary(Mercenary& mercenary, Random& rosterRoller) {
    constexpr double MOST_GOLD_HOURS = 100'000;  // more than this is an amount of gold, as quests once promised
    if (mercenary.lastQuestGoldRewardQty > MOST_GOLD_HOURS) mercenary.lastQuestGoldRewardQty = 1;
    if (mercenary.rarity < Mercenary::LOWEST_RARITY_WITH_LIVES && mercenary.statId == Mercenary::BONUS_LIVES)
        mercenary.statId = Mercenary::BONUS_RUBIES;
    if (mercenary.experience < 0) mercenary.experience = 0;
    if (!mercenary.roller) mercenary.seedRoller(rosterRoller);
    // Zero, negative and NaN all mean that no lifespan was set. The last quest's duration is added
    // on top of the drawn one, so the quest does not use up the new lifespan.
    if (!(mercenary.timeToDie > 0)) {
        mercenary.timeToDie = Mercenary::drawTimeToDie(rosterRoller) + mercenary.lastQuestDuration;
        mercenary.questResult = 0;
    }
}

void migrateRoster(UserData& user) {
    user.mercenaryCount = user.mercenaries->getMercenaryCount();
    for (const auto& [slot, mercenary] : user.mercenaries->mercenaries) {
        // Starts from the stored record, so a rarer mercenary who is no longer on the roster still
        // counts.
        user.rarestMercenaryEver = std::max<double>(user.rarestMercenaryEver, mercenary->rarity);
        // Dereferences mercRoller, so seedMissingGenerators must have run before.
        migrateMercenary(*mercenary, *user.mercenaries->mercRoller);
    }
}

void resetSkills(UserData& user) {
    for (auto& [skillId, start] : user.skillCooldowns)
        start = 0;
    // endTime points to a member of UserData, so the loop clears whichever field each effect
    // names.
    for (const TimedEffect& effect : TIMED_EFFECTS)
        user.*effect.endTime = 0;
}

void creditHeroMilestones(HeroCollection& heroes) {
    // Hero 2's upgrades alone bring it to 20, so a record with more has had its milestones.
    const Hero* witness = heroes.findById(2);
    // One hero decides for all. Without hero 2 there is nothing to judge by, so no milestones are
    // credited.
    if (!witness || witness->damageMultiplier.gtN(20)) return;
    for (const auto& [uid, hero] : heroes.heroes) {
        // Levels beyond the table are credited only up to its last entry.
        const int level = std::min(hero->level, heroMilestones::LAST_TABLE_LEVEL);
        hero->damageMultiplier.timesEquals(heroMilestones::factorBetween(hero->id, 0, level));
    }
}

void raiseVersion(UserData& user) {
    // Versions 2 to 4 get both the skill reset and the milestones, and version 5 the milestones
    // alone.
    const bool hasOldSkills = user.version == 2 || user.version == 3 || user.version == 4;
    if (hasOldSkills) resetSkills(user);
    if (hasOldSkills || user.version == 5) creditHeroMilestones(*user.heroCollection);
    // A version above 7 is kept, while a NaN one becomes 7 because of the negated test.
    if (!(user.version > SAVE_VERSION)) user.version = SAVE_VERSION;
}

}  // namespace

void UserData::versionData() {
    // Read now because latestBuildLoaded is overwritten at the end.
    const bool isFromOldBuild = latestBuildLoaded < FIRST_BUILD_WITH_TODAYS_REWARDS;

    outsiders->addMissing();
    // Taking the larger value means this can raise titanDamage but never lower it.
    titanDamage = totalHeroSoulsFromAscensions.max(titanDamage);
    upgrades[Upgrade::ASCENSION_ID] = upgrades[Upgrade::ASCENSION2_ID] = false;
    seedMissingGenerators(*this);
    migrateItems(*items, isFromOldBuild);
    migrateQuestOffers(*mercenaries);
    if (isFromOldBuild) repriceSoulQuests(*mercenaries);
    migrateRoster(*this);
    // try_emplace leaves existing entries as they are and adds only owned achievements that the
    // lifetime map lacks.
    for (const auto& [id, achievement] : getAchievements())
        lifetimeAchievements.try_emplace(id, true);
    if (!ticketsUsed) ticketsUsed.emplace();
    if (gold.ltN(0)) gold = 0;
    raiseVersion(*this);
    shiftEnabled = ctrlEnabled = false;

    logDebug("Migrated from {} to {}", latestBuildLoaded, BUILD);
    // Set here but not cleared, so a save once loaded in a test build keeps the mark, and
    // inWrongVersion then reports it in a build that is not a test build.
    if (TEST_BUILD) isTestUser = true;
    latestBuildLoaded = BUILD;
}

bool UserData::inWrongVersion() const {
    return (isTestUser && !TEST_BUILD) || !ostrevanSave;
}

}  // namespace ostrevan
