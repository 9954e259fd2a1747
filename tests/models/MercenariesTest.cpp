/*
 * Checks mercenaries from recruitment through quests to death, revival and burial, and the texts
 * that describe their rewards. Each has a budget of seconds to live that quests use up, so most
 * tests hire one with a huge budget, start a quest, advance the test clock and finish it. Recruits
 * and offers come from rollers whose state is saved with the player, which makes them repeatable
 * from a seed. Quest lengths are in seconds, while the clock and server time count milliseconds.
 */
#include "models/mercenaries/Mercenaries.h"

#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/items/Items.h"
#include "models/mercenaries/MercenaryLines.h"
#include "platform/io/Files.h"
#include "support/models/RulesTest.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using namespace mercenaryLines;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr double DAY = 86'400;

class MercenariesTest : public RulesTest {
protected:
    static Mercenaries& roster() { return *user().mercenaries; }

    /// A long-lived one with a stat of no use to these tests.
    static Mercenary& hire() {
        // Stat, rarity and lifetime are overwritten because the recruit is random, and a drawn
        // stat could speed up quests or raise rewards. The roster keeps ownership, so the
        // reference holds only while the mercenary stays in its slot.
        Mercenary& mercenary = *roster().addRandomMercenary();
        mercenary.statId = Mercenary::BONUS_LIVES;
        mercenary.rarity = 3;
        mercenary.timeToDie = 1000 * DAY;
        return mercenary;
    }

    // The quantity is passed for both amounts, as a quest keeps its gold apart from other rewards;
    // the helper therefore serves every reward type.
    QuestOutcome runQuest(Mercenary& mercenary, RewardType type, double quantity, double seconds = 300) {
        mercenary.startQuest(type, quantity, quantity, seconds, 1);
        // Lands exactly on the end of the quest, which must already count as finished. A bonus to
        // speed would only end it earlier.
        clock().advance(seconds * 1000);
        EXPECT_TRUE(mercenary.hasFinishedQuest());
        return mercenary.finishQuest();
    }

    // Reduces the offers to length and reward type, in the order the roster presents them.
    static std::vector<std::pair<int, RewardType>> offers() {
        std::vector<std::pair<int, RewardType>> result;
        for (const auto& [position, offer] : roster().getNewQuests())
            result.emplace_back(offer->durationId, offer->rewardType);
        return result;
    }
};

