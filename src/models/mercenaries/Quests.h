#pragma once

#include "core/model/Model.h"
#include "core/text/Formatters.h"

#include <string>
#include <string_view>

namespace ostrevan {

/// What a quest pays. Saves hold the numbers.
enum class RewardType { None, Mercenary, Gold, Souls, Equipment, Skills, Rubies };

constexpr bool isReward(RewardType type) {
    return type >= RewardType::Mercenary && type <= RewardType::Rubies;
}

/// "+3 Voskites": `count` of a reward in the form that it takes; translated. Throws for `None`.
std::string describeReward(RewardType type, const ShownCount& count);

struct QuestDuration {
    std::string_view description;
    double duration;  ///< seconds
    double successChance;
    double durationBonus;  ///< short quests pay more by the hour
};

inline constexpr int QUEST_DURATIONS_COUNT = 9;
/// Eight hours.
inline constexpr int RECRUIT_DURATION_ID = 7;

/// By id, from the shortest (1) to the longest (9).
const QuestDuration& questDuration(int durationId);

/// One of the four quests on the board.
class QuestOffer : public Model {
public:
    int durationId = 0;
    double successChance = 0;  ///< carried along, but only `timeToDie` decides a mercenary's fate
    RewardType rewardType = RewardType::None;
    double rewardQty = 0;  ///< before the mercenary's level and stat; for gold, hours of idle farming

    const ModelSchema& schema() const override;

    /// In seconds.
    double duration() const { return questDuration(durationId).duration; }
};

}  // namespace ostrevan
