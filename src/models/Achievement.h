#pragma once

#include "core/data/TableModel.h"

#include <string>

namespace ostrevan {

/// What a row's `rewardFunction` names.
enum class AchievementReward { None, Dps, ClickDamage, Souls };

struct AchievementRow {
    std::string name;
    std::string description;
    int iconId = 0;
    std::string checkFunction;  ///< the key of the record's field that is tested
    std::string checkParams;
    std::string rewardFunction;
    std::string rewardParams;
    std::string rewardText;
    std::string flavorText;
    double premiumCurrency = 0;

    double threshold = 0;
    AchievementReward reward = AchievementReward::None;
    double rewardAmount = 0;

    static const TableSchema& table();
    void resolve();
};

/// A fixed goal: one of the record's counters reaches a threshold. `UserData` tests and pays it.
class Achievement : public TableModel<AchievementRow> {
public:
    using TableModel::TableModel;

    // The four texts are translated, and may still hold "%1".
    std::string name() const;
    std::string description() const;
    std::string rewardText() const;
    std::string flavorText() const;
    int iconId() const { return row().iconId; }
    const std::string& checkFunction() const { return row().checkFunction; }
    const std::string& checkParams() const { return row().checkParams; }
    const std::string& rewardFunction() const { return row().rewardFunction; }
    const std::string& rewardParams() const { return row().rewardParams; }
    double premiumCurrency() const { return row().premiumCurrency; }

    double threshold() const { return row().threshold; }
    AchievementReward reward() const { return row().reward; }
    double rewardAmount() const { return row().rewardAmount; }

    std::string getProcessedName() const;
    std::string getProcessedDescription() const;
    /// Empty for an achievement without a permanent reward.
    std::string getProcessedRewardText() const;
    std::string getTooltipText() const;
};

}  // namespace ostrevan
