/*
 * Drives the two queues between a user record and the server: recorded activities go out in timed
 * batches, and remote entries come back as paths to run on the user. The fixture acts as the
 * queue's host, sets the server clock to 1e12 and loads a user with a known roller seed, so
 * timestamps and draws are predictable. Requests stay open until a test answers or fails them, and
 * time moves by jump(). BaseRecord tests run without that setup and look at the user record alone.
 */
#include "core/net/ActivityQueue.h"

#include "core/ThrowsText.h"
#include "core/net/RemoteQueue.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/user/Account.h"
#include "core/user/CurrentUser.h"
#include "core/user/PrivateAdminMessage.h"
#include "platform/io/Digests.h"
#include "platform/runtime/Log.h"
#include "support/runtime/TestRuntime.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using testing::ElementsAre;

using BaseRecord = RuntimeTest;

TEST_F(BaseRecord, KeepsItsBookkeepingAcrossAReload) {
    BaseUserData user;
    EXPECT_EQ(user.getNextActivityOrder(), 0);
    EXPECT_FALSE(user.isMusicOn());
    user.updateSetting(BaseUserData::SETTING_MUSIC, "on");
    user.loadPage(1);
    user.addPrivateAdminMessage(1, base64Encode("first"));
    user.addPrivateAdminMessage(2, base64Encode("second"));
    user.readPrivateAdminMessage(1);
    user.addPrivateAdminMessage(3, base64Encode("third"));
    // The queue was not initialized with this user, so its changes take effect without being
    // recorded.
    EXPECT_EQ(ActivityQueue::instance().length(), 0);

    BaseUserData reloaded;
    reloaded.fromJson(user.toJson());
    // The first call above returned 0, so 1 shows that the counter was saved and not restarted.
    EXPECT_EQ(reloaded.getNextActivityOrder(), 1);
    EXPECT_TRUE(reloaded.isMusicOn());
    EXPECT_EQ(reloaded.numPageLoads, 1);
    EXPECT_EQ(reloaded.version, 0);
    EXPECT_EQ(reloaded.privateAdminMessages.size(), 2u);
    // Message 1 has been read, which makes 2 the oldest one left.
    EXPECT_EQ(reloaded.getPrivateAdminMessage(reloaded.getOldestPrivateAdminMessage())->decodeText(), "second");
}

TEST_F(BaseRecord, IsTheCurrentUserOnlyWhileItLives) {
    {
        BaseUserData user;
        CurrentUser::setInstance(user);
        EXPECT_EQ(&CurrentUser::instance(), &user);
    }
    EXPECT_FALSE(CurrentUser::isInitialized());
    EXPECT_THAT(CurrentUser::instance, throwsText("Current userdata not initialized in CurrentUser class"));
}

struct ServerQueues : RuntimeTest, QueueHost {
    ServerQueues() {
        ServerTimeKeeper::synchronize(nullptr, "", 1e12);
        // The second argument is the salt that reply checksums must be made with; CheckEveryReply
        // signs with it.
        ServerAction::init("https://example.test", "pepper");
        user.fromJson(R"({"uid":"u1","revision":1,"activityRoller":{"seed":1},"account":{"privateKey":"hush"},
                          "remoteQueue":{}})");
        activities.init(user, *this);
    }
    // Runs after each test of this fixture, so a private key that reaches the log fails whichever
    // test caused it.
    ~ServerQueues() override { EXPECT_FALSE(log.contains("hush")) << log.text(); }

    bool webServerExists() override { return true; }
    void forceNewVersionReload() override { ++reloads; }
    FormFields getAuthParams(FormFields fields) override { return fields; }

    const FormFields& lastForm() { return http().requests.back().fields; }
    // The batch travels as JSON text inside a form field, and its queue object is keyed by numbers
    // that start at 1.
    Json lastBatch() { return parseJson(lastForm().at("activityQueueJson"))["queue"]; }
    void answer(const std::string& body) {
        http().reply(http().requests.size() - 1, body);
        runtime().poll();
    }

    LogCapture log;
    BaseUserData user;
    ActivityQueue& activities = ActivityQueue::instance();
    int reloads = 0;
};

TEST_F(ServerQueues, SendWhatWasRecordedEveryFifteenSeconds) {
    activities.record(*user.account, "poke", {0.0, true, 2.7, std::string("0"), Scalar()});
    // This page load belongs to a user the queue was not initialized with, so it must not appear
    // in the batch.
    BaseUserData().loadPage(1);
    jump(14'999);
    EXPECT_TRUE(http().requests.empty());
    jump(1);

    EXPECT_EQ(http().requests.at(0).url, "https://example.test/main/processActivityQueue");
    EXPECT_EQ(lastForm().at("Y"), "1");
    EXPECT_EQ(lastForm().at("privateKey"), "hush");
    // The debug text lists each argument's index and value and ends with the roller's draw. Here
    // 0, "0" and null leave the value blank, true becomes 1 and 2.7 becomes 2. Seed 1 makes the
    // first draw 16807.
    EXPECT_EQ(lastBatch(), parseJson(R"({"1":{"args":{"0":0,"1":true,"2":2.7,"3":"0","4":null},"order":0,
        "debug":"0__1_1_2_2_3__4__16807","method":"poke","path":"account","timestamp":1e12}})"));
    EXPECT_EQ(activities.length(), 0);
}