TEST_F(MercenariesTest, ASeedAlwaysGivesTheSameRecruits) {
    struct Case {
        std::string_view name, phrase;
        int rarity, statId;
        double timeToDie, drawsSoFar;
    };
    roster().mercRoller->srand(1);
    // The draw counts are running totals: 7 for the first recruit and 6 for each of the others.
    for (const Case& c : {Case{maleNames[4], deathPhrases[8], 1, 3, 125'736, 7},  // too common for extra lives
                          {femaleNames[5], deathPhrases[4], 4, 6, 1'344'416, 13},
                          {femaleNames[8], deathPhrases[8], 1, 2, 1'439'109, 19}}) {
        const auto recruit = roster().addRandomMercenary();
        EXPECT_EQ(std::tie(recruit->name, recruit->phrase2, recruit->rarity, recruit->statId, recruit->timeToDie),
                  std::tie(c.name, c.phrase, c.rarity, c.statId, c.timeToDie));
        EXPECT_EQ(roster().mercRoller->numUses, c.drawsSoFar);
        // The next recruit must continue the sequence from the saved roller, not start it afresh.
        saveAndRelaunch();
    }
    // The record is kept although the latest recruit has only rarity 1.
    EXPECT_EQ(user().rarestMercenaryEver, 4);
}

TEST_F(MercenariesTest, OffersAreSeededSortedAndKeptUntilAQuestStarts) {
    using enum RewardType;
    for (int count = 0; count < 4; ++count)
        hire();
    EXPECT_EQ(offers().front(), std::pair(RECRUIT_DURATION_ID, Mercenary));
    EXPECT_EQ(roster().questRoller->numUses, 6);

    // Starting a quest discards the remaining offers. The new seed must therefore be set after
    // this and before the next look at the offers, which draws them.
    roster().mercenaries.at(0)->startQuest(*roster().getNewQuests().at(0));
    roster().questRoller->srand(12);
    // The second pass runs after a relaunch without setting the seed again, so equal offers show
    // that they were saved and not redrawn.
    for (int launch = 0; launch < 2; ++launch) {
        // The two quests of equal length were drawn the other way round.
        EXPECT_THAT(offers(), ElementsAre(Pair(1, Gold), Pair(4, Souls), Pair(7, Gold), Pair(7, Souls)));
        saveAndRelaunch();
    }
    EXPECT_DOUBLE_EQ(roster().questOptions.at(1)->rewardQty, 0.1 / 12);

    const auto mercenary = roster().mercenaries.at(1);
    mercenary->startQuest(*roster().getNewQuests().at(2));
    // A gold quest fills only the gold amount and leaves the general one at 0.
    EXPECT_DOUBLE_EQ(mercenary->lastQuestGoldRewardQty, 10);
    EXPECT_EQ(mercenary->lastQuestRewardQty, 0);
}

TEST_F(MercenariesTest, EachQuestPaysItsOwnReward) {
    Mercenary& mercenary = hire();
    mercenary.level = 2;
    setHeroLevel(2, 10);

    runQuest(mercenary, RewardType::Gold, 1);
    // Rewards grow with the mercenary's level: a quantity of 1 at level 2 pays as much as a
    // purchase of 2.
    EXPECT_TRUE(isAbout(user().gold, user().getPurchaseGoldAmount(2), 1e-3));
    // 0.5 times level 2 times the 7 souls that one unit stands for.
    EXPECT_EQ(runQuest(mercenary, RewardType::Souls, 0.5).description, "+7 Tessarins");
    EXPECT_EQ(user().primalSouls, BigNumber(7));
    EXPECT_EQ(runQuest(mercenary, RewardType::Equipment, 1.5).description, "+3 Equipments");
    EXPECT_EQ(user().items->length(), 3);

    runQuest(mercenary, RewardType::Skills, 8);
    // The quest triggers the skills for free: their effects run, but none is put on cooldown for
    // the player.
    EXPECT_EQ(user().zorvaneClicks, 1);
    EXPECT_GT(user().getSkillBonus(SkillBonus::GoldBonus), 0);
    EXPECT_FALSE(user().hasAnySkills()) << "no cooldown was started";

    mercenary.statId = Mercenary::BONUS_RUBIES;
    mercenary.rarity = 6;
    runQuest(mercenary, RewardType::Rubies, 2);
    // Quantity 2 times level 2 times 3, the factor of the ruby stat at rarity 6.
    EXPECT_EQ(user().rubies, 2 * 2 * 3);
    EXPECT_FALSE(runQuest(mercenary, RewardType::Rubies, 1e-9).gotSomething);
    // Gold, souls, equipment, skills and two for rubies, all with the default length of 300
    // seconds.
    EXPECT_EQ(user().total5MinuteQuests, 6);

    // Even a whole equipment is the chance that is left after the loop, which the highest draw of all misses.
    mercenary.level = 1;
    mercenary.roller->srand(739'806'647);  // its next draw is the highest
    EXPECT_FALSE(runQuest(mercenary, RewardType::Equipment, 1).gotSomething);
    EXPECT_EQ(user().items->length(), 3);
}

TEST_F(MercenariesTest, AFractionIsTheChanceOfOneMore) {
    Mercenary& mercenary = hire();
    // Each quest pays 2 and has a 25% chance of a third, so 200 quests average 450. The standard
    // deviation is about 6, which the tolerance of 20 exceeds more than three times.
    for (int quest = 0; quest < 200; ++quest)
        runQuest(mercenary, RewardType::Rubies, 2.25, 1);
    EXPECT_NEAR(user().rubies, 450, 20);
}

TEST_F(MercenariesTest, RecruitQuestsFillTheRosterAndTeachAThirdOfALevel) {
    Mercenary& mercenary = hire();
    mercenary.statId = Mercenary::BONUS_RECRUITMENT_SPEED;
    mercenary.rarity = 8;
    for (int quest = 1; quest <= 5; ++quest) {
        mercenary.startQuest(RewardType::Mercenary, 1, 0, 28'800, 1);
        // At rarity 8 the speed stat divides the eight hours by 21, leaving about 1371.4 seconds;
        // the 1372 seconds below are just enough.
        EXPECT_DOUBLE_EQ(mercenary.getRemainingTime(), 28'800 / 21.0);
        clock().advance(1'372'000);
        const double draws = roster().mercRoller->numUses;
        const QuestOutcome outcome = mercenary.finishQuest();
        // Each recruit quest teaches a third of a level, so the third one completes it, and the
        // fifth is still short of the next.
        EXPECT_EQ(outcome.leveled, quest == 3);
        // The hired one and four recruits make a full roster of 5. The fifth quest brings nobody,
        // yet still draws from the roller.
        EXPECT_EQ(outcome.gotSomething, quest < 5);
        EXPECT_GT(roster().mercRoller->numUses, draws);
    }
    EXPECT_EQ(user().mercenaryCount, 5);
    EXPECT_EQ(user().highestMercenaryLevelEver, 2);
}

TEST_F(MercenariesTest, DeathComesWhenTheBudgetRunsOutAndARevivalResumesThere) {
    Mercenary& mercenary = hire();
    // The first quest uses 300 of the 400 seconds, so the second can run for only 100 before
    // death. One millisecond earlier nothing has happened yet.
    mercenary.timeToDie = 400;
    runQuest(mercenary, RewardType::Rubies, 1);
    mercenary.startQuest(RewardType::Rubies, 1, 0, 300, 1);
    clock().advance(99'999);
    EXPECT_FALSE(mercenary.isDead() || roster().checkUpdate());

    clock().advance(DAY * 1000);
    EXPECT_TRUE(mercenary.isDead());
    EXPECT_FALSE(mercenary.hasFinishedQuest());
    // A death is reported until it is marked as checked, and then not again.
    EXPECT_TRUE(roster().checkUpdate());
    roster().markUpdatesAsChecked();
    EXPECT_FALSE(roster().checkUpdate());

    EXPECT_EQ(mercenary.getReviveCost(), 12);
    mercenary.revive();
    // 100 of the 300 seconds were served before death. The day spent dead counts for nothing.
    EXPECT_DOUBLE_EQ(mercenary.getRemainingTime(), 200);
    EXPECT_FALSE(roster().checkUpdate());
    clock().advance(200'000);
    EXPECT_TRUE(roster().checkUpdate());
    mercenary.finishQuest();

    mercenary.startQuest(RewardType::Rubies, 1, 0, mercenary.timeToDie, 1);
    clock().advance(mercenary.timeToDie * 1000);
    // The budget must be strictly greater than the quest: when both end at the same moment, death
    // wins.
    EXPECT_TRUE(mercenary.isDead()) << "a budget that only just suffices does not";
}

TEST_F(MercenariesTest, AnEmptiedRosterGetsAFreeRecruitAfterEightHours) {
    hire().name = PELLOWICK;
    // Burial is what counts this name, and it has to come before the slot is emptied.
    roster().mercenaries.at(0)->bury();
    roster().deleteMercenaryFromSlot(0);
    EXPECT_EQ(user().pellowickBuried, 1);
    // -1 means that no countdown is running.
    EXPECT_EQ(roster().getElapsedRecruitTime(serverTime()), -1) << "the first free recruit is still to come";

    roster().recruitFreeMercenary();
    roster().deleteMercenaryFromSlot(0);
    const double due = serverTime() + Mercenaries::RECRUIT_TIMER_DURATION;
    // The value is the time left in seconds, despite the name. A moment long before the start is
    // capped at the full eight hours, and half a second before the end gives 0.5.
    EXPECT_EQ(roster().getElapsedRecruitTime(0), 28'800);
    EXPECT_EQ(roster().getElapsedRecruitTime(due - 500), 0.5);
    roster().getNewMercenaryFromRecruitTimer(due - 1);
    EXPECT_EQ(roster().getMercenaryCount(), 0);
    roster().getNewMercenaryFromRecruitTimer(due);
    EXPECT_EQ(roster().getMercenaryCount(), 1);
    EXPECT_EQ(roster().getElapsedRecruitTime(due), -1);
}

TEST_F(MercenariesTest, RewardTextsSuitTheAmount) {
    struct Case {
        RewardType type;
        double quantity;
        std::string_view text;
    };
    Mercenary& mercenary = hire();
    // Souls are multiplied by 7 first, so 0.25 reads as 1.75: one and a 75% chance. Small amounts
    // are spelled out as a chance, 10.5 or 12.5 becomes a range, and above 100 the fraction is
    // dropped.
    for (const auto [type, quantity, text] :
         {Case{RewardType::Mercenary, 1, "+1 New Mercenary"},
          {RewardType::Souls, 0.5 / 7, "50% chance of a tessarin"},
          {RewardType::Souls, 0.25, "+1 tessarin and 75% chance of another"},
          {RewardType::Souls, 1.5, "10-11 tessarins"},
          {RewardType::Equipment, 0.29, "29% chance of an equipment"},
          {RewardType::Skills, 2.4, "+2 skill activations and 40% chance of another"},
          {RewardType::Skills, 1.4, "+1 skill activation and 40% chance of another"},
          {RewardType::Skills, 20, "All skills activated"},
          {RewardType::Rubies, 0.08, "8% chance of a voskite"},
          {RewardType::Rubies, 1.5, "+1 voskite and 50% chance of another"},
          {RewardType::Rubies, 12.5, "12-13 voskites"},
          {RewardType::Rubies, 150.2, "150 voskites"}})
        EXPECT_EQ(mercenary.getRewardDescriptionText(type, quantity), text);

    // A count in a language of three forms: 21 takes the form of 1, and a range the form of its upper end.
    installCatalogue(Catalogue(readFile(assetPath("locale/ru_ru.mo")).value()));
    for (const auto [type, quantity, text] : {Case{RewardType::Souls, 20.5 / 7, "20-21 tessarin"},
                                              {RewardType::Souls, 21.5 / 7, "21-22 tessarins"},
                                              {RewardType::Souls, 101.5 / 7, "101 tessarin"},
                                              {RewardType::Rubies, 20.5, "20-21 voskite"},
                                              {RewardType::Rubies, 101.2, "101 voskite"},
                                              {RewardType::Rubies, 150.2, "150 voskites"}})
        EXPECT_EQ(mercenary.getRewardDescriptionText(type, quantity), text);
    // The catalogue is shared by the whole program, so it must be reset before the English texts
    // below are compared.
    installCatalogue(Catalogue());

    mercenary.name = "Osk";
    mercenary.level = 9;
    mercenary.experience = 0.427;
    mercenary.startQuest(RewardType::Rubies, 20, 0, 300, 1);
    const TooltipText tooltip = mercenary.getTooltip(true);
    EXPECT_EQ(tooltip.header, "Osk the Demigod + 1\n");
    // Progress is cut and not rounded, so 0.427 shows as 42%. The reward is 20 times level 9.
    EXPECT_THAT(tooltip.body, HasSubstr("Lvl. 9: 9x quest rewards\n42% of the way to Lvl. 10\n"));
    EXPECT_THAT(tooltip.body, testing::EndsWith("On Quest\nReward: 180 voskites\n</font>"));
}

}  // namespace
}  // namespace ostrevan
