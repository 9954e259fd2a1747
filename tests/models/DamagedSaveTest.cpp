/*
 * Feeds the game damaged save slots and checks that it starts and plays on. A test takes a rich
 * record from soundRecord, damages its text or its values, writes it as the slot and launches. An
 * unreadable slot is kept under another name and a new game begins with a notice; a readable one
 * with odd values loads without a notice and must stand up to playALittle. Since launching
 * replaces the game, anything needed from the old one is read beforehand.
 */
#include "core/time/ServerTimeKeeper.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/save/SaveManager.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "support/models/RulesTest.h"
#include "support/models/SampleRecords.h"

#include <set>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

// The slot is JSON whose "json" member holds the record as text, JSON within JSON. Damage can
// therefore sit in the outer layer or in the inner one, and the tests try both.
std::string slotHolding(const std::string& record) {
    return writeJson(Json{{"json", record}});
}

class DamagedSave : public RulesTest {
protected:
    // The file must be in place before launch, which reads it.
    void launchFrom(const std::string& slotFile) {
        dataDir().write("OstrevanSO.json", slotFile);
        launch();
    }

    /// A record with something in every child.
    Json soundRecord() {
        user().addSouls(1e6);
        user().addGold(1e9);
        spendGoldOnHeroes(user());
        user().numWorldResets = 1;
        user().highestFinishedZonePersist = 150;
        user().collectEpicHeroGift();
        user().actionBar->onSkillClick(ActionBar::RAGEVELL);
        user().ancients->purchaseAncient(5);
        user().items->buyAscensionItem();
        // A quest can be started only from an offer, so the offers are drawn first. The second
        // call asks for them again after one was taken, so that the record holds a running quest
        // and open offers.
        user().mercenaries->addRandomMercenary()->startQuest(*user().mercenaries->getNewQuests().at(1));
        user().mercenaries->getNewQuests();
        // The trip through the disk gives a record that loading has already settled. Without it,
        // SoundRecordLoadsUntouched could report differences that come from the first load and not
        // from damage.
        saveAndRelaunch();
        return parseJson(user().toJson());
    }

    /// Asks of the record what the first minutes of play would.
    static void playALittle() {
        UserData& player = user();
        // Milliseconds since the last login become hours, plus one. The timestamp comes from the
        // record, so a damaged one can make this span enormous or negative.
        player.doTimeLapse((serverTime() - player.prevLoginTimestamp) / 3'600'000 + 1);
        const auto monster = player.getHighestZone()->getNewMonster();
        monster->takeDamage(player.getClickDamage());
        player.addGold(player.getMonsterReward(*monster));
        player.killMonster(*monster);
        player.actionBar->onSkillClick(ActionBar::CHRONELLE);
        for (int id = 1; id <= player.numHeroes(); ++id)
            player.heroCollection->getHero(id).currentCost();
        player.getRandomGoldenHeroes(1);
        player.ancients->getAncientsToChooseFrom();
        // The loops throw the texts away: building them runs the formulas over the loaded levels,
        // and an exception there is what the tests look for.
        for (const auto& [id, ancient] : player.ancients->ancients)
            ancient->getUpgradeDescription();
        for (const auto& [id, outsider] : player.outsiders->outsiders)
            outsider->getProcessedEffectDescription();
        player.items->buyAscensionItem();
        for (const auto& [uid, item] : player.items->items)
            item->getTooltip();
        for (const auto& [position, offer] : player.mercenaries->getNewQuests())
            offer->duration();
        for (const auto& [slot, mercenary] : player.mercenaries->mercenaries) {
            mercenary->getTooltip();
            if (mercenary->hasFinishedQuest()) mercenary->finishQuest();
        }
        // The reset comes last, so that the steps before it still work on the loaded values.
        SaveManager::reset(true);
    }

    /// Gives a fifth of the plain values, at any depth, the same wrong one.
    static void overwrite(Json& document, const Json& value, const std::set<std::string>& keysLeftAlone) {
        for (auto& [key, member] : document.items()) {
            // Objects are entered and not replaced themselves, so the shape of the record
            // survives; arrays count as plain values and are replaced whole. The names left alone
            // are looked up for plain members.
            if (member.is_object())
                overwrite(member, value, keysLeftAlone);
            else if (!keysLeftAlone.contains(key) && plainRandom().chance(0.2))
                member = value;
        }
    }
};

