/*
 * Follows loaders through failure, retry and success using a fake HTTP layer whose requests are
 * numbered in the order they are sent. The handlers append words to one string, and settle()
 * delivers what is pending and takes that string, so each expectation covers just the events since
 * the last one and also checks their order.
 */
#include "core/net/DataLoader.h"

#include "core/ThrowsText.h"
#include "support/runtime/TestRuntime.h"

namespace ostrevan {
namespace {

struct Loaders : RuntimeTest {
    // Kept out of the constructor because one test needs the state before init and another passes
    // its own handlers.
    void init() {
        DataLoader::init([this] { heard += "timeout "; }, nullptr, [this] { heard += "connected "; });
    }

    void load(DataLoader& loader) {
        loader.load(
            "https://example.test", [this, &loader] { heard += loader.data() + ' '; },
            [this](const std::string&) { heard += "error "; });
    }

    std::string settle() {
        runtime().poll();
        return std::exchange(heard, {});
    }

    std::string heard;
    DataLoader first;
    DataLoader second;
};

TEST_F(Loaders, BeforeInitAFailureReachesOnlyItsCaller) {
    load(first);
    http().fail(0);
    EXPECT_EQ(settle(), "error ");
    EXPECT_EQ(DataLoader::state(), DataLoader::OTHER);
}

TEST_F(Loaders, TimeOutOnceAndResumeWhenNobodyWaits) {
    init();
    EXPECT_THROW(DataLoader::globalRetry(), GameError);
    load(first);
    load(second);
    http().fail(0);
    http().fail(1);
    EXPECT_EQ(settle(), "timeout error error ");

    // Both waiting loads are sent again, as requests 2 and 3. The state stays at the retry until
    // the second of them is answered too.
    DataLoader::globalRetry();
    http().reply(2, "one");
    EXPECT_EQ(settle(), "one ");
    EXPECT_EQ(DataLoader::state(), DataLoader::STATE_ATTEMPT_RETRY);
    http().reply(3, "two");
    EXPECT_EQ(settle(), "connected two ");
    EXPECT_EQ(DataLoader::state(), DataLoader::STATE_CONNECTED);
}

TEST_F(Loaders, HearOnlyTheirNewestRequest) {
    init();
    first.load(
        "https://example.test", [this] { heard += "stale "; }, nullptr, {}, "get");
    load(first);
    EXPECT_EQ(http().requests.at(0).method, HttpRequest::Method::Post);
    http().reply(0, "old");
    http().reply(1, "new");
    EXPECT_EQ(settle(), "connected new ");
}

TEST_F(Loaders, MayBeDestroyedByAHandlerAndThenWaitNoMore) {
    auto doomed = std::make_unique<DataLoader>();
    // The timeout handler destroys the loader before its own error handler could run, so nothing
    // is heard.
    DataLoader::init([&] { doomed.reset(); }, nullptr, nullptr);
    load(*doomed);
    http().fail(0);
    EXPECT_EQ(settle(), "");

    DataLoader::globalRetry();
    EXPECT_EQ(DataLoader::state(), DataLoader::STATE_CONNECTED);
}

}  // namespace

}  // namespace ostrevan
