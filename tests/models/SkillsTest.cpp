/*
 * Checks what skills do when they are used through the action bar: how long effects run, how
 * doubling is spent, and how cooldowns shrink. The fixture's use() clicks a skill, and the results
 * are read back from the player. Time stands still unless a test calls jump(), so the cooldowns
 * read right after a click are exact.
 */
#include "support/models/RulesTest.h"

namespace ostrevan {
namespace {

// In milliseconds, the unit of both jump() and the cooldowns.
constexpr double HOUR = 3'600'000;

class Skills : public RulesTest {
protected:
    // Passing false for record stands for a skill set off by chance: it takes effect without being
    // unlocked or noted as the last one used.
    static void use(int skillId, bool record = true) { user().actionBar->onSkillClick(skillId, record); }
};

TEST_F(Skills, TimedEffectsRunForTheirAncientsDurationAndCanBeDoubled) {
    struct Case {
        int skill, ancient;
        SkillBonus bonus;
        double value;
    };
    for (const auto& [skill, ancient, bonus, value] :
         std::initializer_list<Case>{{1, 22, SkillBonus::FreeClicks, 10},
                                     {2, 24, SkillBonus::DpsMultiplier, 1},
                                     {3, 25, SkillBonus::CriticalClickChance, 50},
                                     {4, 27, SkillBonus::GoldBonus, 1},
                                     {6, 26, SkillBonus::WildGold, 1},
                                     {7, 23, SkillBonus::ClickMultiplier, 2}}) {
        SCOPED_TRACE(skill);
        // The ancient gets the skill's id as its level, and each level adds a second to the base
        // of 30. Skill 4 therefore runs for 34 seconds, still works at exactly 34,000 ms and has
        // ended one millisecond later.
        setAncient(ancient, skill);
        use(skill);
        jump((30 + skill) * 1000);
        EXPECT_EQ(user().getSkillBonus(bonus), value);
        jump(1);
        EXPECT_EQ(user().getSkillBonus(bonus), 0);

        use(ActionBar::DOUBLE_SKILL);
        // The second doubling in a row does not stack: the bonus below is twice the value, not
        // four times.
        use(ActionBar::DOUBLE_SKILL);
        use(skill);
        EXPECT_EQ(user().getSkillBonus(bonus), 2 * value);
        EXPECT_EQ(user().lastSkillUsed, skill);
    }
    EXPECT_THROW(use(10), GameError);
}

TEST_F(Skills, RandomActivationSpendsTheDoublingButLeavesNoTrace) {
    use(ActionBar::DOUBLE_SKILL);
    use(ActionBar::VENOMARK, false);
    // The plain 50 doubled, so the waiting doubling was used up even by an unrecorded skill.
    EXPECT_EQ(user().getSkillBonus(SkillBonus::CriticalClickChance), 100);
    EXPECT_FALSE(user().skillDouble);
    EXPECT_TRUE(user().isSkillLocked(ActionBar::VENOMARK));
    EXPECT_EQ(user().lastSkillUsed, 0);
}

TEST_F(Skills, ZorvaneLastsAndDoubledChronelleReachesTwoSkillsBack) {
    // With no earlier skill to act on, Chronelle must simply do nothing harmful.
    use(ActionBar::CHRONELLE, false);
    EXPECT_FALSE(user().hasAnySkills());

    setHeroLevel(2, 20);
    use(ActionBar::ZORVANE);
    use(ActionBar::ARCANTHE);
    use(ActionBar::DOUBLE_SKILL);
    use(ActionBar::CHRONELLE);
    // Twenty levels of hero 2 give 100, and 5% on top makes 105.
    EXPECT_TRUE(isAbout(user().attributes().currentAttack(), 105));
    // The doubled Chronelle takes an hour off each of the last two skills, 8 to 7 and 1 to 0. The
    // doubling itself is passed over and keeps its full hour.
    EXPECT_EQ(user().getSkillCooldown(ActionBar::ZORVANE), 7 * HOUR);
    EXPECT_EQ(user().getSkillCooldown(ActionBar::ARCANTHE), 0);
    EXPECT_EQ(user().getSkillCooldown(ActionBar::DOUBLE_SKILL), HOUR);
}

TEST_F(Skills, CooldownsFollowTheAncientsAtOnceAndCanBeRefreshed) {
    for (const Skill& skill : ActionBar::skills())
        user().unlockSkill(skill.id);
    EXPECT_TRUE(user().hasNewSkill());
    EXPECT_EQ(user().numSkillsOnCooldown(), 0);
    for (const Skill& skill : ActionBar::skills())
        use(skill.id);
    EXPECT_FALSE(user().hasNewSkill());
    EXPECT_EQ(user().getDelayWhenCooldownsFinish(), HOUR / 2);

    saveAndRelaunch();
    // Ancient 20 is raised while the cooldowns are already running, and they shorten at once.
    setAncient(20, 50);
    EXPECT_EQ(user().getSkillCooldown(1), 300'000);
    user().refreshCooldowns(8, true);
    // Zorvane is left out of both the refresh and this count, which is why it still has hours to
    // go on the next line.
    EXPECT_EQ(user().numSkillsOnCooldown(true), 0);
    EXPECT_EQ(user().getSkillCooldown(ActionBar::ZORVANE), 3 * HOUR);  // Chronelle took one of the four
}

TEST_F(Skills, DescriptionShowsTheAncientsEffect) {
    setAncient(10, 50);
    setAncient(26, 2);
    // The plain effect is 1%, to which ancient 10 adds half; ancient 26 at level 2 makes 30
    // seconds into 32.
    EXPECT_EQ(user().getSkillDescription(ActionBar::PILFANE),
              "Clicks give 1.5% of monster drell, for 32 seconds. (0.1% on Bosses)");
}

}  // namespace
}  // namespace ostrevan
