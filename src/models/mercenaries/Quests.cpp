/*
 * Supplies the wording of quest rewards and the table of quest lengths, which both mercenaries and
 * offers rely on.
 */
#include "models/mercenaries/Quests.h"

#include "core/text/Translate.h"

#include <array>

namespace ostrevan {

std::string describeReward(RewardType type, const ShownCount& count) {
    switch (type) {
    case RewardType::Mercenary: return _n("+%s New Mercenary", "+%s New Mercenaries", count);
    // The amount goes in as text only, since this wording has no plural form to choose.
    case RewardType::Gold: return _("+%s Drell", count.text());
    case RewardType::Souls: return _n("+%s Tessarin", "+%s Tessarins", count);
    case RewardType::Equipment: return _n("+%s Equipment", "+%s Equipments", count);
    case RewardType::Skills: return _n("+%s Random Skill Activation", "+%s Random Skill Activations", count);
    case RewardType::Rubies: return _n("+%s Voskite", "+%s Voskites", count);
    default: throw GameError("A mercenary without a quest has no reward");
    }
}

const QuestDuration& questDuration(int durationId) {
    // Lengths are in seconds. The third figure in each row equals 4 / (4 + days), so two days give
    // 4 / 6 = 2 / 3. Mercenary::repair takes the last row as the longest quest, and finishQuest
    // counts five-minute quests by the first, so both must keep their places.
    static constexpr std::array<QuestDuration, QUEST_DURATIONS_COUNT> DURATIONS = {{
        {"5 Minutes", 300, 1152.0 / 1153, 3.2},
        {"15 Minutes", 900, 384.0 / 385, 2.75},
        {"30 Minutes", 1800, 192.0 / 193, 2.5},
        {"1 Hour", 3600, 96.0 / 97, 2},
        {"2 Hours", 7200, 48.0 / 49, 1.75},
        {"4 Hours", 14400, 24.0 / 25, 1.5},
        {"8 Hours", 28800, 12.0 / 13, 1.25},
        {"1 Day", 86400, 4.0 / 5, 1},
        {"2 Days", 172800, 2.0 / 3, 0.8},
    }};
    // Ids start at 1; 0 or one past the end throws.
    return DURATIONS.at(static_cast<std::size_t>(durationId) - 1);
}

const ModelSchema& QuestOffer::schema() const {
    // An offer keeps the id of its duration, not the seconds, so reordering that table would
    // change the offers already stored.
    static const ModelSchema schema("QuestOffer", Model::schema(),
                                    {
                                        field<&QuestOffer::durationId>("durationId"),
                                        field<&QuestOffer::successChance>("successChance"),
                                        field<&QuestOffer::rewardType>("rewardType"),
                                        field<&QuestOffer::rewardQty>("rewardQty"),
                                    });
    return schema;
}

}  // namespace ostrevan
