/*
 * Builds one JSON document from two sources: rows written out by hand, where a test needs a
 * particular value, and rows made in bulk by a formula of their id. `makeTables` parses the first
 * and lays the second under them with `addRows`, so a written column wins over a made one. The ids
 * in one table point at rows of another, so a range cannot shrink without a look at the tables
 * that refer to it. The finished text is made once and shared.
 */
#include "support/models/SmallTables.h"

#include "platform/io/Json.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

// Upgrades and achievements exist only here, since `addRows` is never run on them: one without a
// name in this text has none at all. The ancients and outsiders give just the columns in which
// they differ, and the bulk rows fill in the rest. The achievements pay 3, 5, 7 and 9, so a single
// payment tells which one was earned.
constexpr std::string_view WRITTEN_OUT = R"({
"upgrades": {
  "1": {"heroId": 1, "attribute": "1", "heroLevelRequired": 10, "upgradeFunction": "upgradeClickPercent", "upgradeParams": "100", "name": "Firm Grip", "description": "Hold on."},
  "2": {"heroId": 2, "attribute": "3", "heroLevelRequired": 10, "upgradeFunction": "upgradeHeroPercent", "upgradeParams": "5, 25", "upgradeRequired": 1},
  "3": {"heroId": 2, "attribute": "1", "upgradeFunction": "upgradeEveryonePercent", "upgradeParams": "20"},
  "4": {"heroId": 3, "attribute": "1", "upgradeFunction": "upgradeGoldFoundPercent", "upgradeParams": "50"},
  "5": {"heroId": 3, "attribute": "2", "upgradeFunction": "upgradeClickDpsPercent", "upgradeParams": "0.5"},
  "6": {"heroId": 1, "attribute": "2", "heroLevelRequired": 25, "upgradeFunction": "upgradeGetSkill", "upgradeParams": "2"},
  "7": {"heroId": 4, "attribute": "1", "upgradeFunction": "upgradeCriticalChance", "upgradeParams": "3"},
  "8": {"heroId": 4, "attribute": "7", "upgradeFunction": "upgradeCriticalDamage", "upgradeParams": "5"},
  "9": {"heroId": 5, "attribute": "1", "upgradeFunction": "upgradeVashmir", "upgradeParams": "7"},
  "106": {"heroId": 20, "attribute": "1", "heroLevelRequired": 150, "upgradeFunction": "finalUpgrade"},
  "132": {"heroId": 21, "attribute": "1", "heroLevelRequired": 150, "upgradeFunction": "finalUpgrade2"}
},
"achievements": {
  "1": {"checkFunction": "totalClicks", "checkParams": "100000", "rewardFunction": "addDps", "rewardParams": "10", "premiumCurrency": 3,
        "name": "%1 Taps", "description": "Tap %1 times.", "rewardText": "+%1% DPS"},
  "2": {"checkFunction": "treasureChestsKilled", "checkParams": "500", "rewardFunction": "addClickDamage", "rewardParams": "4", "premiumCurrency": 5},
  "3": {"checkFunction": "total5MinuteQuests", "checkParams": "500", "rewardFunction": "addSouls", "rewardParams": "6", "premiumCurrency": 7},
  "4": {"checkFunction": "gold", "checkParams": "1e300", "rewardFunction": "", "premiumCurrency": 9}
},
"ancients": {
  "3": {"levelCostFormula": "polynomial1_5", "levelCostParams": "", "levelAmountFormula": "orlenthRewards"},
  "4": {"levelAmountFormula": "dernAndQuo"},
  "5": {"levelAmountFormula": "dernAndQuo"},
  "6": {"levelCostFormula": "quadratic", "levelCostParams": "", "levelAmountFormula": "ascendGoldAmount", "maxLevel": 10, "nonTranscendent": 1},
  "7": {"levelCostFormula": "quadratic", "levelCostParams": "", "levelAmountFormula": "linear100", "nonTranscendent": 1},
  "8": {"levelAmountFormula": "linear5"},
  "9": {"levelAmountFormula": "linear50"},
  "16": {"levelCostFormula": "one", "levelCostParams": ""}
},
"outsiders": {
  "1": {"levelAmountFormula": "linear50"},
  "2": {"levelAmountFormula": "percent5", "levelCostFormula": "linear10th", "maxLevel": 60},
  "3": {"levelAmountFormula": "ulvarethValue"},
  "4": {"levelAmountFormula": "linear10"},
  "5": {"levelAmountFormula": "linear100"}
}})";

