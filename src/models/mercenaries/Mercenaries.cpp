/*
 * Fills the mercenary slots, offers quests and notices when a mercenary's quest or life has ended.
 * Recruits and quest offers come from two separate seeded generators, so drawing from one does not
 * disturb the other, but the order of draws within each decides what a seed yields. Both
 * generators must exist before anything is drawn, and `repair` may drop them. Quest offers stay in
 * `questOptions` until they are cleared, so asking again gives the same set.
 */
#include "models/mercenaries/Mercenaries.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/Repairs.h"
#include "models/UserData.h"
#include "models/mercenaries/MercenaryLines.h"

#include <algorithm>

namespace ostrevan {
namespace {

/// What a quest of one day pays: hours of idle gold, a share of a quick ascension's souls, or one of anything else.
double rewardPerDay(RewardType type) {
    return type == RewardType::Gold ? 24 : type == RewardType::Souls ? 0.1 : 1;
}

// Fixed in every part, so it takes nothing from the quest generator.
std::shared_ptr<QuestOffer> recruitOffer() {
    auto offer = std::make_shared<QuestOffer>();
    offer->durationId = RECRUIT_DURATION_ID;
    offer->successChance = 0.9;
    offer->rewardType = RewardType::Mercenary;
    offer->rewardQty = 1;
    return offer;
}

std::shared_ptr<Mercenary> drawRecruit(Random& roller) {
    auto recruit = std::make_shared<Mercenary>();
    recruit->createTime = serverTime();
    const auto& names = roller.range(1, 2) == 1 ? mercenaryLines::femaleNames : mercenaryLines::maleNames;
    recruit->name = roller.pick(names);
    recruit->phrase2 = roller.pick(mercenaryLines::deathPhrases);
    // The picture comes from the plain generator, so it does not shift the seeded draws around it.
    recruit->assetId = plainRandom().integer(1, Mercenary::ASSET_TYPES + 1);
    recruit->rarity = Mercenary::rarities.draw(roller);

    // The lowest rarity that allows lives gives 1, the next one 2. Below it the result is under 1,
    // and the loop draws again whenever the stat would be bonus lives.
    const int lives = recruit->rarity - Mercenary::LOWEST_RARITY_WITH_LIVES + 1;
    do
        recruit->statId = toInt32(roller.range(1, Mercenary::STATS_COUNT));
    while (recruit->statId == Mercenary::BONUS_LIVES && lives < 1);
    if (recruit->statId == Mercenary::BONUS_LIVES) recruit->bonusLives = lives;

    // The recruit needs its own generator first, because its time to die is the first thing drawn
    // here from that one.
    recruit->seedRoller(roller);
    recruit->timeToDie = Mercenary::drawTimeToDie(*recruit->roller);
    return recruit;
}

}  // namespace

const ModelSchema& Mercenaries::schema() const {
    static const ModelSchema schema("Mercenaries", DynamicCollectionContainer::schema(),
                                    {
                                        field<&Mercenaries::mercenaries>("mercenaries"),
                                        field<&Mercenaries::startRecruitTime>("startRecruitTime"),
                                        field<&Mercenaries::questRoller>("questRoller"),
                                        field<&Mercenaries::mercRoller>("mercRoller"),
                                        field<&Mercenaries::questOptions>("questOptions"),
                                        field<&Mercenaries::hasGivenOneFreeRecruit>("hasGivenOneFreeRecruit"),
                                    });
    return schema;
}

// Mercenaries are repaired one by one, but quest options stand or fall together: a single unsound
// offer clears the set, and `getNewQuests` then draws a new one.
void Mercenaries::repair() {
    std::erase_if(mercenaries, [](const auto& entry) { return entry.first < 0 || entry.first >= NUM_SLOTS; });
    for (const auto& [slotId, mercenary] : mercenaries) {
        mercenary->slotId = slotId;
        mercenary->repair();
    }
    dropUnlessSeeded(questRoller);
    dropUnlessSeeded(mercRoller);

    const auto isSound = [](const auto& entry) {
        const auto& [position, offer] = entry;
        // The limit is ten days' pay plus 10: 250 for gold, 11 for souls and 20 for other rewards.
        const bool isAbsurd = offer->rewardQty < 0 || offer->rewardQty > 10 * rewardPerDay(offer->rewardType) + 10;
        return position >= 0 && position < NUM_QUEST_OPTIONS && isReward(offer->rewardType) && !isAbsurd &&
               offer->durationId >= 1 && offer->durationId <= QUEST_DURATIONS_COUNT;
    };
    if (questOptions.size() != NUM_QUEST_OPTIONS || !std::ranges::all_of(questOptions, isSound)) questOptions.clear();
}

std::shared_ptr<Mercenary> Mercenaries::addRandomMercenary() {
    UserData& user = currentUser();
    const auto recruit = drawRecruit(*mercRoller);
    user.rarestMercenaryEver = std::max<double>(user.rarestMercenaryEver, recruit->rarity);
    for (int slotId = 0; slotId < NUM_SLOTS; ++slotId) {
        // `try_emplace` leaves a taken slot untouched and reports it, so the recruit lands in the
        // lowest free one. When none is free, the recruit is still returned and its rarity
        // recorded, but it is neither stored nor counted.
        if (!mercenaries.try_emplace(slotId, recruit).second) continue;
        recruit->slotId = slotId;
        user.mercenaryCount += 1;
        break;
    }
    user.checkAchievements();
    return recruit;
}

void Mercenaries::recruitFreeMercenary() {
    addRandomMercenary();
    hasGivenOneFreeRecruit = true;
}

// A mercenary whose last quest pays a recruit counts twice, which reserves a slot for the
// newcomer. `getNewQuests` uses this to stop offering recruits before the slots are overbooked.
int Mercenaries::getEffectiveMercCount() const {
    const auto isRecruiting = [](const auto& entry) {
        return entry.second->lastQuestRewardType == RewardType::Mercenary;
    };
    return getMercenaryCount() + static_cast<int>(std::ranges::count_if(mercenaries, isRecruiting));
}

void Mercenaries::deleteMercenaryFromSlot(int slotId) {
    mercenaries.erase(slotId);
    // The timer starts only when the last mercenary is gone, and not before the free recruit has
    // been given.
    if (mercenaries.empty() && hasGivenOneFreeRecruit) startRecruitTime = serverTime();
}

// Gives the time left, not the time passed: the whole duration at the start, 0 once it is over, in
// thousandths of the timer's unit. A timer that is not running gives -1.
double Mercenaries::getElapsedRecruitTime(double now) const {
    if (!(startRecruitTime > 0)) return -1;
    return std::clamp(startRecruitTime + RECRUIT_TIMER_DURATION - now, 0.0, RECRUIT_TIMER_DURATION) / 1000;
}

void Mercenaries::getNewMercenaryFromRecruitTimer(double now) {
    // The timer helps only a player without mercenaries; stopping it afterwards keeps it from
    // paying twice.
    if (!mercenaries.empty() || now < startRecruitTime + RECRUIT_TIMER_DURATION) return;
    addRandomMercenary();
    stopRecruitTime();
}

double Mercenaries::calculateRewardQty(double base, int durationId) {
    constexpr double DAY = 86'400;
    const QuestDuration& length = questDuration(durationId);
    // The duration is in seconds. Gold at a base of 24 for 43,200 seconds with a bonus of 1.5
    // gives 24 * 0.5 * 1.5 = 18.
    return base * length.duration / DAY * length.durationBonus;
}

// Duration first, then reward: swapping the two draws would change the offers of every seed.
std::shared_ptr<QuestOffer> Mercenaries::drawOffer() {
    auto offer = std::make_shared<QuestOffer>();
    offer->durationId = toInt32(questRoller->range(1, QUEST_DURATIONS_COUNT));
    offer->successChance = questDuration(offer->durationId).successChance;
    const double type = questRoller->range(static_cast<int>(RewardType::Gold), static_cast<int>(RewardType::Rubies));
    offer->rewardType = static_cast<RewardType>(toInt32(type));
    offer->rewardQty = calculateRewardQty(rewardPerDay(offer->rewardType), offer->durationId);
    return offer;
}

Collection<QuestOffer> Mercenaries::getNewQuests() {
    // Position 0 is filled in every complete set, so its presence means the present offers still
    // stand.
    if (questOptions.contains(0)) return questOptions;

    // With room for a newcomer, position 0 holds the recruit quest. The sort below starts after
    // it, so it stays in front while the drawn offers follow by ascending duration id.
    const int firstDrawn = getEffectiveMercCount() < NUM_SLOTS ? 1 : 0;
    for (int position = 0; position < NUM_QUEST_OPTIONS; ++position)
        questOptions[position] = position < firstDrawn ? recruitOffer() : drawOffer();

    // Not std::sort: the order in which this leaves quests of equal length belongs to the seed.
    for (int i = firstDrawn; i < NUM_QUEST_OPTIONS; ++i)
        for (int j = firstDrawn; j < NUM_QUEST_OPTIONS; ++j)
            if (questOptions[i]->durationId < questOptions[j]->durationId) std::swap(questOptions[i], questOptions[j]);
    return questOptions;
}

bool Mercenaries::checkUpdate() {
    bool hasUnseen = false;
    for (const auto& [slotId, mercenary] : mercenaries) {
        const bool hasEnded = mercenary->hasFinishedQuest() || mercenary->isDead();
        // Only the change from not ended to ended resets the mark, so an end the player has
        // already seen is not announced again at the next check.
        if (hasEnded && !mercenary->hasUpdate) mercenary->updateChecked = false;
        mercenary->hasUpdate = hasEnded;
        hasUnseen |= hasEnded && !mercenary->updateChecked;
    }
    return hasUnseen;
}

// Marking a mercenary that is still busy does no harm: `checkUpdate` takes the mark away when it
// first notices the end.
void Mercenaries::markUpdatesAsChecked() {
    for (const auto& [slotId, mercenary] : mercenaries)
        mercenary->updateChecked = true;
}

}  // namespace ostrevan