TEST_F(DamagedSave, UnreadableSlotsAreSetAsideAndNeverOverwritten) {
    const std::string record = writeJson(soundRecord());
    const std::string slot = slotHolding(record);
    // Taken now, because the first launchFrom replaces this user.
    const std::string secret = user().passwordHash;
    // From the outside in: an empty file, a slot cut short, a record that breaks off right after
    // the password hash, members of the wrong type, a number too large for a double, and nesting
    // deep enough to exhaust the stack of a recursive parser, in the slot and in the record.
    const std::string files[] = {
        "",
        slot.substr(0, slot.size() - 20),
        slotHolding(record.substr(0, record.find(secret) + secret.size())),
        R"({"json": 5})",
        slotHolding("[]"),
        slotHolding(R"({"gold": "7", "items": 3})"),
        slotHolding(R"({"gold": 1e999})"),
        std::string(200'000, '['),
        slotHolding(R"({"settings": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}"),
    };
    const LogCapture log;
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 40));
        launchFrom(file);
        // Also holds for the record whose gold reads 7: its items can't be read, so it is refused
        // whole instead of being loaded in part.
        EXPECT_EQ(user().gold, 0);
        EXPECT_NE(SaveManager::loadNotice(), "");
        // The new game saves into the usual slot, and the next start has nothing to report.
        saveAndRelaunch();
        EXPECT_EQ(SaveManager::loadNotice(), "");
    }
    // Checked after all the launches, so a later copy that replaced an earlier one would show. The
    // copies count from 1 and must match byte for byte, even the empty file.
    for (std::size_t i = 0; i < std::size(files); ++i)
        EXPECT_EQ(readFile(dataDir() / ("OstrevanSO.json.unreadable-" + std::to_string(i + 1))), files[i]) << i;
    // A parse error may quote the text just before the break, which in the cut record is the hash.
    EXPECT_FALSE(log.contains(secret));
}

TEST_F(DamagedSave, SoundRecordLoadsUntouched) {
    const Json record = soundRecord();
    launchFrom(slotHolding(writeJson(record)));
    EXPECT_EQ(Json::diff(record, parseJson(user().toJson())), Json::array());
}

TEST_F(DamagedSave, UnknownIdsCostThePlayerNothingElse) {
    Json record = soundRecord();
    const int level = hero(3).level;
    // A merge patch removes members set to null, so hero 2 vanishes, and it adds or replaces the
    // rest. The unknown ids must be dropped without harm to their neighbours: hero 3 keeps its
    // level and one ancient remains.
    record.merge_patch(parseJson(R"({
        "heroCollection": {"maxSize": 0, "heroes": {"2": null, "99": {"id": 99, "level": 5}}},
        "ancients": {"ancients": {"99": {"id": 99, "level": "5"}}},
        "outsiders": {"outsiders": {"99": {"id": 99, "level": 5}}},
        "items": {"slots": {"2": 99}, "items": {"1": {"bonusType1": 99, "imageId": 99}}},
        "achievements": {"99": true}, "collectedAchievements": {"99": false}, "upgrades": {"999": true},
        "skillCooldowns": {"99": 1}, "lastSkillUsed": 99})"));
    launchFrom(slotHolding(writeJson(record)));
    EXPECT_EQ(hero(3).level, level);
    EXPECT_EQ(user().ancients->numAncients(), 1);
    EXPECT_NO_THROW(playALittle());
}

TEST_F(DamagedSave, WrongValuesAnywhereStillLoadAndPlay) {
    const Json record = soundRecord();
    const Json values = parseJson(R"([null, true, "", "junk", [1], {"a": 1}, 0.5, -1, -1e300, 1e300, 2147483647,
                                      -2147483648, "1e5000", "-1e5000", "Infinity"])");
    for (const Json& value : values) {
        for (int round = 0; round < 8; ++round) {
            // A fresh copy each round keeps damage from piling up. With a fifth of the values hit
            // at random, eight rounds per value reach different mixtures.
            Json damaged = record;
            overwrite(damaged, value, {"activityRoller", "remoteQueue", "account"});  // children: no object, no load
            SCOPED_TRACE(Json::diff(record, damaged).dump());
            launchFrom(slotHolding(writeJson(damaged)));
            // An empty notice shows that the damaged record itself was loaded. Otherwise
            // playALittle would be trying out a new game and prove nothing.
            ASSERT_EQ(SaveManager::loadNotice(), "");
            ASSERT_NO_THROW(playALittle());
        }
    }
}

}  // namespace
}  // namespace ostrevan
