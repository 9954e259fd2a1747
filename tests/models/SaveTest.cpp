/*
 * Checks that a player's record survives saving, relaunching, the three kinds of reset, an import
 * and the update of old documents. The saving and reset tests change the shared player through
 * user(), call SaveManager and then relaunch, so that their expectations read what was stored
 * rather than what was left in memory. The Resetting fixture builds one rich player whose sums the
 * ascension and transcension tests account for. The migration tests go another way: they hand JSON
 * text to SaveManager::readRecord and look up paths in the result. Login stamps and generator
 * seeds come from server time, so the place of each clock jump matters.
 */
#include "core/time/ServerTimeKeeper.h"
#include "models/PersistentVars.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/save/SaveManager.h"
#include "models/save/SaveText.h"
#include "platform/io/Digests.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "support/models/RulesTest.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using Saving = RulesTest;

TEST_F(Saving, StampsTheLoginAndCuesTheCloud) {
    int cues = 0;
    const auto listener = SaveManager::saved().connect([&] { ++cues; });
    user().addGold(42);
    // Read before the save and compared after a jump of 5 seconds, so a stamp taken at the launch
    // instead of at the save would show up.
    const double savedAt = serverTime();
    ASSERT_TRUE(SaveManager::save());
    EXPECT_EQ(cues, 1);

    // The slot wraps the record: its json member is itself a string of JSON, hence the second
    // parse. Gold is written as text, so the expected value is a string and not a number.
    const Json slot = parseJson(readFile(dataDir() / "OstrevanSO.json").value());
    EXPECT_EQ(parseJson(slot.at("json").get<std::string>())["gold"], "42");
    jump(5000);
    launch();
    EXPECT_EQ(user().prevLoginTimestamp, savedAt);
    EXPECT_EQ(SaveManager::loadNotice(), "");
}

TEST_F(Saving, FailedWriteKeepsTheOldSaveAndSaysSo) {
    user().addGold(42);
    ASSERT_TRUE(SaveManager::save());
    const auto before = readFile(dataDir() / "OstrevanSO.json");

    // The file that the new text goes to first cannot be made.
    std::filesystem::create_directories(dataDir() / "OstrevanSO.json.tmp/in-the-way");
    // This gold reaches memory but not the disk. The file must stay the same byte for byte, and
    // the relaunch goes back to the 42 gold of the last good save.
    user().addGold(1000);
    const LogCapture log;
    EXPECT_FALSE(SaveManager::save());
    EXPECT_TRUE(log.contains("OstrevanSO"));
    EXPECT_EQ(readFile(dataDir() / "OstrevanSO.json"), before);
    launch();
    EXPECT_EQ(user().gold, 42);
}

// Builds a player with known sums for the resets. Hero souls come to 1000 plus 6 from
// achievements, and 98,994 more count as spent on ancient 6, which makes 100,000. An ascension is
// due 20 primal souls and 2 more for the 4000 hero levels. A change to one of these figures moves
// the totals that the tests below expect.
class Resetting : public RulesTest {
protected:
    /// Something in every corner of the record.
    Resetting() {
        UserData& player = user();
        player.addGold(1e6);
        player.addRubies(7);
        player.addSouls(1000);
        player.primalSouls = 20;
        player.totalHeroLevels = 4000;
        player.highestFinishedZone = player.highestFinishedZonePersist = 140;
        player.totalClicks = 100'000;
        player.total5MinuteQuests = 500;
        player.checkAchievements();  // +10% damage, 6 souls
        // The achievements have just brought the multiplier to 1.1, so this makes it 3.3. An
        // ascension has to drop the factor 3 and keep the 1.1.
        player.allDpsMultiplier *= 3;
        player.upgrades[3] = true;
        player.unlockSkill(1);
        player.extraGildsAwarded = player.purchasedGilds = 3;
        player.ticketsUsed = "CODE,";
        player.platform = "mobile";
        player.persistentVars->showAscensionHint = false;
        player.persistentVars->ascensionHintTimestamp = 5;
        player.outsiders->outsiders.at(1)->level = 2;
        player.mercenaries->addRandomMercenary();
        player.purchaseThreeItems();
        player.purchaseThreeItems();
        // Giving each item the same bonuses keeps the figures below independent of which items the
        // purchases happened to draw.
        for (const auto& [uid, item] : player.items->items)
            item->fromJson(R"({"bonusType1": 1, "bonusType2": 0, "bonusType3": 0, "bonusType4": 0})");
        // One draw leaves a mark on the gild generator: numUses is still 1 after a reset if the
        // generator was carried over.
        player.epicRoller->rand();
        hero(3).epicLevel = 2;
        setHeroLevel(3, 50);
        setAncient(6, 2);     // 250 gold to start with
        setAncient(30, 112);  // the zone to start from
        player.ancients->ancients.at(6)->spentHeroSouls = 98'994;
        // Moves the clock on, so that a seed or stamp taken at the reset can be told from one
        // taken while the player was being built.
        jump(1000);
    }

