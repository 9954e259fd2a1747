/*
 * Checks the shipped balance tables against what the game rules expect of them. The fixture starts
 * a headless game on the real static data, so a test can read the same content in two ways: as raw
 * JSON rows through StaticData, or as models such as Hero, Ancient and Zone that run their
 * formulas. Raw rows serve for key ranges and references between tables, models for costs, bonuses
 * and texts. Uniqueness is tested by inserting into a set and looking at whether the insert
 * succeeded. Most loops add a trace or a message with the row's id, because a bare failure would
 * not tell which row broke.
 */
#include "core/data/StaticData.h"
#include "core/text/Translate.h"
#include "models/Achievement.h"
#include "models/PremiumItem.h"
#include "models/StaticDataWrapper.h"
#include "models/ancients/Ancient.h"
#include "models/ancients/Outsider.h"
#include "models/heroes/Hero.h"
#include "models/heroes/Upgrade.h"
#include "models/items/ItemBonusType.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/io/Files.h"
#include "support/models/HeadlessGame.h"
#include "support/runtime/TestRuntime.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <regex>
#include <set>

namespace ostrevan {
namespace {

/// The tables that the game ships with, read by the real rules.
class ShippedData : public RuntimeTest {
protected:
    // GoogleTest builds a new fixture for each test, so the game is started again on the real
    // tables before each test body runs.
    ShippedData() { startHeadlessGame(realStaticData()); }

