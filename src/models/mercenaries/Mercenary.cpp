/*
 * Carries a mercenary's quest from start to payout or death, working from stored times. startQuest
 * settles at once whether and when death comes, by measuring the quest against timeToDie; isDead
 * and hasFinishedQuest then only compare the stored times with the server clock, and questResult
 * keeps both from holding at once. finishQuest pays, grants experience and then clears the quest
 * fields, in that order because the earlier steps read them. revive instead shifts the start time
 * so that the same quest goes on. Fractions of a reward are settled by draws from the mercenary's
 * own roller.
 */
#include "models/mercenaries/Mercenary.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/Repairs.h"
#include "models/UserData.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/mercenaries/MercenaryLines.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double DAY = 86'400;
// Each further day takes another draw against this, so 0.8 / 0.2 = 4 whole days come on average
// before the last part of a day.
constexpr double CHANCE_TO_SURVIVE_A_DAY = 0.8;
/// Short of 1, so that three thirds make a level whatever their rounding.
constexpr double EXPERIENCE_FOR_A_LEVEL = 0.99;

constexpr Rarity inkRarity(std::string_view name, double multiplier, double chance) {
    return {name, multiplier, chance, "#332D2C", 0x332D2C};
}

QuestOutcome received(RewardType type, BigNumber amount, bool gotSomething = true) {
    return {.description = describeReward(type, roundedCount(amount)), .gotSomething = gotSomething};
}

}  // namespace

// A mercenary stores its rarity as a place in this table, so the rows must keep their order;
// moving one would change the multiplier of mercenaries already hired.
constexpr Rarities Mercenary::rarities = {{
    inkRarity(N_("Common"), 0.5, 5000),
    inkRarity(N_("Uncommon"), 0.75, 2000),
    inkRarity(N_("Rare"), 1, 800),
    inkRarity(N_("Epic"), 2, 300),
    inkRarity(N_("Fabled"), 5, 100),
    inkRarity(N_("Mythical"), 20, 25),
    inkRarity(N_("Legendary"), 50, 8),
    inkRarity(N_("Transcendent"), 200, 1),
}};

const MercenaryStat& Mercenary::stat(int id) {
    static constexpr std::array<MercenaryStat, STATS_COUNT> STATS = {{
        {N_("+%s% drell from quests"), 0.1},
        {N_("+%s% tessarins from quests"), 0.1},
        {N_("+%s% voskites from quests"), 0.1},
        {N_("+%s% skills activated by quests"), 0.1},
        {N_("Extra Lives: %s"), 0},
        {N_("+%s% recruitment quest speed"), 0.1},
    }};
    // Ids count from 1 in the order of the BONUS_ constants, so BONUS_SOULS = 2 reads index 1. An
    // id of 0 wraps to a huge index and `at` throws.
    return STATS.at(static_cast<std::size_t>(id) - 1);
}

const ModelSchema& Mercenary::schema() const {
    static const ModelSchema schema("Mercenary", Model::schema(),
                                    {
                                        field<&Mercenary::name>("name"),
                                        field<&Mercenary::level>("level"),
                                        field<&Mercenary::rarity>("rarity"),
                                        field<&Mercenary::statId>("statId"),
                                        field<&Mercenary::assetId>("assetId"),
                                        field<&Mercenary::phrase1>("phrase1"),
                                        field<&Mercenary::phrase2>("phrase2"),
                                        field<&Mercenary::slotId>("slotId"),
                                        field<&Mercenary::lastQuestStartTime>("lastQuestStartTime"),
                                        field<&Mercenary::lastQuestDuration>("lastQuestDuration"),
                                        field<&Mercenary::lastQuestRewardType>("lastQuestRewardType"),
                                        field<&Mercenary::lastQuestRewardQty>("lastQuestRewardQty"),
                                        field<&Mercenary::lastQuestGoldRewardQty>("lastQuestGoldRewardQty"),
                                        field<&Mercenary::lastQuestSuccessChance>("lastQuestSuccessChance"),
                                        field<&Mercenary::questResult>("questResult"),
                                        field<&Mercenary::roller>("roller"),
                                        field<&Mercenary::experience>("experience"),
                                        field<&Mercenary::createTime>("createTime"),
                                        field<&Mercenary::creationQuipped>("creationQuipped"),
                                        field<&Mercenary::bonusLives>("bonusLives"),
                                        field<&Mercenary::timeToDie>("timeToDie"),
                                        field<&Mercenary::hasUpdate>("hasUpdate"),
                                        field<&Mercenary::updateChecked>("updateChecked"),
                                    });
    return schema;
}