    // Holds after an ascension and after a transcension alike. Call it straight after the reset,
    // before the clock moves, because the primal generator is expected to carry a seed made from
    // the current server time.
    static void expectLifetimeProgressKept() {
        EXPECT_EQ(user().rubies, 7);
        EXPECT_EQ(user().totalClicks, 100'000);
        EXPECT_EQ(user().lifetimeAchievements.size(), 2);
        EXPECT_FALSE(user().persistentVars->showAscensionHint);
        EXPECT_EQ(user().persistentVars->ascensionHintTimestamp, 0);
        EXPECT_EQ(user().outsiders->outsiders.at(1)->level, 2);
        EXPECT_EQ(user().mercenaries->mercenaries.size(), 1);
        EXPECT_EQ(user().epicRoller->numUses, 1);
        EXPECT_EQ(user().primalNumberGenerator->seed, std::fmod(serverTime(), Random::MAX_DRAW));

        // From here on come the things that both resets wipe, among them the primal souls, which
        // have been paid out or given up by now.
        EXPECT_EQ(hero(3).level, 0);
        EXPECT_EQ(user().attributes().currentAttack(), 0);
        EXPECT_EQ(user().primalSouls, 0);
        EXPECT_FALSE(user().hasUpgrade(3));
        EXPECT_FALSE(user().hasAnySkills());
    }
};

TEST_F(Resetting, AscensionPaysSoulsAndKeepsWhatTheyBought) {
    SaveManager::reset(true);
    expectLifetimeProgressKept();
    saveAndRelaunch();
    // The 1006 souls in hand stay and 22 are paid: 20 primal ones and 1 for each 2000 of the 4000
    // hero levels.
    EXPECT_TRUE(isAbout(user().heroSouls, 1006 + 22));
    EXPECT_TRUE(isAbout(user().totalHeroSouls, 1006 + 1006 + 22));
    EXPECT_EQ(user().totalHeroSoulsFromAscensions, 22);
    EXPECT_EQ(user().titanDamage, 22);
    EXPECT_EQ(user().numWorldResets, 1);
    EXPECT_EQ(user().numAscensionsThisTranscension, 1);
    EXPECT_EQ(user().allDpsMultiplier, 1.1);
    EXPECT_TRUE(user().isAchievementRewardAvailable(1));
    EXPECT_EQ(user().gold, 250);
    EXPECT_EQ(user().goldSacrificedInWorldResets, 1e6);
    // Ancient 30 at level 112 moves the start to zone 112, while the persistent record stays at
    // 140. The primal zones passed over, 100, 105 and 110, are marked as finished, and
    // isPrimalLevel refuses finished zones.
    EXPECT_EQ(user().highestFinishedZone, 112);
    EXPECT_EQ(user().highestFinishedZonePersist, 140);
    EXPECT_EQ(user().finishedPrimals, (std::map<int, bool>{{100, true}, {105, true}, {110, true}}));
    EXPECT_EQ(hero(3).epicLevel, 2);
    EXPECT_EQ(user().ancients->numAncients(), 2);
    EXPECT_EQ(user().items->length(), 4);
    EXPECT_TRUE(user().isMobile());
}

TEST_F(Resetting, TranscensionTradesItAllForAncientSouls) {
    user().ancientSouls = 4;
    user().ancientSoulsTotal = 10;
    // In hand are now 1006 + 1 = 1007 souls; with the 98,994 spent on the ancient that makes the
    // sum given here.
    user().addSouls(1);  // 100,001 in all
    // Has to be asked before the reset, which takes away the souls it is worked out from. The 15
    // promised go onto both counts: 4 + 15 = 19 to spend and 10 + 15 = 25 in total.
    const double promised = user().getTranscensionAncientSouls();
    SaveManager::reset(false, true);
    expectLifetimeProgressKept();
    saveAndRelaunch();
    EXPECT_EQ(promised, 15);
    EXPECT_EQ(user().ancientSouls, 19);
    EXPECT_EQ(user().ancientSoulsTotal, 25);
    EXPECT_TRUE(isAbout(user().heroSoulsSacrificed, 100'001));
    EXPECT_EQ(user().heroSouls, 0);
    EXPECT_TRUE(user().transcendent);
    EXPECT_EQ(user().numberOfTranscensions, 1);
    // Equality holds because neither the reset nor the relaunch moves the test clock.
    EXPECT_EQ(user().transcensionTimestamp, serverTime());
    EXPECT_EQ(user().purchasedGilds, 3);
    EXPECT_EQ(user().extraGildsAwarded, 0);
    EXPECT_EQ(user().ticketsUsed, "CODE,");
    // A transcension keeps the achievement itself but not its reward, whereas after an ascension
    // the reward is still available.
    EXPECT_TRUE(user().hasAchievement(1));
    EXPECT_FALSE(user().isAchievementRewardAvailable(1));
    EXPECT_EQ(user().highestFinishedZonePersist, 0);
    EXPECT_EQ(user().heroCollection->getHero(3).epicLevel, 0);
    EXPECT_EQ(user().ancients->numAncients(), 0);
    EXPECT_EQ(user().items->length(), 0);
}

TEST_F(Resetting, RefusedTranscensionChangesNothing) {
    // A total of 500 is far above the 25 that about as many souls lead to in the test before, so
    // there is nothing to gain and the reset throws. Comparing whole documents shows that no field
    // was changed before the throw.
    user().ancientSoulsTotal = 500;
    const std::string before = user().toJson();
    EXPECT_THROW(SaveManager::reset(false, true), GameError);
    EXPECT_EQ(user().toJson(), before);
}

TEST_F(Resetting, HardResetLeavesANewPlayerButForTheGildGenerator) {
    // Puts a stored save in place first. The launch further down must come up with a new player,
    // so the reset has to keep this save from being loaded again.
    SaveManager::save();
    SaveManager::reset();
    EXPECT_EQ(user().epicRoller->numUses, 1);
    Json afterReset = parseJson(user().toJson());

    launch();
    Json newPlayer = parseJson(user().toJson());
    for (Json* document : {&afterReset, &newPlayer}) {
        document->erase("epicRoller");
        (*document)["mercenaries"].erase("mercRoller");  // seeded from it
    }
    // An empty diff means equal documents; when they are not, the failure message names the paths
    // that differ.
    EXPECT_EQ(Json::diff(afterReset, newPlayer), Json::array());
}

TEST_F(Resetting, AnImportedOldTextKeepsTheGildGeneratorOfThePlayer) {
    // A copy by value, because the import replaces the contents of the player's record.
    const Random generator = *user().epicRoller;
    Json old = parseJson(user().toJson());
    old.erase("epicRoller");  // saved before there were gilds to draw
    old["mercenaries"].erase("mercRoller");
    old["gold"] = "777";
    jump(5000);  // so that a generator seeded now would differ

    // Repeats the steps of the text format by hand, Base64 first and then the seal, so that the
    // edited record is accepted as an import.
    SaveText::importRecord(user(), SaveText::toAntiCheatFormat(base64Encode(old.dump())));
    EXPECT_EQ(user().gold, 777) << "the text was imported";
    EXPECT_EQ(user().epicRoller->seed, generator.seed);
    EXPECT_EQ(user().epicRoller->numUses, 1);
    EXPECT_EQ(user().mercenaries->mercRoller->seed, std::fmod(generator.seed + 111'111, Random::MAX_DRAW))
        << "seeded from the generator that was kept";
}

// With both flags set the call does not throw even though this player has no hero souls, and the 3
// ancient souls held before are neither raised nor lost.
TEST_F(Saving, TranscendingWithoutSoulsGainsNothing) {
    user().addAncientSouls(3);
    SaveManager::reset(true, true);
    EXPECT_EQ(user().ancientSouls, 3);
}

/// The record that a saved document with these members loads as.
Json migrated(const std::string& members) {
    // Takes the members without their outer braces, so a case can join several fragments with
    // commas, and an empty string stands for a document without members.
    return parseJson(SaveManager::readRecord("{" + members + "}")->toJson());
}

using Migration = RulesTest;

TEST_F(Migration, BringsOldValuesUpToDate) {
    // Hero 2 is past level 200 and hero 3 one short of it. Records below version 6 have the
    // multiplier of hero 2 raised fourfold, from 20 to 80, while hero 3 stays at 1; from version 6
    // on nothing is raised.
    const std::string heroes = R"("heroCollection": {"heroes": {"1": {"id": 1, "level": 300},
        "2": {"id": 2, "level": 210, "damageMultiplier": "20"}, "3": {"id": 3, "level": 199}}})";
    // Versions 3 and 4 lose running cooldowns and skill ends, and version 5 keeps the 99.
    const std::string cooling = R"("skillCooldowns": {"2": 99}, "skillWildGoldEnd": 99)";
    // Soul rewards from builds before 27 shrink from 5 to 0.1, and a quantity that is an object
    // instead of a number becomes 1. Mercenary 0 has values to be corrected, while mercenary 3 has
    // a valid stat and a lifetime that must be left alone.
    const std::string soulQuests = R"("mercenaries": {"questOptions": {
        "0": {"durationId": 8, "rewardType": 3, "rewardQty": 5}, "1": {"durationId": 8, "rewardType": 2, "rewardQty": {"mant": 3}},
        "2": {"durationId": 1, "rewardType": 4, "rewardQty": 1}, "3": {"durationId": 1, "rewardType": 4, "rewardQty": 1}},
        "mercenaries": {"0": {"rarity": 2, "statId": 5, "level": 1, "experience": -1, "lastQuestRewardType": 3, "lastQuestDuration": 86400,
                              "lastQuestStartTime": 1, "lastQuestRewardQty": 5, "lastQuestGoldRewardQty": 1e6, "questResult": 9},
                        "3": {"slotId": 3, "rarity": 5, "statId": 5, "level": 1, "timeToDie": 7}}})";
    // The old bonus1Level has to turn up as bonus1Distribution, and the fifth equipment slot has
    // to go.
    const std::string oldItem = R"("items": {"slots": {"1": 1}, "equipmentSlots": 5, "items": {"1":
        {"uid": 1, "level": 4, "rarity": 1, "type": "ring", "bonusType1": 1, "bonus1Level": "4"}}})";
    struct Case {
        std::string members;
        const char* path;
        Json expected;
    };
    // Each case loads a fragment and compares the value at one JSON pointer. The first four show
    // the defaults of an empty document. Seeds for mercRoller are the epicRoller seed plus
    // 111,111, so 5 gives 111,116, and 2,147,372,535 gives 2,147,483,646, which wraps round to 0
    // and is stored as 1.
    for (const auto& [members, path, expected] : std::initializer_list<Case>{
             {"", "/version", 7},
             {"", "/latestBuildLoaded", 103},
             {"", "/ticketsUsed", ""},
             {"", "/outsiders/outsiders/5/uid", 5},
             {R"("version": 8)", "/version", 8},
             {R"("gold": "-5")", "/gold", "0"},
             {R"("upgrades": {"106": true})", "/upgrades", {{"106", false}, {"132", false}}},
             {R"("achievements": {"2": true})", "/lifetimeAchievements", {{"2", true}}},
             {R"("epicRoller": {"seed": 5})", "/mercenaries/mercRoller/seed", 111'116},
             // Seeds that come out at 0, which no generator takes.
             {R"("epicRoller": {"seed": 2147372535})", "/mercenaries/mercRoller/seed", 1},
             {R"("mercenaries": {"mercRoller": {"seed": 739806647}, "mercenaries": {"0": {"rarity": 1}}})",
              "/mercenaries/mercenaries/0/roller/seed", 1},
             {R"("version": 3,)" + cooling, "/skillCooldowns/2", 0},
             {R"("version": 4,)" + cooling, "/skillWildGoldEnd", 0},
             {R"("version": 5,)" + cooling, "/skillCooldowns/2", 99},
             {R"("version": 5,)" + heroes, "/heroCollection/heroes/2/damageMultiplier", "80"},
             {R"("version": 2,)" + heroes, "/heroCollection/heroes/3/damageMultiplier", "1"},
             {R"("version": 6,)" + heroes, "/heroCollection/heroes/2/damageMultiplier", "20"},
             {R"("latestBuildLoaded": 26,)" + soulQuests, "/mercenaries/questOptions/0/rewardQty", 0.1},
             {R"("latestBuildLoaded": 27,)" + soulQuests, "/mercenaries/questOptions/0/rewardQty", 5},
             {soulQuests, "/mercenaries/questOptions/1/rewardQty", 1},
             {soulQuests, "/mercenaries/mercenaries/0/lastQuestRewardQty", 0.1},
             {soulQuests, "/mercenaries/mercenaries/0/lastQuestGoldRewardQty", 1},
             {soulQuests, "/mercenaries/mercenaries/0/statId", 3},
             {soulQuests, "/mercenaries/mercenaries/0/experience", 0},
             {soulQuests, "/mercenaries/mercenaries/0/questResult", 0},
             {soulQuests, "/mercenaries/mercenaries/3/statId", 5},
             {soulQuests, "/mercenaries/mercenaries/3/timeToDie", 7},
             {soulQuests, "/mercenaryCount", 2},
             {soulQuests, "/rarestMercenaryEver", 5},
             {oldItem, "/items/items/1/bonus1Distribution", 4},
             {oldItem, "/items/equipmentSlots", 4}})
        EXPECT_EQ(migrated(members).at(Json::json_pointer(path)), expected) << path << " of " << members;

    // Updating must be repeatable: a second versionData() on a record that is already current may
    // not, for instance, multiply the damage of hero 2 again.
    const auto record = SaveManager::readRecord(R"({"version": 3,)" + heroes + "," + soulQuests + "," + oldItem + "}");
    const std::string once = record->toJson();
    record->versionData();
    EXPECT_EQ(record->toJson(), once);
}

TEST_F(Migration, GivesAnOldMercenaryItsGeneratorAndThenItsLifetime) {
    // From seed 1 the draws are 16807, then the fractions .13 .76 .46 .53 .22 .05 .68 .68 .93, then 823564440.
    const Json mercenary = migrated(R"("mercenaries": {"mercRoller": {"seed": 1},
        "mercenaries": {"0": {"rarity": 1, "statId": 1, "lastQuestRewardType": 2, "lastQuestStartTime": 1, "lastQuestDuration": 300}}})")
        ["mercenaries"]["mercenaries"]["0"];
    // The first draw, 16,807, plus 1. It has to be taken before the lifetime is drawn, or both
    // results would shift.
    EXPECT_EQ(mercenary["roller"]["seed"], 16'808);
    // Comes to 691,200 + 86,041 + 300 = 777,541 seconds. The eight days match the eight fractions
    // ahead of .93, the last draw supplies the part of a day, and the 300 is the duration of the
    // quest in the record.
    EXPECT_EQ(mercenary["timeToDie"], 8 * 86'400 + (823'564'440 % 86'400 + 1) + 300);
}

}  // namespace
}  // namespace ostrevan
