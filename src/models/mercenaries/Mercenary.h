#pragma once

#include "models/Rarity.h"
#include "models/TooltipText.h"
#include "models/mercenaries/Quests.h"

namespace ostrevan {

struct MercenaryStat {
    std::string_view description;  ///< untranslated; takes the bonus in percent, or the extra lives
    double baseValue;
};

struct QuestOutcome {
    std::string description;
    bool leveled = false;
    bool gotSomething = true;
};

struct RewardAndChance {
    double guaranteed;
    double chance;  ///< of one more, in whole percent
};

/// A hired hand who goes on timed quests for the current user. Nothing runs in the background: whether a quest is
/// done, or the mercenary dead, is read from the clock. Durations are seconds, times milliseconds.
class Mercenary : public Model {
public:
    static constexpr int BONUS_GOLD = 1;
    static constexpr int BONUS_SOULS = 2;
    static constexpr int BONUS_RUBIES = 3;
    static constexpr int BONUS_SKILLS = 4;
    static constexpr int BONUS_LIVES = 5;
    static constexpr int BONUS_RECRUITMENT_SPEED = 6;
    static constexpr int STATS_COUNT = 6;
    static constexpr int LOWEST_RARITY_WITH_LIVES = 3;
    static constexpr int ASSET_TYPES = 8;
    static constexpr int NO_SLOT = -1;
    /// Their multiplier scales the stat.
    static const Rarities rarities;

    std::string name;  ///< untranslated, like the death phrase
    int level = 1;
    int rarity = 1;
    int statId = BONUS_GOLD;
    int assetId = 1;  ///< the portrait
    std::string phrase1;
    std::string phrase2;  ///< the death phrase
    int slotId = NO_SLOT;

    // The current quest; all 0 while idle.
    double lastQuestStartTime = 0;
    double lastQuestDuration = 0;
    RewardType lastQuestRewardType = RewardType::None;
    double lastQuestRewardQty = 0;
    double lastQuestGoldRewardQty = 0;
    double lastQuestSuccessChance = 0;
    double questResult = 0;  ///< how far into the quest death comes; 0 when it does not

    std::shared_ptr<Random> roller;
    double experience = 0;  ///< the fraction of the way to the next level
    double createTime = 0;
    bool creationQuipped = false;
    double bonusLives = 0;
    double timeToDie = UNSET;  ///< the quest time that is left to live; never shown
    bool hasUpdate = false;    ///< the quest has ended, one way or the other
    bool updateChecked = false;

    const ModelSchema& schema() const override;
    /// Resets what a damaged save left unusable.
    void repair();

    static const MercenaryStat& stat(int id);
    /// Whole days, each with four chances in five of another, and a part of one.
    static double drawTimeToDie(Random& generator);
    /// Makes `roller`, with one draw of the roster's generator.
    void seedRoller(Random& rosterRoller);

    // The quest

    bool canStartQuest() const { return lastQuestDuration == 0; }
    /// Clears the roster's offers. A gold quest has only the gold quantity, any other only the reward quantity.
    void startQuest(RewardType type, double rewardQty, double goldRewardQty, double duration, double successChance);
    void startQuest(const QuestOffer& offer);
    /// 0 to 100; 100 while idle. Like `getRemainingTime` it takes no notice of a coming death.
    double getProgressNumber() const;
    double getRemainingTime() const;
    bool hasFinishedQuest() const;
    /// Pays the reward, grants the experience and leaves the mercenary idle.
    QuestOutcome finishQuest();

    // Death

    double getDeathTime() const { return questResult; }
    bool isDead() const;
    /// In premium currency.
    double getReviveCost() const;
    /// Goes on from the point of death, and will survive this quest. The caller takes the price or the extra life.
    void revive();
    /// Only counts the burial: the caller frees the slot.
    void bury();

    // Rewards for a base quantity

    /// The stat's bonus as a fraction; 0 for extra lives.
    double getTotalBonusStats() const;
    /// Fractional. Gold and souls have their own operations, and give 0 here.
    double getTotalReward(RewardType type, double quantity) const;
    BigNumber getTotalGoldReward(double hours) const;
    BigNumber getTotalSoulReward(double quantity) const;
    RewardAndChance getRewardAndChance(RewardType type, double quantity) const;

    // Texts (MercenaryTexts.cpp)

    std::string getLevelTitle() const;
    std::string getRewardDescriptionText(RewardType type, double quantity) const;
    /// That of the current quest.
    std::string getQuestRewardText() const;
    TooltipText getTooltip(bool isTouchScreen = false) const;

private:
    double statFactor(int forStatId) const;
    double drawWholeAmount(double amount);
    QuestOutcome payReward();
    QuestOutcome paySouls();
    QuestOutcome payEquipment();
    QuestOutcome paySkills();
    bool gainExperience();
    void clearQuest();
};

}  // namespace ostrevan
