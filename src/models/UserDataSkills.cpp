/*
 * Runs the cooldowns and timed effects of the skills. skillCooldowns holds the time at which a
 * cooldown started, not its end; getSkillCooldown derives the time left, and the methods that
 * count or compare cooldowns go through it. Timed effects keep an end time and a value in the user
 * data, reached through the member pointers of a TimedEffect.
 */
#include "models/UserData.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/PersistentVars.h"
#include "models/skills/TimedEffect.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrevan {
namespace {

constexpr double BASE_SKILL_SECONDS = 30;
constexpr double HOUR_MS = 3'600'000;

}  // namespace

void UserData::useSkill(int) {
    if (!std::exchange(persistentVars->didUseSkill, true)) trackEvent("step_070_used_skill");
}

// A skill without a timed effect lasts 0 seconds; the others last 30 plus what the ancients add.
double UserData::getSkillDuration(int skillId) const {
    const TimedEffect* effect = findTimedEffect(skillId);
    return effect ? BASE_SKILL_SECONDS + std::invoke(effect->extraSeconds, *ancients).numberValue() : 0;
}

std::string UserData::getSkillDescription(int skillId) const {
    const std::string text =
        replaceFirst(_(ActionBar::skill(skillId).description), "%1", roundedAmount(getSkillDuration(skillId)));
    if (skillId != ActionBar::PILFANE) return text;
    return replaceFirst(text, "%2", roundedAmount(ancients->pilfanePercent().percentIncreaseToMultiplier()));
}

double UserData::getSkillCooldownDuration(int skillId) const {
    return ActionBar::skill(skillId).cooldown * (1 - ancients->skillCooldownPercent().numberValue() / 100);
}

double UserData::getSkillCooldown(int skillId) const {
    const auto start = skillCooldowns.find(skillId);
    if (start == skillCooldowns.end()) return 0;
    // The duration is worked out afresh, so a change in the ancients' percentage also alters a
    // cooldown that is already running.
    return std::max(0.0, start->second + getSkillCooldownDuration(skillId) - serverTime());
}

void UserData::startSkillCooldown(int skillId, double time) {
    if (!usedSkills) usedSkills.emplace();
    (*usedSkills)[skillId] = true;
    lastClickTime = lastClickTimeIgnoreIdle = serverTime();
    skillCooldowns[skillId] = time;
    needsActionBarUpdate = true;
}

double UserData::getSkillBonus(SkillBonus bonus) const {
    // The enum value is the index into TIMED_EFFECTS, so both have to keep the same order.
    const TimedEffect& effect = TIMED_EFFECTS[static_cast<std::size_t>(bonus)];
    return serverTime() <= this->*effect.endTime ? this->*effect.value : 0;
}

double UserData::getSkillEndTime(int skillId) const {
    const TimedEffect* effect = findTimedEffect(skillId);
    return effect ? this->*effect->endTime : 0;
}

void UserData::unlockSkill(int skillId) {
    // A start time of 0 lies so far back that the skill is ready at once.
    skillCooldowns[skillId] = 0;
    if (!std::exchange(persistentVars->didPurchaseSkill, true)) trackEvent("step_060_purchased_skill");
    needsActionBarUpdate = true;
}

bool UserData::isNewSkill(int skillId) const {
    return !isSkillLocked(skillId) && !(usedSkills && usedSkills->contains(skillId));
}

bool UserData::hasNewSkill() const {
    return std::ranges::any_of(ActionBar::skills(), [&](const Skill& skill) { return isNewSkill(skill.id); });
}

int UserData::numSkillsOnCooldown(bool excludeZorvane) const {
    return static_cast<int>(std::ranges::count_if(ActionBar::skills(), [&](const Skill& skill) {
        return !(excludeZorvane && skill.id == ActionBar::ZORVANE) && getSkillCooldown(skill.id) > 0;
    }));
}

// Moving the start back takes the same time off what is left: with 3 hours to go, a call with 2
// leaves 1.
void UserData::refreshCooldowns(double hours, bool keepZorvane) {
    for (auto& [skillId, start] : skillCooldowns)
        if (!(keepZorvane && skillId == ActionBar::ZORVANE)) start = std::floor(start) - hours * HOUR_MS;
}

// Cooldowns with an hour or more left are passed over: of 10 minutes, 50 minutes and 2 hours, the
// answer is 50 minutes. A locked skill from GLEANWISE on makes it 0.
double UserData::getDelayWhenCooldownsFinish() const {
    double longest = 0;
    for (const Skill& skill : ActionBar::skills()) {
        if (skill.id >= ActionBar::GLEANWISE && isSkillLocked(skill.id)) return 0;
        if (const double left = getSkillCooldown(skill.id); left < HOUR_MS) longest = std::max(longest, left);
    }
    return longest;
}

}  // namespace ostrevan
