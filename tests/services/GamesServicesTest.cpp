/*
 * Checks the two game service managers against the local player that stands in for the platform's
 * account. Sign-in is answered on later frames, so the tests step frames between a call and its
 * check. What the managers submit is read back from the local player's tables.
 */
#include "platform/native/local/LocalPlayer.h"
#include "platform/runtime/Log.h"
#include "services/games/GameCenterManager.h"
#include "services/games/GameServicesManager.h"
#include "support/runtime/TestRuntime.h"

namespace ostrevan {

namespace {

using Table = LocalPlayer::Table;

class GamesServices : public RuntimeTest {
public:
    GameServicesManager& android() { return GameServicesManager::instance(); }
    GameCenterManager& center() { return GameCenterManager::instance(); }
    // Before a sign-in there is no identity, and the id is then empty.
    std::string playerId() const { return LocalPlayer::instance().identity().value_or(GamesPlayer{}).id; }
};

}  // namespace

TEST_F(GamesServices, AndroidCallbacksRunOnceAndOnlyForTheLastCaller) {
    LogCapture log;
    int initialised = 0;
    android().init("client", [&] { ++initialised; });
    stepFrames();
    ASSERT_EQ(initialised, 1);

    int first = 0;
    int second = 0;
    android().signIn([&] { ++first; });
    // The second call replaces the waiting callback, so one answer gives first 0 and second 1.
    android().signIn([&] { ++second; });      // before the first has been answered
    android().setAchievementSteps("ACH", 3);  // before the list has loaded: dropped
    stepFrames(3);
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
    EXPECT_EQ(LocalPlayer::instance().valueOf(Table::Steps, "ACH"), 0);

    android().signIn([&] { ++second; });
    stepFrames(3);
    EXPECT_EQ(second, 1) << "already signed in: no callback runs";
    android().setAchievementSteps("ACH", 3);
    EXPECT_EQ(LocalPlayer::instance().valueOf(Table::Steps, "ACH"), 3);

    ASSERT_GE(playerId().size(), 32u);
    EXPECT_EQ(android().getCurrentPlayerId(), playerId());
    // The log is captured from the start of the test, so this covers the sign-in as well.
    EXPECT_FALSE(log.contains(playerId())) << "the id is the only key to the cloud copy";
}

TEST_F(GamesServices, GameCenterKeepsEachCallbackUntilItsOwnOutcome) {
    LogCapture log;
    center().init();
    int signedIn = 0;
    int failed = 0;
    center().signIn([&] { ++signedIn; }, [&] { ++failed; });
    stepFrames(2);
    EXPECT_EQ(std::pair(signedIn, failed), std::pair(1, 0));
    // The earlier callback must not run again either: the count stays at 1.
    center().signIn([&] { ++signedIn; });
    stepFrames(2);
    EXPECT_EQ(signedIn, 1) << "already signed in";

    // Scores beyond the largest signed 32-bit number are held at it: 2,147,483,648 is one too many
    // and becomes 2,147,483,647, as does 1e300.
    for (const auto& [score, kept] : {std::pair{2'147'483'648.0, 2'147'483'647.0}, {1e300, 2'147'483'647.0}}) {
        center().submitScore("monster_kills", score);
        EXPECT_EQ(LocalPlayer::instance().valueOf(Table::Scores, "monster_kills"), kept) << score;
    }
    center().submitAchievement("reach_zone", 37);
    EXPECT_EQ(LocalPlayer::instance().valueOf(Table::Percentages, "reach_zone"), 37);
    EXPECT_FALSE(log.contains(playerId()));
}

TEST_F(GamesServices, ThePlayerIdOutlivesARestartInItsOwnFile) {
    center().init();
    center().signIn();
    stepFrames(2);
    const std::string id = playerId();
    // Two empty ids would compare equal below and prove nothing.
    ASSERT_FALSE(id.empty());
    // The second sign-in must find the id in storage instead of making a new one.
    restartRuntime();
    center().init();
    center().signIn();
    stepFrames(2);
    EXPECT_EQ(playerId(), id);
}

}  // namespace ostrevan