void Mercenary::repair() {
    constexpr int MAX_LEVEL = 1000;
    constexpr double MAX_QUANTITY = 10;

    keepWithin(level, 1, MAX_LEVEL);
    keepWithin(rarity, 1, Rarities::COUNT);
    keepWithin(statId, 1, STATS_COUNT);
    keepWithin(assetId, 1, ASSET_TYPES);
    keepWithin(experience, 0, 1);
    dropUnlessSeeded(roller);

    keepWithin(lastQuestDuration, 0, questDuration(QUEST_DURATIONS_COUNT).duration);
    keepWithin(lastQuestRewardQty, 0, MAX_QUANTITY);
    keepWithin(lastQuestGoldRewardQty, 0, INFINITE);
    // Needs the repaired duration as its limit. A death set after the quest's end would leave the
    // mercenary at 100 percent, neither finished nor dead, until that time came.
    keepWithin(questResult, 0, lastQuestDuration);
    // A quest is kept only with a known reward, a duration and a start time; otherwise its fields
    // are cleared together. Written as a negation, the last test also catches NaN.
    if (!isReward(lastQuestRewardType) || canStartQuest() || !(lastQuestStartTime > 0)) clearQuest();
}

double Mercenary::drawTimeToDie(Random& generator) {
    double seconds = 0;
    while (generator.randFloat() <= CHANCE_TO_SURVIVE_A_DAY)
        seconds += DAY;
    // The part is at least one second, so the result is not 0, which questResult would take for no
    // death. Draws of 0.5, 0.3 and 0.9 above give two days, 172800 seconds, before it is added.
    return seconds + generator.range(1, DAY);
}

void Mercenary::seedRoller(Random& rosterRoller) {
    roller = std::make_shared<Random>();
    roller->seedFromTime(rosterRoller.rand() + 1);
}

void Mercenary::startQuest(RewardType type, double rewardQty, double goldRewardQty, double duration,
                           double successChance) {
    // With a bonus of 0.5, a recruit quest of 28800 seconds takes 28800 / 1.5 = 19200. The factor
    // is at least 1, so this cannot divide by 0.
    if (type == RewardType::Mercenary) duration /= statFactor(BONUS_RECRUITMENT_SPEED);
    lastQuestRewardType = type;
    lastQuestRewardQty = rewardQty;
    lastQuestGoldRewardQty = goldRewardQty;
    // A duration of 0 means idle to canStartQuest, so a quest lasts at least a second.
    lastQuestDuration = std::max(1.0, duration);
    lastQuestSuccessChance = successChance;
    lastQuestStartTime = serverTime();
    // With 5000 seconds left to live, a quest of 7200 ends in death after 5000, while one of 3600
    // is survived. A life that ends exactly with the quest counts as a death. The success chance
    // is only stored and plays no part here.
    questResult = timeToDie - lastQuestDuration <= 0 ? timeToDie : 0;
    currentUser().mercenaries->questOptions.clear();
}

void Mercenary::startQuest(const QuestOffer& offer) {
    const bool isGold = offer.rewardType == RewardType::Gold;
    // The other overload empties the roster's offers, and `offer` may be one of them. Its values
    // are passed by value, so nothing reads it after that.
    startQuest(offer.rewardType, isGold ? 0 : offer.rewardQty, isGold ? offer.rewardQty : 0, offer.duration(),
               offer.successChance);
}

double Mercenary::getProgressNumber() const {
    const double now = serverTime();
    // Tested first, so that an idle mercenary, with start and duration both 0, gets 100. The
    // division below is never reached with a duration of 0, and a clock behind the start gives 0.
    if (now >= lastQuestStartTime + lastQuestDuration * 1000) return 100;
    if (now <= lastQuestStartTime) return 0;
    return (now - lastQuestStartTime) / (lastQuestDuration * 1000) * 100;
}

