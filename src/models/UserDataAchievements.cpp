/*
 * Grants achievements and pays for them in two stages. checkAchievements looks for newly reached
 * thresholds, records them as owned and hands them to onGotAchievements, which applies the
 * gameplay reward at once and files the id as uncollected. The rubies wait until
 * collectAchievementReward is called for that id. An id in collectedAchievements is therefore
 * absent before it is earned, false while its rubies wait and true once they are paid.
 */
#include "models/UserData.h"

#include "models/Achievement.h"
#include "models/StaticDataWrapper.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

void setCollected(UserData& user, int id, bool isCollected) {
    if (!user.collectedAchievements) user.collectedAchievements.emplace();
    (*user.collectedAchievements)[id] = isCollected;
}

}  // namespace

const std::vector<std::shared_ptr<Achievement>>& UserData::getStaticAchievements() const {
    return StaticDataWrapper::instance().getAchievements();
}

void UserData::checkAchievements() {
    const auto& all = getStaticAchievements();
    std::vector<std::shared_ptr<Achievement>> earned;
    for (const auto& achievement : all) {
        if (hasAchievement(achievement->id)) continue;
        // The negated comparison also skips an achievement when either side is NaN.
        if (!(numberField(achievement->checkFunction()) >= achievement->threshold())) continue;
        // Both maps are filled before onGotAchievements runs, so gotAchievement listeners already
        // find the achievement recorded.
        achievements[achievement->id] = true;
        lifetimeAchievements[achievement->id] = true;
        earned.push_back(achievement);
    }
    onGotAchievements(earned);
    // Looks at all achievements, not just the new ones, so rewards left waiting from earlier
    // passes still count.
    _hasUncollectedAchievement = std::ranges::any_of(
        all, [&](const auto& achievement) { return isAchievementRewardAvailable(achievement->id); });
}

void UserData::onGotAchievements(const std::vector<std::shared_ptr<Achievement>>& earned) {
    for (const auto& achievement : earned) {
        applyAchievementReward(*achievement);
        setCollected(*this, achievement->id, false);
        gotAchievement.emit(*achievement);
    }
}

void UserData::applyAchievementReward(const Achievement& achievement) {
    switch (achievement.reward()) {
    case AchievementReward::Dps: addDps(achievement.rewardAmount()); break;
    case AchievementReward::ClickDamage: addClickDamage(achievement.rewardAmount()); break;
    case AchievementReward::Souls: addSouls(achievement.rewardAmount()); break;
    case AchievementReward::None: break;
    }
}

void UserData::addDps(double percent) {
    // Rewards compound: 10 and then 20 percent give 1.1 * 1.2 = 1.32, not 1.30.
    allDpsMultiplier *= 1 + percent / 100;
    _attributes.recalculate();
}

void UserData::addClickDamage(double amount) {
    baseClickDamage += amount;
    _attributes.recalculate();
}

bool UserData::isAchievementRewardAvailable(int id) const {
    if (!collectedAchievements) return false;
    const auto found = collectedAchievements->find(id);
    return found != collectedAchievements->end() && !found->second;
}

double UserData::collectAchievementReward(int id) {
    if (!isAchievementRewardAvailable(id)) return 0;
    const double amount = Achievement(id).premiumCurrency();
    // Marked as paid before addRubies emits its signal, so a listener that calls back in gets 0.
    setCollected(*this, id, true);
    addRubies(amount, "achievement", id);
    return amount;
}

Collection<Achievement> UserData::getAchievements() const {
    Collection<Achievement> earned;
    for (const auto& achievement : getStaticAchievements())
        if (hasAchievement(achievement->id)) earned[achievement->id] = achievement;
    return earned;
}

// Rebuilds the figure from the owned achievements, dropping the fraction of each reward first. Two
// rewards of 5.5 percent give 100 * 1.05 * 1.05 - 100 = 10.25.
std::string UserData::getTotalAchievementDpsPercent() const {
    double percent = 100;
    for (const auto& [id, achievement] : getAchievements())
        if (achievement->reward() == AchievementReward::Dps)
            percent *= 1 + std::trunc(achievement->rewardAmount()) / 100;
    return numberToPrecision(percent - 100, 4);
}

}  // namespace ostrevan
