/*
 * Achievement rows are read from a table whose parameters are text, and `resolve` turns these into
 * the numbers and the reward kind that the rest of the game compares. The text getters translate a
 * row's wording, and the processed variants then put a number in place of "%1". The tooltip is
 * assembled from the processed description and reward.
 */
#include "models/Achievement.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

namespace ostrevan {
namespace {

// The spelling must match the table's `rewardFunction` exactly, including case.
constexpr std::pair<std::string_view, AchievementReward> REWARD_NAMES[] = {
    {"addDps", AchievementReward::Dps},
    {"addClickDamage", AchievementReward::ClickDamage},
    {"addSouls", AchievementReward::Souls},
};

std::string fill(const std::string& text, double amount) {
    // Only the first "%1" is replaced, so a text can show its amount once.
    return replaceFirst(_(text), "%1", roundedAmount(amount));
}

}  // namespace

const TableSchema& AchievementRow::table() {
    // Built on the first call and shared from then on. `threshold`, `reward` and `rewardAmount`
    // have no column because `resolve` derives them.
    static const TableSchema table("achievements", {
                                                       column<&AchievementRow::name>("name"),
                                                       column<&AchievementRow::description>("description"),
                                                       column<&AchievementRow::iconId>("iconId"),
                                                       column<&AchievementRow::checkFunction>("checkFunction"),
                                                       column<&AchievementRow::checkParams>("checkParams"),
                                                       column<&AchievementRow::rewardFunction>("rewardFunction"),
                                                       column<&AchievementRow::rewardParams>("rewardParams"),
                                                       column<&AchievementRow::rewardText>("rewardText"),
                                                       column<&AchievementRow::flavorText>("flavorText"),
                                                       column<&AchievementRow::premiumCurrency>("premiumCurrency"),
                                                   });
    return table;
}

// Until this has run, the derived fields hold their defaults: 0 for both numbers and `None` for
// the reward. An empty or unlisted `rewardFunction` matches no name and leaves `reward` as it was.
void AchievementRow::resolve() {
    threshold = textToNumber(checkParams);
    rewardAmount = textToNumber(rewardParams);
    for (const auto& [rewardName, named] : REWARD_NAMES)
        if (rewardName == rewardFunction) reward = named;
}

std::string Achievement::name() const {
    return _(row().name);
}

std::string Achievement::description() const {
    return _(row().description);
}

std::string Achievement::rewardText() const {
    return _(row().rewardText);
}

std::string Achievement::flavorText() const {
    return _(row().flavorText);
}

std::string Achievement::getProcessedName() const {
    return fill(name(), threshold());
}

std::string Achievement::getProcessedDescription() const {
    return fill(description(), threshold());
}

std::string Achievement::getProcessedRewardText() const {
    // The table's text decides here, not the resolved `reward`. The amount filled in is the
    // reward's, whereas name and description show the threshold.
    return rewardFunction().empty() ? std::string() : _("Reward: %s", fill(rewardText(), rewardAmount()));
}

std::string Achievement::getTooltipText() const {
    return getProcessedDescription() + "\n\n" + getProcessedRewardText();
}

}  // namespace ostrevan