double Mercenary::getRemainingTime() const {
    return (100 - getProgressNumber()) / 100 * lastQuestDuration;
}

bool Mercenary::hasFinishedQuest() const {
    // The start time rules out the idle, whose remaining time is 0 as well. A quest with a death
    // in it does not finish until revive resets questResult.
    return lastQuestStartTime > 0 && questResult == 0 && getRemainingTime() == 0;
}

QuestOutcome Mercenary::finishQuest() {
    UserData& user = currentUser();
    // Paid before the experience is added, so a level gained by this quest does not raise its own
    // reward.
    QuestOutcome outcome = payReward();
    if (lastQuestDuration == questDuration(1).duration) user.total5MinuteQuests += 1;
    outcome.leveled = gainExperience();
    // Must come before clearQuest, which zeroes the duration. A survived quest was shorter than
    // timeToDie, so something above 0 remains for the next one.
    timeToDie -= lastQuestDuration;
    clearQuest();
    user.checkAchievements();
    return outcome;
}

QuestOutcome Mercenary::payReward() {
    UserData& user = currentUser();
    switch (lastQuestRewardType) {
    case RewardType::Mercenary:
        return received(RewardType::Mercenary, 1, user.mercenaries->addRandomMercenary()->slotId != NO_SLOT);
    case RewardType::Gold: {
        const BigNumber gold = getTotalGoldReward(lastQuestGoldRewardQty);
        user.addGold(gold);
        user.goldQuestsCompleted += 1;
        return received(RewardType::Gold, gold);
    }
    case RewardType::Souls: return paySouls();
    case RewardType::Equipment: return payEquipment();
    case RewardType::Skills: return paySkills();
    case RewardType::Rubies: {
        const double rubies = drawWholeAmount(getTotalReward(RewardType::Rubies, lastQuestRewardQty));
        user.addRubies(rubies, "mercenary_reward");
        user.rubyQuestsCompleted += 1;
        return received(RewardType::Rubies, rubies, rubies > 0);
    }
    default: throw GameError("A mercenary without a quest has nothing to finish");
    }
}

/// The fraction is the chance of one more. It takes a draw even when there is no fraction.
double Mercenary::drawWholeAmount(double amount) {
    const double whole = std::floor(amount);
    return roller->randFloat() < amount - whole ? whole + 1 : whole;
}

QuestOutcome Mercenary::paySouls() {
    UserData& user = currentUser();
    const BigNumber total = getTotalSoulReward(lastQuestRewardQty);
    // The same split as in drawWholeAmount, but kept in BigNumber; only the fraction becomes a
    // plain number.
    BigNumber souls = total.floor();
    if (roller->randFloat() < total.subtract(souls).numberValue()) souls.plusEquals(1);
    if (souls.gteN(1)) user.primalSouls.plusEquals(souls);
    user.heroSoulQuestsCompleted += 1;
    return received(RewardType::Souls, souls, souls.gtN(0));
}

QuestOutcome Mercenary::payEquipment() {
    UserData& user = currentUser();
    // What is left after the whole items, a whole one included, is the chance of one more.
    double left = getTotalReward(RewardType::Equipment, lastQuestRewardQty);
    int count = 0;
    // For 2.3 this buys two and leaves 0.3 for the draw; for 2 it buys one and leaves 1.
    for (; left > 1; left -= 1, ++count)
        user.items->buyAscensionItem();
    if (roller->randFloat() < left) {
        user.items->buyAscensionItem();
        ++count;
    }
    user.relicQuestsCompleted += 1;
    return received(RewardType::Equipment, count, count > 0);
}

QuestOutcome Mercenary::paySkills() {
    UserData& user = currentUser();
    // getTotalReward caps this at the number of buttons, so the loop below does not outlast the
    // positions that still have weight.
    const double count = drawWholeAmount(getTotalReward(RewardType::Skills, lastQuestRewardQty));
    std::array<double, ActionBar::NUM_ACTION_BUTTONS> weights;
    weights.fill(1);
    for (int activated = 0; activated < count; ++activated) {
        const int position = roller->weightedPosition(weights);
        // Takes the skill out of the later draws, so one quest does not activate it twice.
        weights[position] = 0;
        user.actionBar->onSkillClick(position + 1, false);
    }
    user.skillQuestsCompleted += 1;
    return {.description = _("Random Skill Activation!"), .gotSomething = count > 0};
}

