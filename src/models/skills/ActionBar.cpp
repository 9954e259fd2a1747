/*
 * Holds the table of the nine skills and turns an activation into changes to the current user's
 * record. Timed skills store a value and an end time through `TIMED_EFFECTS`, Zorvane and
 * Chronelle act at once, and the doubling skill merely sets a flag for the next one.
 * `onSkillClick` applies the effect before it updates the flag and the history, because the effect
 * reads both as earlier activations left them.
 */
#include "models/skills/ActionBar.h"

#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/skills/TimedEffect.h"

#include <utility>

namespace ostrevan {
namespace {

// In milliseconds, like the server time that cooldowns and end times are set from.
constexpr double MINUTE = 60'000;
constexpr double HOUR = 60 * MINUTE;

// The rows must stay in order of id without gaps, since `skill` finds a row at index id - 1.
constexpr std::array<Skill, ActionBar::NUM_ACTION_BUTTONS> SKILLS{{
    {1, N_("Flurrant"), N_("Automatically performs 10 Clicks Per Second for %1 seconds."), 10 * MINUTE, 7, 1},
    {2, N_("Ragevell"), N_("+100% DPS for %1 seconds."), 10 * MINUTE, 108, 3},
    {3, N_("Venomark"), N_("+50% chance of Critical Click for %1 seconds."), 30 * MINUTE, 239, 10},
    {4, N_("Gleanwise"), N_("+100% Drell dropped for %1 seconds."), 30 * MINUTE, 55, 14},
    {5, N_("Echovane"), N_("Doubles the effect of the next skill you use."), HOUR, 6, 23},
    {6, N_("Pilfane"), N_("Clicks give %2% of monster drell, for %1 seconds. (0.1% on Bosses)"), HOUR, 123, 16},
    {7, N_("Arcanthe"), N_("+200% click damage for %1 seconds."), HOUR, 124, 21},
    {8, N_("Zorvane"), N_("Multiply your current DPS by 1.05 for the duration of your world."), 8 * HOUR, 76, 18,
     N_("Gain 2 voskites.")},
    {9, N_("Chronelle"), N_("Reduce the cooldown of the last skill you used by 1 hour."), HOUR, 112, 24},
}};

void raiseWorldDamage(UserData& user) {
    // Uses compound: two plain ones give 1.05 * 1.05 = 1.1025, a doubled one 1.10.
    user.allDpsMultiplier *= user.skillDouble ? 1.10 : 1.05;
    user.attributes().recalculate();
    ++user.zorvaneClicks;
    ++user.lifetimeZorvaneClicks;
    user.checkAchievements();
}

void shortenCooldown(UserData& user, int skillId) {
    // The map holds when each cooldown began, so moving the start back an hour ends it an hour
    // sooner. A skill without an entry is left alone.
    if (const auto start = user.skillCooldowns.find(skillId); start != user.skillCooldowns.end()) start->second -= HOUR;
}

void applySkill(UserData& user, int skillId) {
    if (const TimedEffect* effect = findTimedEffect(skillId)) {
        // Doubling acts on the strength and not on the duration: Flurrant stores 20 instead of 10.
        // Using a skill that still runs overwrites its value and counts the time from now, without
        // adding what was left.
        user.*effect->value = effect->strength * (user.skillDouble ? 2 : 1);
        user.*effect->endTime = serverTime() + user.getSkillDuration(skillId) * 1000;
    } else if (skillId == ActionBar::ZORVANE) {
        raiseWorldDamage(user);
    } else if (skillId == ActionBar::CHRONELLE) {
        shortenCooldown(user, user.lastSkillUsed);
        if (user.skillDouble) shortenCooldown(user, user.secondToLastSkillUsed);
    }
}

}  // namespace

const ModelSchema& ActionBar::schema() const {
    static const ModelSchema schema("ActionBar", Model::schema(), {});
    return schema;
}

const std::array<Skill, ActionBar::NUM_ACTION_BUTTONS>& ActionBar::skills() {
    return SKILLS;
}

const Skill& ActionBar::skill(int skillId) {
    if (skillId < 1 || skillId > NUM_ACTION_BUTTONS) throw GameError("Unknown skill '" + std::to_string(skillId) + "'");
    return SKILLS[skillId - 1];
}

void ActionBar::onSkillClick(int skillId, bool record) {
    UserData& user = currentUser();
    // `skill` throws for an unknown id, before anything has changed.
    user.useSkill(skill(skillId).id);
    applySkill(user, skillId);

    // The doubling stays out of the history, so that a doubled Chronelle reaches the two skills before it.
    user.skillDouble = skillId == DOUBLE_SKILL;
    // An activation that is not recorded has still used up or set the doubling by now.
    if (!record) return;
    // After skills 1, 4 and 5 the last is 4 and the one before it 1, so a doubled Chronelle
    // shortens both; it enters the history itself only here, after its effect.
    if (skillId != DOUBLE_SKILL) user.secondToLastSkillUsed = std::exchange(user.lastSkillUsed, skillId);
    user.startSkillCooldown(skillId, serverTime());
}

}  // namespace ostrevan
