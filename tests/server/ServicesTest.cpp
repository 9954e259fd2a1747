/*
 * Posts to the mobile endpoints and checks the JSON that comes back. The fixture wraps saving,
 * loading and ticket redemption in helpers, while the tests use backend() and serverClock() to set
 * maintenance, codes and time directly. Later posts in a test depend on what its earlier ones
 * stored, so their order matters.
 */
#include "support/server/TestBackend.h"

#include <future>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

class Services : public testing::Test, public TestBackend {
protected:
    Json upload(const std::string& id, const std::string& save, int activityCount) {
        return post("/saveMobile.php",
                    {{"gameCenterId", id}, {"save", save}, {"activityCount", std::to_string(activityCount)}});
    }
    Json download(const std::string& id) { return post("/loadMobile.php", {{"gameCenterId", id}}); }
    bool redeem(const std::string& code) { return post("/useTicket.php", {{"r", code}})["success"] == "success"; }
};

TEST_F(Services, TellsTheTimeAndTheVersionEvenUnderMaintenance) {
    backend().setMaintenance(true);
    serverClock().advance(1234);
    EXPECT_EQ(post("/timestamp.php", {{"rnd", "0"}})["timestamp"], ManualClock::DEFAULT_WALL_CLOCK + 1234);
    EXPECT_EQ(post("/clans/getServerVersion.php"), (Json{{"androidVersion", "1.0.2"}, {"iosVersion", "1.0.2"}}));
    EXPECT_EQ(post("/other.php"), Json());
    // The fixture's own server already holds this port, so a second one must fail in its
    // constructor.
    EXPECT_THROW(server::HttpServer(backend(), port()), std::runtime_error);
}

TEST_F(Services, ALargeSaveComesBackUnchangedUntilOneWithAsMuchPlayReplacesIt) {
    std::string save;
    // The piece mixes characters that form encoding and JSON treat specially; being a raw string,
    // it keeps \n as a backslash and a letter. One escape too many or too few would change the
    // save.
    while (save.size() < 200'000)
        save += R"( {"a&b=c": "100%u0041 + 日本\n"} )";
    EXPECT_EQ(download("google_1")["success"], "false");
    EXPECT_EQ(upload("google_1", save, 500)["success"], "true");
    // A count of 499 is below the stored 500 and is refused; the equal 500 further down is
    // accepted.
    EXPECT_EQ(upload("google_1", "fresh install", 499)["success"], "false");
    // The count of 501 would win, so it is the size of 1,048,576 bytes that gets this save
    // refused.
    EXPECT_EQ(upload("google_1", std::string(1 << 20, 'x'), 501)["success"], "false");
    upload("ios_1", "another player", 900);
    EXPECT_TRUE(download("google_1") == (Json{{"success", "true"}, {"response", save}}));

    upload("google_1", "later", 500);
    EXPECT_EQ(download("google_1")["response"], "later");

    upload("pellun", "shared", 1);
    EXPECT_EQ(download("pellun")["success"], "false");
}

TEST_F(Services, OnlyTheWholeCodePaysAndOnlyOnce) {
    backend().addCode("ABCDEFG50R");
    for (const char* other : {"ABCDEFG5000R", "ABCDEFG50r", "ABCDEFG", "%", ""})
        EXPECT_FALSE(redeem(other)) << other;

    // Both threads redeem at once and either may win, so the test asks only that the two results
    // differ.
    auto rival = std::async(std::launch::async, [&] { return redeem("ABCDEFG50R"); });
    const bool isMine = redeem("ABCDEFG50R");
    EXPECT_NE(isMine, rival.get());
    EXPECT_THROW(backend().addCode("ABCDEFG50R"), std::runtime_error);
    EXPECT_FALSE(redeem("ABCDEFG50R"));
}

}  // namespace
}  // namespace ostrevan
