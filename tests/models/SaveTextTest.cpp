/*
 * Checks the sealed text form in which a record is exported and imported. A text passes from
 * record to JSON to Base64 to seal, and an import undoes these steps in reverse. The tests cover a
 * fixed sample, a round trip across a reset, and refusals, after which the player must be
 * unchanged.
 */
#include "models/save/SaveText.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/save/SaveManager.h"
#include "platform/io/Digests.h"
#include "support/models/RulesTest.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using SaveTextTest = RulesTest;

TEST_F(SaveTextTest, TheSealOfKeptTextsStaysValid) {
    EXPECT_EQ(SaveText::fromAntiCheatFormat("eA3b0c=dVq7TesSar1nKx04e33752413fe8a018b0a23eb28e1f0f735"), "e30=");
    // Two characters for each one of the payload, as fillers alternate with it, and 48 at the end:
    // 8 + 48 = 56 here.
    EXPECT_EQ(SaveText::toAntiCheatFormat("e30=").size(), 2u * 4 + 48);
}

TEST_F(SaveTextTest, AnImportReplacesThePlayerAndKeepsTheTimeOfTheExport) {
    user().gold = 12'345;
    user().upgrades[1] = true;
    user().currentZoneHeight = user().highestFinishedZone = 7;
    setHeroLevel(2, 10);
    const double exportedAt = serverTime();
    std::string text = SaveText::exportRecord(user());
    // The seal does not cover the fillers, so this change must not stop the import. The same
    // change at index 0 would, as the next test shows.
    text[1] = '#';  // a filler

    SaveManager::reset();
    user().rubies = 99;
    clock().advance(60'000);
    SaveText::importRecord(user(), text);

    EXPECT_TRUE(isAbout(user().gold, 12'345));
    EXPECT_EQ(user().rubies, 0);
    EXPECT_TRUE(user().hasUpgrade(1));
    EXPECT_EQ(user().currentZoneHeight, 7);
    // Ten levels of hero 2 give 50, which shows that the loaded level is in effect and not merely
    // stored.
    EXPECT_TRUE(isAbout(user().attributes().currentAttack(), 50));
    EXPECT_EQ(user().prevLoginTimestamp, exportedAt);
}

TEST_F(SaveTextTest, ARefusedTextChangesNothing) {
    const std::string good = SaveText::exportRecord(user());
    // Set after the export, so that the player differs from the good text and a partial import
    // could not go unnoticed.
    user().upgrades[1] = true;
    const std::string before = user().toJson();
    const std::pair<std::string, std::string> cases[] = {
        {"X" + good.substr(1), "Hash is bad"},
        {good + "\n", "Hash is bad"},
        {good.substr(0, good.size() - 1), "Hash is bad"},
        {base64Encode(before), "Old format not supported anymore"},
        {SaveText::toAntiCheatFormat("not Base64"), ""},
        {SaveText::toAntiCheatFormat(base64Encode("[1, 2]")), ""},
    };
    for (const auto& [text, message] : cases) {
        // Before C++20 a lambda cannot capture a structured binding, so it captures this plain
        // reference instead.
        const std::string& imported = text;
        EXPECT_THAT([&] { SaveText::importRecord(user(), imported); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
        EXPECT_EQ(user().toJson(), before);
    }

    // Unsealed Base64 was refused above; with the wall clock at this time it is accepted, so the
    // answer depends on the clock.
    clock().setWallClock(1'414'361'019'000);
    SaveText::importRecord(user(), base64Encode(R"({"rubies": 8})"));
    EXPECT_EQ(user().rubies, 8);
}

}  // namespace
}  // namespace ostrevan
