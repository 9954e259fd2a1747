/*
 * Checks the player's saved record and the services around it: the keys and forms written,
 * identity, seeds, flags, prices, table lookups and language. Several tests save and relaunch to
 * separate what is stored from what lives only in memory. Where start-up itself matters, the clock
 * is set before the launch.
 */
#include "core/text/Formatters.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/LanguageManager.h"
#include "models/PersistentVars.h"
#include "models/PremiumItem.h"
#include "models/StaticDataWrapper.h"
#include "support/models/RulesTest.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using Record = RulesTest;

TEST_F(Record, NewPlayerWritesEveryKeyInItsSavedForm) {
    const Json document = parseJson(UserData().toJson());
    // The exact count makes an added or lost key fail here, even if it is not among the values
    // compared below. Large numbers are saved as strings and unset values as null.
    EXPECT_EQ(document.size(), 154 + 14);
    EXPECT_EQ(document["persistentVars"].size(), 30);

    const Json expected = parseJson(R"({
        "uid": null, "platform": null, "hasSeenZone100Tip": null, "unixTimestamp": 0, "epicRoller": null,
        "collectedAchievements": null, "ticketsUsed": null, "uniqueId": "", "titanDamage": "0", "gold": "0",
        "lastRaidTimestamp": 0, "latestBuildLoaded": 0, "highestFinishedZone": 0, "currentZoneHeight": 1,
        "numberOfTranscensions": 0, "criticalMultiplier": 10, "rarestMercenaryEver": 1, "skillDpsMultiplier": 1,
        "soundsEnabled": true, "actionBar": {}, "skillCooldowns": {}, "collectedRaidRewardDates": {}})");
    for (const auto& [key, value] : expected.items())
        EXPECT_EQ(document.at(key), value) << key;
    EXPECT_EQ(document["heroCollection"]["heroes"]["7"],
              parseJson(R"({"id": 7, "uid": 7, "level": 0, "locked": true, "damageMultiplier": "1", "epicLevel": 0})"));
}

TEST_F(Record, GoldOfTheLastMinuteNeedsSixtySamplesFromOneTick) {
    // The second init must not start a second tick, which would collect the sixty samples in half
    // the time.
    user().init();
    user().init();
    { const UserData scratch; }  // its tick must end with it
    for (int second = 1; second <= 60; ++second) {
        EXPECT_EQ(user().getGoldInLastMinute(), 0) << second;
        user().addGold(10);
        jump(1000);
    }
    // The oldest sample was taken at 10 gold and the newest at 600, so the difference covers 59
    // payments.
    EXPECT_NEAR(user().getGoldInLastMinute(), 590, 1e-9);
}

TEST_F(Record, IdentityIsMadeByTheFirstSaveAndThenKept) {
    saveAndRelaunch();
    const std::string id = user().uniqueId;
    const std::string password = user().passwordHash;
    // The id starts with the clock's time, followed by random digits. Both values are empty or
    // unset until a first save, so the relaunch has to come before reading them.
    EXPECT_THAT(id, testing::MatchesRegex("17495568000000[0-9]+"));
    EXPECT_THAT(password, testing::MatchesRegex("[A-Za-z0-9]{16}"));
    saveAndRelaunch();
    EXPECT_EQ(user().getUniqueId(), id);
    EXPECT_EQ(user().getPasswordHash(), password);
}

TEST_F(Record, StartsOnAClockThatWouldGiveASeedOfZero) {
    // A whole multiple of MAX_DRAW leaves no remainder to use as a seed. The launch must follow,
    // since the rollers take their seeds from the clock at that point, and 1 replaces the zero.
    clock().setWallClock(Random::MAX_DRAW * 815);
    launch();
    EXPECT_EQ(user().primalNumberGenerator->seed, 1);
    EXPECT_EQ(user().epicRoller->seed, 1);
}

TEST_F(Record, OnlyDeclaredFlagsAreSaved) {
    user().persistentVars->setVariable("showAscensionHint", false);
    user().persistentVars->setVariable("didShowTranscendenceNews", false);
    // An undeclared flag can be read back during the session but is gone after the relaunch, where
    // it yields nullopt and not false.
    EXPECT_EQ(user().persistentVars->getVariable("didShowTranscendenceNews"), false);
    saveAndRelaunch();
    EXPECT_FALSE(user().persistentVars->showAscensionHint);
    EXPECT_EQ(user().persistentVars->getVariable("showLevel100Help"), true);
    EXPECT_EQ(user().persistentVars->getVariable("didShowTranscendenceNews"), std::nullopt);
}

TEST_F(Record, RefresherIsPricedByTheSkillsItWouldMakeReady) {
    for (const int skill : {1, 2, 3, ActionBar::ZORVANE})
        user().startSkillCooldown(skill, serverTime());
    // The price follows the four running cooldowns, unlike the next item's, which is fixed.
    EXPECT_EQ(PremiumItem(PremiumItem::REFRESHER_ID).cost(), 8);
    EXPECT_EQ(PremiumItem(1).cost(), 2.5);
}

TEST_F(Record, FacadeFiltersUpgradesAndImages) {
    auto& data = StaticDataWrapper::instance();
    EXPECT_EQ(data.getUpgradesByHeroId(2).size(), 2);
    EXPECT_EQ(data.getImagesForItemType("ring", 8).size(), 1);
    // No match gives an empty list, not an error.
    EXPECT_TRUE(data.getImagesForItemType("ring", 9).empty());
    EXPECT_TRUE(data.getAssets().empty());
}

/// An MO file that translates "minutes" and nothing else.
std::string germanCatalogue() {
    // The header takes 28 bytes, then come two entries of length and offset. The original text
    // starts at 44, right after these 11 words, and the translation 8 bytes later at 52. Changing
    // either text means adjusting these numbers.
    const std::uint32_t words[] = {0x950412de, 0, 1, 28, 36, 0, 0, 7, 44, 7, 52};
    // The length 16 is given explicitly because the text contains zero bytes, at which a plain
    // string constructor would stop.
    return std::string(reinterpret_cast<const char*>(words), sizeof words) + std::string("minutes\0Minuten\0", 16);
}

TEST_F(Record, LanguageChangesOnlyWhenItsCatalogueCanBeInstalled) {
    LanguageManager::setCatalogueSource(
        [](const std::string& code) { return code == "de" ? germanCatalogue() : "junk"; });
    LanguageManager::init(user());
    EXPECT_EQ(user().language, std::nullopt);

    LanguageManager::setLanguage("en-us", user());
    // The source returns junk for "fr", so the install fails and the previous language stays.
    // English was accepted although the source has only junk for it too.
    LanguageManager::setLanguage("fr", user());
    EXPECT_EQ(user().language, "en-us");
    EXPECT_TRUE(LanguageManager::isInEnglish());

    LanguageManager::setLanguage("de", user());
    EXPECT_EQ(user().language, "de");
    EXPECT_FALSE(LanguageManager::isInEnglish());
    EXPECT_EQ(TimeFormatter::formatTimeSimple(300), "5 Minuten");
}

}  // namespace
}  // namespace ostrevan