bool Mercenary::gainExperience() {
    // A fast recruiter learns as much as a slow one.
    const bool isRecruiting = lastQuestRewardType == RewardType::Mercenary;
    const double seconds = isRecruiting ? questDuration(RECRUIT_DURATION_ID).duration : lastQuestDuration;
    experience += std::max(0.0, seconds / DAY);

    const int oldLevel = level;
    // Quests of eight hours add a third each, so the third one makes a level; a two-day quest adds
    // 2 and makes two levels. Taking 1 from a sum just short of it leaves experience slightly
    // below 0, but above -0.01.
    for (; experience > EXPERIENCE_FOR_A_LEVEL; experience -= 1)
        ++level;
    if (level == oldLevel) return false;
    double& record = currentUser().highestMercenaryLevelEver;
    record = std::max<double>(record, level);
    return true;
}

void Mercenary::clearQuest() {
    lastQuestRewardType = RewardType::None;
    lastQuestStartTime = lastQuestDuration = lastQuestSuccessChance = 0;
    lastQuestRewardQty = lastQuestGoldRewardQty = 0;
    questResult = 0;
}

bool Mercenary::isDead() const {
    return questResult > 0 && serverTime() >= lastQuestStartTime + questResult * 1000;
}

double Mercenary::getReviveCost() const {
    // Level 1 costs 12, from 11.5 rounded up, and level 10 costs 68.
    return std::ceil(std::pow(1.5, level) + 10);
}

void Mercenary::revive() {
    UserData& user = currentUser();
    user.totalMercenariesRevived += 1;
    // Backdated by the seconds already served: a death 100 seconds into a quest of 300 leaves 200
    // to go, however long ago it came. It must read questResult before the reset below.
    lastQuestStartTime = serverTime() - 1000 * questResult;
    // The full quest duration on top makes sure this quest is survived. finishQuest takes the same
    // duration off again, which leaves the fresh draw as the life after it.
    timeToDie = drawTimeToDie(*roller) + lastQuestDuration;
    questResult = 0;
    user.checkAchievements();
}

void Mercenary::bury() {
    UserData& user = currentUser();
    user.totalMercenariesBuried += 1;
    user.mercenaryCount -= 1;
    if (name == mercenaryLines::PELLOWICK) user.pellowickBuried += 1;
    user.checkAchievements();
}

double Mercenary::getTotalBonusStats() const {
    return stat(statId).baseValue * rarities[rarity].multiplier;
}

double Mercenary::statFactor(int forStatId) const {
    return statId == forStatId ? 1 + getTotalBonusStats() : 1;
}

double Mercenary::getTotalReward(RewardType type, double quantity) const {
    switch (type) {
    case RewardType::Mercenary: return 1;
    case RewardType::Equipment: return quantity * level;
    case RewardType::Skills:
        return std::min<double>(ActionBar::NUM_ACTION_BUTTONS, quantity * level * statFactor(BONUS_SKILLS));
    case RewardType::Rubies: return quantity * level * statFactor(BONUS_RUBIES);
    default: return 0;
    }
}

BigNumber Mercenary::getTotalGoldReward(double hours) const {
    return currentUser().getPurchaseGoldAmount(hours).multiply(level * statFactor(BONUS_GOLD)).ceil();
}

BigNumber Mercenary::getTotalSoulReward(double quantity) const {
    return currentUser().getPurchaseAscensionHeroSouls().multiplyN(quantity).multiplyN(level * statFactor(BONUS_SOULS));
}

RewardAndChance Mercenary::getRewardAndChance(RewardType type, double quantity) const {
    const double total = getTotalReward(type, quantity);
    // A total of 2.3 gives 2 and 30 percent. The rounding can reach 100, as for 2.996.
    const double whole = std::floor(total);
    return {.guaranteed = whole, .chance = roundHalfUp((total - whole) * 100)};
}

}  // namespace ostrevan