// Indexed by the bonus type's id less one, so it must keep 25 entries, each the id of an ancient
// from 3 to 31. No ancient stands here twice, and 7, 20, 21 and 29 have no bonus type.
constexpr int ANCIENT_OF_BONUS_TYPE[] = {5,  19, 17, 22, 31, 30, 28, 27, 26, 25, 24, 23, 18,
                                         16, 15, 14, 13, 12, 11, 10, 9,  8,  6,  4,  3};
constexpr const char* SCALINGS[] = {"linear", "quadratic", "cubic"};
constexpr const char* ITEM_TYPES[] = {"sword", "amulet", "ring", "helm", "gloves"};

/// Makes rows `first` to `last`, each named "<noun> <id>". Columns that are written out above stay.
template <class MakeRow>
void addRows(Json& table, const std::string& noun, int first, int last, MakeRow makeRow) {
    for (int id = first; id <= last; ++id) {
        Json row = makeRow(id);
        row["name"] = noun + " " + std::to_string(id);
        // Adds a null entry when the row was not written out, which the test below tells from a
        // written one.
        Json& stored = table[std::to_string(id)];
        // `update` overwrites the made columns with the written ones. Ancient 6 thus keeps its
        // `quadratic` cost and its `maxLevel` of 10, and takes its name "Card 6" and its
        // description from the made row.
        if (stored.is_object()) row.update(stored);
        stored = row;
    }
}

std::string makeTables() {
    Json data = parseJson(WRITTEN_OUT);
    addRows(data["heroes"], "Hero", 1, 30, [](int id) {
        // The power is a double, which makes the whole choice one: 5.0 for hero 1, 50.0 for hero 2
        // and 1000.0 for hero 3.
        return Json{{"baseCost", id == 1   ? 5
                                 : id == 2 ? 50
                                           : std::pow(10.0, id)},
                    {"baseClickDamage", id == 1 ? 1 : 0},
                    {"baseGoldPerSecond", 0},
                    {"attackFormula", "heroAttackFormula1"},
                    {"clickDamageFormula", "heroClickDamageFormula1"},
                    {"goldPerSecondFormula", "heroGoldPerSecondFormula1"},
                    {"costFormula", "heroCostFormula1"}};
    });
    // The upper end must cover the bosses and sub-bosses that the zones below name.
    addRows(data["monsters"], "Monster", 1, 132, [](int) {
        return Json{{"baseLife", "10"}, {"lifeFormula", "monsterLifeFormula1"}, {"goldFormula", "monsterGoldFormula1"}};
    });
    addRows(data["zones"], "Land", 1, 13, [](int id) {
        // Zone 1 gets boss 41 and sub-boss 61, and zone 13 gets 53 and 73. Zone 4 has the id 0,
        // which no monster bears.
        return Json{{"monsterIds", "2,3"}, {"bossId", 40 + id}, {"subBossId", id == 4 ? 0 : 60 + id}};
    });
    addRows(data["ancients"], "Card", 3, 31, [](int) {
        return Json{{"effectDescription", "+%1% bonus"},
                    {"levelCostFormula", "linear"},
                    {"levelCostParams", "1"},
                    {"levelAmountFormula", "linear1"},
                    {"maxLevel", 0},
                    {"nonTranscendent", 0}};
    });
    addRows(data["outsiders"], "Outsider", 1, 5, [](int) {
        return Json{{"effectDescription", "+%1% bonus"}, {"levelCostFormula", "one"}, {"maxLevel", 0}};
    });
    addRows(data["itemBonusTypes"], "Bonus", 1, 25, [](int id) {
        // Scalings go round in threes: types 1, 4 and 25 are `linear`, 2 is `quadratic` and 3 is
        // `cubic`. Type 1 belongs to ancient 5 and type 25 to ancient 3.
        return Json{{"ancientId", ANCIENT_OF_BONUS_TYPE[id - 1]}, {"scaling", SCALINGS[(id - 1) % 3]}};
    });
    addRows(data["itemImages"], "Gear", 1, 5, [](int id) {
        // All five rows span the same rarities, so only the type tells one picture from another.
        return Json{{"itemType", ITEM_TYPES[id - 1]},
                    {"imagePrefix", "Gear"},
                    {"imageFrame", id},
                    {"minRarity", 1},
                    {"maxRarity", 8}};
    });
    addRows(data["premiumItems"], "Ware", 1, 6, [](int) { return Json{{"cost", 2.5}}; });
    return writeJson(data);
}

}  // namespace

const std::string& smallTables() {
    // Built on the first call and kept until the program ends, so the reference stays valid. A
    // test that changes a cell changes the loaded data, not this text.
    static const std::string tables = makeTables();
    return tables;
}

}  // namespace ostrevan