    // The name must be that of a loaded table. The reference points into StaticData, so nothing is
    // copied here.
    static const Json& table(std::string_view name) { return StaticData::instance().getTable(name); }
    // Row keys are strings in the JSON, while references to them may be stored as numbers or as
    // text. Taking the key as Json lets both through: 36 and "36" both look up "36".
    static bool hasRow(std::string_view name, const Json& key) {
        return table(name).contains(key.is_string() ? key.get<std::string>() : std::to_string(key.get<int>()));
    }
    // Turns the textual row keys into numbers so that they compare with range() by value and not
    // by spelling order, in which "10" would come before "2". A key that does not start with a
    // number makes std::stoi throw, which fails the test.
    static std::set<int> keys(std::string_view name) {
        std::set<int> keys;
        for (const auto& [key, row] : table(name).items())
            keys.insert(std::stoi(key));
        return keys;
    }
    // Both ends are included, so range(3, 31) holds 29 ids.
    static std::set<int> range(int first, int last) {
        std::set<int> ids;
        for (int id = first; id <= last; ++id)
            ids.insert(id);
        return ids;
    }
};

/// The ancient that each item bonus type lends its levels to.
constexpr int ANCIENT_OF_BONUS_TYPE[] = {0,  5,  19, 17, 22, 31, 30, 28, 27, 26, 25, 24, 23,
                                         18, 16, 15, 14, 13, 12, 11, 10, 9,  8,  6,  4,  3};

// Comparing whole key sets catches a missing row and a surplus one alike. The two id lists further
// down are weaker on purpose of their form: they demand the listed rows but allow others beside
// them.
TEST_F(ShippedData, EveryTableHasTheRowsThatTheRulesNameAndNoMore) {
    EXPECT_EQ(keys("heroes"), range(1, 41));
    EXPECT_EQ(keys("monsters"), range(1, 132));
    EXPECT_EQ(keys("zones"), range(1, 13));
    EXPECT_EQ(keys("ancients"), range(3, 31));
    EXPECT_EQ(keys("outsiders"), range(1, 5));
    EXPECT_EQ(keys("premiumItems"), range(1, 6));
    EXPECT_EQ(keys("itemBonusTypes"), range(1, 25));
    for (const int id : {1, 36, 37, 38, 40, 41, 42, 43, 44, 46, 47, 48, 49, 50, 158})
        EXPECT_TRUE(hasRow("soundEffects", id)) << id;
    for (const int id : {188, 189, 194, 195, 198, 199, 202, 203, 212, 214, 215})
        EXPECT_TRUE(hasRow("assets", id)) << id;

    // The upgrade that would transcend without asking is in the file, but never reaches the game.
    const Json shipped = Json::parse(readFile(assetPath("data/staticdata.json")).value());
    // The file is parsed again here because the loaded table no longer has this row. A _live of 0
    // in the file together with the absent row in the game shows that the loader drops rows that
    // are not live.
    EXPECT_FALSE(shipped["upgrades"]["132"]["_live"].get<int>());
    EXPECT_EQ(shipped["upgrades"]["132"]["upgradeFunction"], "finalUpgrade2");
    EXPECT_FALSE(hasRow("upgrades", 132));
}

// Follows the ids that one table stores about another and expects the target row to exist. A
// dangling id would otherwise show up only when that hero, monster or sound is used.
TEST_F(ShippedData, EveryReferenceResolves) {
    for (const auto& [key, hero] : table("heroes").items())
        EXPECT_TRUE(hasRow("assets", hero["assetId"])) << "hero " << key;
    for (const auto& [key, monster] : table("monsters").items())
        EXPECT_TRUE(hasRow("soundEffects", monster["dieSoundId"])) << "monster " << key;
    for (const auto& [key, effect] : table("soundEffects").items())
        EXPECT_TRUE(hasRow("assets", effect["assetId"])) << "sound " << key;
    for (const auto& [key, song] : table("songs").items())
        EXPECT_TRUE(hasRow("assets", song["assetId"])) << "song " << key;
    for (const auto& [key, group] : table("soundGroups").items())
        EXPECT_TRUE(hasRow("soundPriorities", group["soundPriorityId"])) << "group " << key;
    // A profile row maps column names to sound group ids. The "id" column is the row's own key and
    // not a reference, and 0 stands for no group, so both are left out.
    for (const auto& [key, profile] : table("soundProfiles").items())
        for (const auto& [column, group] : profile.items())
            if (column != "id" && group.get<int>() != 0) {
                EXPECT_TRUE(hasRow("soundGroups", group)) << "profile " << key << " " << column;
            }

    // These sets live across the whole zone loop. That is what makes a boss, tile, background or
    // monster that is repeated in a later zone fail its insert.
    std::set<int> ordinaryMonsters, bosses, tiles, backgrounds;
    // The loop stops at 12 although the table has 13 zones, so zone 13 is not held to the
    // uniqueness rules below.
    for (int id = 1; id <= 12; ++id) {
        SCOPED_TRACE(testing::Message() << "zone " << id);
        const Zone zone(id);
        EXPECT_TRUE(hasRow("monsters", zone.bossId()));
        EXPECT_TRUE(bosses.insert(zone.bossId()).second);
        // A sub-boss id of 0 means that the zone has none; a value other than 0 must be a real
        // monster.
        EXPECT_TRUE(zone.subBossId() == 0 || hasRow("monsters", zone.subBossId()));
        EXPECT_TRUE(hasRow("soundEffects", zone.musicId()));
        EXPECT_TRUE(tiles.insert(zone.tile()).second);
        EXPECT_TRUE(backgrounds.insert(zone.background()).second);
        // The monsters of a zone are one comma-separated text. For "4,5,6" the loop reads 4, 5 and
        // 6 in turn, and a monster listed twice in the same zone fails just as one shared by two
        // zones does.
        std::stringstream ids(zone.monsterIds());
        for (std::string monster; std::getline(ids, monster, ',');) {
            EXPECT_TRUE(hasRow("monsters", std::stoi(monster)));
            EXPECT_TRUE(ordinaryMonsters.insert(std::stoi(monster)).second) << monster << " is in two zones";
        }
    }

    // Every monster has a look of its own but the last, which borrows one.
    std::set<std::string> looks;
    // Inserting 1 to 131 proves those looks distinct. Monster 132 must then find its look already
    // in the set, so giving it a picture of its own means changing this test as well.
    for (int id = 1; id <= 131; ++id)
        EXPECT_TRUE(looks.insert(Monster(id).mobileAsset()).second) << "monster " << id;
    EXPECT_TRUE(looks.contains(Monster(132).mobileAsset()));

    // One row for each file, and no pivot on the pictures that are cut into frames.
    std::set<std::string> files;
    for (const auto& [key, asset] : table("assets").items()) {
        // The key is the full relative path, in the form folder/fileName.extension. Two assets may
        // therefore share a file name as long as the folder or the extension differs.
        const std::string file = asset["folder"].get<std::string>() + "/" + asset["fileName"].get<std::string>() + "." +
                                 asset["fileExtension"].get<std::string>();
        EXPECT_TRUE(files.insert(file).second) << file;
    }
    for (const int atlas : {188, 194, 198, 202, 214}) {
        const Json& asset = table("assets")[std::to_string(atlas)];
        // A pivot column may be absent or hold something that is not a number, such as null; a
        // numeric value is what fails.
        EXPECT_FALSE(asset.contains("pivotX") && asset["pivotX"].is_number()) << atlas;
        EXPECT_FALSE(asset.contains("pivotY") && asset["pivotY"].is_number()) << atlas;
    }

    // The expected ancient is looked up by position, with an unused 0 at index 0 because the ids
    // start at 1. Bonus type 1 must lead to ancient 5 and type 25 to ancient 3. A new bonus type
    // needs a new entry at the end of that array, or the index runs past it.
    for (const auto& [id, type] : StaticData::instance().getAll<ItemBonusType>()) {
        EXPECT_EQ(type->ancientId(), ANCIENT_OF_BONUS_TYPE[id]) << "bonus type " << id;
        EXPECT_TRUE(type->levelsForPoints(8).gtN(0)) << "bonus type " << id;
    }
    EXPECT_TRUE(hasRow("itemImages", 1)) << "the picture of last resort";
    // Five kinds of gear times eight rarities make 40 combinations, and each needs at least one
    // picture.
    for (const char* gear : {"sword", "amulet", "ring", "helm", "gloves"})
        for (int rarity = 1; rarity <= 8; ++rarity)
            EXPECT_FALSE(StaticDataWrapper::instance().getImagesForItemType(gear, rarity).empty())
                << gear << " of rarity " << rarity;
}

// Compares each hero with the one visited before it, so the test relies on getHeroes() yielding
// the heroes in the order in which they should grow dearer.
TEST_F(ShippedData, HeroesGrowDearerAndEachIsWorthItsPrice) {
    // Starting at 0 means that the first hero needs a price above 0. Since hero 1 must have an
    // attack of 0, the second hero then has to hit for more than 0.
    double previousCost = 0, previousAttack = 0;
    for (const auto& [id, hero] : StaticDataWrapper::instance().getHeroes()) {
        SCOPED_TRACE(testing::Message() << "hero " << id);
        EXPECT_GT(hero->baseCost(), previousCost);
        // A double ends near 1.8e308, so this bound leaves room to multiply a price before it
        // turns infinite.
        EXPECT_LT(hero->baseCost(), 1e300);
        // The first level costs the price in the table, not a coin less.
        EXPECT_EQ(hero->getCostUpToLevel(1).toString(), BigNumber(id == 1 ? 5 : hero->baseCost()).toString());
        const double attack = hero->nextAttack().numberValue();
        // Hero 1 is the clicker: its next level adds click damage and no attack. For the others it
        // is the reverse, which is why the attack comparison leaves hero 1 out.
        if (id == 1) {
            EXPECT_EQ(attack, 0);
            EXPECT_TRUE(hero->nextClickDamage().gtN(0));
        } else {
            EXPECT_GT(attack, previousAttack) << "a hero that hits no harder than the one before";
            EXPECT_TRUE(hero->nextClickDamage().eqN(0));
        }
        previousCost = hero->baseCost();
        previousAttack = attack;
    }
    // Pins two names to their ids, so that a renumbering of the heroes is noticed even when prices
    // and attacks still rise.
    EXPECT_EQ(Hero(1).row().name, "Brannoc");
    EXPECT_EQ(Hero(20).row().name, "Solvarra");
}

// Gathers facts about the upgrades in one pass and judges the totals after it: which display
// orders each hero uses, which hero sells which skill, and how many upgrades raise the critical
// chance.
TEST_F(ShippedData, UpgradesAreFewForEachHeroAndOnlyOneEndsTheWorld) {
    std::map<int, std::set<int>> orders;
    std::map<int, int> skillSellers;
    int baseCriticalChances = 0;
    for (const auto& [id, upgrade] : StaticDataWrapper::instance().getUpgrades()) {
        SCOPED_TRACE(testing::Message() << "upgrade " << id);
        EXPECT_TRUE(hasRow("heroes", upgrade->heroId()));
        EXPECT_GE(upgrade->heroLevelRequired(), 1);
        // The set for a hero is created at its first upgrade. A second upgrade with the same
        // display order for the same hero fails the insert, while different heroes may use the
        // same numbers.
        EXPECT_TRUE(orders[upgrade->heroId()].insert(upgrade->displayOrder()).second) << "a shared display order";
        // 0 means that nothing has to be bought first.
        EXPECT_TRUE(upgrade->upgradeRequired() == 0 || hasRow("upgrades", upgrade->upgradeRequired()));
        EXPECT_NE(upgrade->effect(), UpgradeEffect::Unknown) << upgrade->upgradeFunction();
        EXPECT_NE(upgrade->effect(), UpgradeEffect::Vashmir);
        // Comparing two booleans checks both directions at once: the ascension upgrade must have
        // the Ascend effect, and no other upgrade may have it.
        EXPECT_EQ(upgrade->effect() == UpgradeEffect::Ascend, id == Upgrade::ASCENSION_ID);
        EXPECT_NE(upgrade->effect(), UpgradeEffect::Transcend);
        // The inner expectation checks the value and the outer one catches an exception. Without
        // the outer one, a throw would end the test at the first bad upgrade and leave the rest
        // unchecked.
        EXPECT_NO_THROW(EXPECT_GT(upgrade->cost(), 0));
        EXPECT_NO_THROW(EXPECT_FALSE(upgrade->getShortTooltip().empty()));
        // For this effect the parameter text is the number of the skill. The map goes from skill
        // to selling hero, and emplace fails when a second upgrade sells the same skill.
        if (upgrade->effect() == UpgradeEffect::GetSkill) {
            EXPECT_TRUE(skillSellers.emplace(std::stoi(upgrade->upgradeParams()), upgrade->heroId()).second);
        }
        if (upgrade->effect() == UpgradeEffect::CriticalChance) ++baseCriticalChances;
    }
    // A hero needs from 4 to 7 upgrades. Heroes without any upgrade have no entry in this map, so
    // the count of 41 below is what catches them.
    for (const auto& [hero, displayOrders] : orders) {
        EXPECT_GE(displayOrders.size(), 4u) << "hero " << hero;
        EXPECT_LE(displayOrders.size(), 7u) << "hero " << hero;
    }
    EXPECT_EQ(orders.size(), 41u);
    EXPECT_EQ(skillSellers,
              (std::map<int, int>{{1, 1}, {2, 3}, {3, 10}, {4, 14}, {5, 23}, {6, 16}, {7, 21}, {8, 18}, {9, 24}}));
    EXPECT_GE(baseCriticalChances, 2) << "the base critical chance is 0";
    // The new universe is the last thing that Solvarra sells.
    EXPECT_EQ(Upgrade(Upgrade::ASCENSION_ID).heroId(), 20);
    // The set is sorted, so its last element is the highest display order of hero 20. Adding an
    // upgrade after the ascension for that hero breaks this.
    EXPECT_EQ(Upgrade(Upgrade::ASCENSION_ID).displayOrder(), *orders[20].rbegin());
}

// The base life is the same 10 for each monster, so differences in life must come from the level
// and the formulas, which are tried at a low, a middle and a very high level.
TEST_F(ShippedData, MonstersStartAtTheSameLifeAndTheirFormulasResolve) {
    for (const auto& [id, monster] : StaticDataWrapper::instance().getMonsters()) {
        SCOPED_TRACE(testing::Message() << "monster " << id);
        EXPECT_EQ(monster->baseLife(), BigNumber(10));
        for (const int level : {1, 140, 141, 5000}) {
            Monster atLevel(id, level);
            EXPECT_TRUE(atLevel.maxLife().gtN(0)) << level;
            EXPECT_TRUE(atLevel.goldReward().gtN(0)) << level;
        }
    }
}

// Levels are tried as fractions too, because bonuses have to stay finite and not negative for
// values such as 0.5 or 17.3, and not just for whole levels.
TEST_F(ShippedData, CardBonusesStaySoundAtAnyLevel) {
    const std::regex formulaWithParameter("^(linear|exponential)$");
    for (const auto& [id, ancient] : StaticData::instance().getAll<Ancient>()) {
        SCOPED_TRACE(testing::Message() << "ancient " << id);
        EXPECT_EQ(ancient->getBonusAmountForLevel(0), BigNumber(0));
        for (const double level : {0.5, 1.0, 2.5, 17.3, 150.0, 1e4, 1e9}) {
            const BigNumber bonus = ancient->getBonusAmountForLevel(level);
            EXPECT_TRUE(bonus.isFinite() && bonus.gteN(0)) << level << ": " << bonus.toString();
        }
        // A summon costs souls, so a level must too, one at a time and many at once.
        ancient->level = 1;
        // The costs depend on the current level, so it is set to 1 first. Going up to level 1000
        // must then cost more than the single next step.
        EXPECT_TRUE(ancient->getUpgradeCost().gtN(0));
        EXPECT_TRUE(ancient->getCostUpToLevel(BigNumber(1000)).gt(ancient->getUpgradeCost()));
        // The first word of the description must carry the %1 placeholder. Without a space in the
        // text, find gives npos and the whole text is searched.
        ancient->level = 0;
        EXPECT_NE(ancient->effectDescription().substr(0, ancient->effectDescription().find(' ')).find("%1"),
                  std::string::npos);
        // A bonus type other than 0 means that items can lend levels to this ancient. Such an
        // ancient must not use either of the two formulas in the expression above.
        if (Ancient::bonusTypeOf(id) != 0) {
            EXPECT_FALSE(std::regex_match(ancient->levelAmountFormula(), formulaWithParameter));
        }
        if (ancient->levelCostFormula() == "exponential") {
            EXPECT_EQ(ancient->levelCostParams(), "2");
        }
        EXPECT_EQ(ancient->nonTranscendent(), id == 6 || id == 7);
    }
    EXPECT_EQ(Ancient(16).levelCostFormula(), "one");

    // Beyond any maximum: percentages that would make something free or endless level off first.
    const BigNumber far(1e12);
    // The comparison is strict, so a percentage has to stay below 100 even at level 1e12. The
    // bound of 9.0001 lets ancient 21 reach 9 itself, with a little room for rounding.
    for (const auto& [id, below] : {std::pair{11, 100.0}, {18, 100.0}, {20, 100.0}, {21, 9.0001}})
        EXPECT_TRUE(Ancient(id).getBonusAmountForLevel(far).ltN(below)) << "ancient " << id;
    // The bonus of ancient 30 has to be a whole number even at levels such as 2.5 and 7.75, hence
    // the comparison with its own floor.
    for (const double level : {1.0, 2.5, 7.75, 300.0}) {
        const double zones = Ancient(30).getBonusAmountForLevel(level).numberValue();
        EXPECT_EQ(zones, std::floor(zones)) << level;
    }
}

// At each sampled level the next step must cost something, the bonus must be positive and finite,
// and the shown description must have its %1 filled in.
TEST_F(ShippedData, OutsidersPriceAndPayEveryLevel) {
    for (const auto& [id, outsider] : StaticData::instance().getAll<Outsider>()) {
        SCOPED_TRACE(testing::Message() << "outsider " << id);
        for (const int level : {1, 10, 1000}) {
            outsider->level = level;
            EXPECT_GT(outsider->getUpgradeCost(), 0);
            EXPECT_TRUE(std::isfinite(outsider->getBonusAmount()) && outsider->getBonusAmount() > 0);
            EXPECT_EQ(outsider->getProcessedEffectDescription().find("%1"), std::string::npos);
        }
    }
}

// Groups the thresholds by the counter that they watch, then crosses the expected counters off one
// by one. A counter that is not on the list stays in the map and fails the last check.
TEST_F(ShippedData, AchievementsClimbLaddersThatAPlayerCanClimb) {
    std::map<std::string, std::vector<double>> ladders;
    for (const auto& achievement : StaticDataWrapper::instance().getAchievements()) {
        SCOPED_TRACE(testing::Message() << "achievement " << achievement->id);
        ladders[achievement->checkFunction()].push_back(achievement->threshold());
        EXPECT_GT(achievement->threshold(), 0);
        EXPECT_NE(achievement->reward(), AchievementReward::None);
        EXPECT_GT(achievement->rewardAmount(), 0);
        EXPECT_GT(achievement->premiumCurrency(), 0);
    }
    for (const char* counter : {"gold",
                                "highestFinishedZone",
                                "maxDps",
                                "mostClicksPerSecond",
                                "mostCritsPerSecond",
                                "numWorldResets",
                                "totalBossKills",
                                "totalClicks",
                                "totalGold",
                                "totalHeroLevels",
                                "totalKills",
                                "totalUpgrades",
                                "treasureChestsKilled",
                                "totalRelicsReceived",
                                "totalMercenariesBuried",
                                "totalMercenariesRevived",
                                "goldQuestsCompleted",
                                "relicQuestsCompleted",
                                "rubyQuestsCompleted",
                                "skillQuestsCompleted",
                                "heroSoulQuestsCompleted",
                                "total5MinuteQuests",
                                "pellowickBuried",
                                "highestMercenaryLevelEver",
                                "rarestMercenaryEver",
                                "mercenaryCount",
                                "numberOfTranscensions",
                                "ancientSoulsTotal"}) {
        // Taken by value, because the entry is erased below. Indexing creates an empty ladder for
        // a counter without achievements, so the size check reports it.
        const std::vector<double> steps = ladders[counter];
        EXPECT_GE(steps.size(), 2u) << counter;
        // A set drops repeats, so steps of 10, 100 and 100 would give 2 against 3 and fail.
        EXPECT_EQ(std::set<double>(steps.begin(), steps.end()).size(), steps.size()) << counter;
        ladders.erase(counter);
    }
    // Nothing in this build raises the only counter left.
    EXPECT_TRUE(ladders.empty()) << ladders.begin()->first;
}

TEST_F(ShippedData, EveryTextFormatsAndSaysTap) {
    // Every column that a player reads, through `_` as the screens pass it.
    const std::map<std::string_view, std::vector<std::string_view>> shownColumns{
        {"heroes", {"name", "description"}},
        {"upgrades", {"name", "description"}},
        {"monsters", {"name", "description"}},
        {"zones", {"name"}},
        {"ancients", {"name", "flavorText", "effectDescription"}},
        {"outsiders", {"name", "title", "flavorText", "effectDescription"}},
        {"premiumItems", {"name", "description"}},
        {"itemBonusTypes", {"name"}},
        {"itemImages", {"name"}},
        {"achievements", {"name", "description", "rewardText", "flavorText"}},
    };
    for (const auto& [name, columns] : shownColumns)
        for (const auto& [key, row] : table(name).items())
            for (const std::string_view column : columns) {
                // A missing column yields an empty text, which the next expectation reports
                // instead of an exception.
                const std::string text = row.value(std::string(column), "");
                SCOPED_TRACE(testing::Message() << name << " " << key << " " << column << ": " << text);
                EXPECT_FALSE(text.empty());
                // A text that withTapWords would still change has not been worded for tapping.
                EXPECT_EQ(withTapWords(text), text);
                // The placeholders of the data are filled by hand; `_` must leave the text as it stands.
                EXPECT_EQ(_(text), text);
                // Finds printf-like marks such as "%d" or "%1s". A plain "%1" before a space and
                // the "%1%" of a percentage both pass.
                EXPECT_FALSE(std::regex_search(text, std::regex("%1?[A-Za-z]")));
            }

    for (const auto& achievement : StaticDataWrapper::instance().getAchievements()) {
        EXPECT_EQ(achievement->getProcessedDescription().find("%1"), std::string::npos) << achievement->id;
        EXPECT_EQ(achievement->getProcessedRewardText().find("%1"), std::string::npos) << achievement->id;
    }
    for (const auto& [id, ancient] : StaticData::instance().getAll<Ancient>())
        EXPECT_EQ(ancient->getProcessedEffectDescription().find("%1"), std::string::npos) << id;
    // Items 1 and 4 must keep "%1%" in the description, and the others must not have it. Both
    // directions are compared at once.
    for (const auto& [id, item] : StaticDataWrapper::instance().getPremiumItems())
        EXPECT_EQ(item->description().find("%1%") != std::string::npos, id == 1 || id == 4) << id;
}

}  // namespace
}  // namespace ostrevan