TEST_F(ServerQueues, RetryAnUnansweredBatchTwiceThenGiveUp) {
    const auto& errors = expectErrors();
    user.account->addNetworkInformation("7", "net", "Ann", "ann@example.test", "f");
    jump(3000);
    user.loadPage(1);
    for (int tick = 0; tick < 3; ++tick)
        jump(15'000);
    // The first attempt and two retries make three requests. The last one carries both activities,
    // and giving up is reported once.
    EXPECT_EQ(http().requests.size(), 3u);
    EXPECT_EQ(lastBatch().size(), 2u);
    EXPECT_THAT(errors, ElementsAre("Implement this"));
}

TEST_F(ServerQueues, HoldBackOnlyTheUnansweredBatchWhileTimedOut) {
    DataLoader::init([] {}, nullptr, nullptr);
    user.loadPage(1);
    activities.send();
    answer(R"({"response":{"success":true}})");
    user.loadPage(2);
    activities.send();
    http().fail(1);
    jump(15'000);
    jump(15'000);

    activities.resume();
    // The failed request still waits for a retry, so resume() alone must not unpause the queue.
    // Activity 1 was answered and is gone; activity 2 is kept.
    EXPECT_TRUE(activities.paused());
    EXPECT_EQ(http().requests.size(), 2u);
    EXPECT_THAT(activities.queue, ElementsAre(testing::Key(2)));
}

TEST_F(ServerQueues, CheckEveryReply) {
    const auto& errors = expectErrors();
    // Ends with the quote that opens the checksum's name, because the checksum covers the text up
    // to and including that quote, followed by the salt. Sent alone it is broken JSON with a key
    // inside, so the error must withhold it.
    const std::string head = R"({"response":{"privateKey":"hush"},")";
    const auto signedWith = [&](const std::string& salt) {
        return head + R"(__cs__":")" + md5Hex(head + salt) + "\"}";
    };

    for (const auto& [reply, error] : std::initializer_list<std::pair<std::string, std::string>>{
             {signedWith("pepper"), ""},
             {signedWith("sugar"), "User tried to cheat with bad userdata checksum! Breaking game."},
             {"<html>", "Server Error: Couldn't parse JSON response: <html>"},
             {head, "Server Error: Couldn't parse JSON response: [ withheld: may hold a secret ]"},
             {R"({"error":"no"})", "Server Error: Got server error: no"},
             {"{}", "Server Error: Got no 'response' field in JSON data from server"},
             {R"({"response":{"success":false}})", "Implement this"}}) {
        const std::size_t before = errors.size();
        // Closes a batch the previous round may have left unanswered, so that each reply meets a
        // request of its own.
        activities.onComplete({});
        user.loadPage(1);
        activities.send();
        answer(reply);
        // Compares the number of errors first, so that an accepted reply isn't judged by an older
        // message.
        EXPECT_EQ(errors.size() > before ? errors.back() : "", error);
    }
}

TEST_F(ServerQueues, NeedTheRollerAndTheAccountOnlyOnceTheyRun) {
    user.loadPage(1);
    user.account.reset();
    EXPECT_THROW(activities.send(), GameError);
    // The failed send must leave the activity in the queue.
    EXPECT_EQ(activities.length(), 1);
    user.activityRoller.reset();
    EXPECT_THROW(user.loadPage(2), GameError);
}

TEST_F(ServerQueues, RunEachRemoteEntryOnce) {
    const std::string reply = R"json({"timestamp":2e12,"newVersion":2,"remoteQueue":{"queue":{
        "1":{"path":"addPrivateAdminMessage(5, 'SGk=')"},"2":{"path":"ban()"}}}})json";
    activities.pause();
    user.remoteQueue->init(*this, "https://example.test/updates");
    jump(30'000);
    // While the activity queue is paused, the remote queue doesn't ask for updates either.
    EXPECT_TRUE(http().requests.empty());

    DataLoader::init(nullptr, nullptr, nullptr);
    activities.resume();
    // The same reply comes twice. Its entries run once, so there is one message, but the new
    // version is reported each time, which makes two reloads.
    for (int poll = 0; poll < 2; ++poll) {
        user.remoteQueue->getUpdates();
        answer(reply);
    }
    EXPECT_EQ(user.privateAdminMessages.size(), 1u);
    EXPECT_EQ(user.getPrivateAdminMessage(1)->decodeText(), "Hi");
    EXPECT_TRUE(user.isBanned);
    EXPECT_EQ(serverTime(), 2e12);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(activities.length(), 2);
}

TEST_F(ServerQueues, AFailingRemoteEntryDoesNotLeaveRecordingLocked) {
    // Recording is locked while remote entries run, and the lock has to be released when an entry
    // throws.
    EXPECT_THROW(user.remoteQueue->onComplete(R"json({"remoteQueue":{"queue":{"1":{"path":"versionData()"}}}})json"),
                 ModelPathException);
    EXPECT_NO_THROW(user.loadPage(1));

    activities.lockRecording("test");
    EXPECT_THAT([&] { user.loadPage(1); },
                throwsText("Tried to record 'loadPage', but Activity Queue was locked by 'test'."));
}

}  // namespace

}  // namespace ostrevan
