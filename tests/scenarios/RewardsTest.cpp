#include "app/SkarvinMain.h"
#include "core/config/Settings.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "gamelib/rewards/SkarvinRater.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/mercenaries/Mercenary.h"
#include "models/zones/ZoneManager.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/native/local/LocalPlayer.h"
#include "platform/native/local/LocalVideoNetwork.h"
#include "platform/runtime/Log.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "services/games/GameCenterManager.h"
#include "services/games/GameServicesManager.h"
#include "support/game/Play.h"
#include "support/server/TestBackend.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

#include <filesystem>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

// In milliseconds, the unit that the clock and advance take, so 28 * MINUTE is 1,680,000.
constexpr double MINUTE = 60'000;

/// A player who has seen the shop, so that every placement is offered.
class Rewards : public Play {
public:
    // The visit to the shop has to follow the launch, since it is noted on the launched game's
    // user. Without it neither the main screen ad nor the event ad gets its button. The ten frames
    // let the buttons appear before a test looks for them.
    void launchShopper() {
        launch();
        runtime().dispatch([this] { user().clickOnShopTab(); });
        stepFrames(10);
    }

    // These are fetched at each call and not kept, so a test that goes through restartRuntime does
    // not hold on to objects of the run before.
    PopupManager& popups() { return ui().popupManager(); }
    SkarvinAdsManager& ads() { return battle().adsManager(); }
    LocalVideoNetwork& videos() { return singleton<LocalVideoNetwork>(); }

    /// Asks for the ad in the open prompt and sits through the whole video.
    void watchVideo(const std::string& shotName = {}) {
        // An ad prompt has to be open already, since this taps its Yes. A failed ASSERT in here
        // returns from this helper only; the calling test goes on to its own checks.
        tapText("Yes");
        waitFor([this] { return findNode("rewardVideo") != nullptr; }, 2000);
        ASSERT_TRUE(findNode("rewardVideo")) << "the video never started";
        EXPECT_TRUE(game().isPaused());
        // With a name given, two seconds of the video pass before the shot, and the six-second
        // limit below starts only after them.
        if (!shotName.empty()) {
            advance(2000);
            saveShot(shotName);
        }
        waitFor([this] { return findNode("rewardVideo") == nullptr; }, 6000);
        ASSERT_FALSE(findNode("rewardVideo")) << "the video never ended";
        // The reward message comes up in these frames, and callers look for it as soon as this
        // returns.
        stepFrames(2);
    }

    /// Runs frames until `done`, at most `ms`.
    void waitFor(const std::function<bool()>& done, double ms) {
        // The condition is tested before each frame, so one that already holds costs no time.
        // Running out of time is not reported: the caller has to check the condition again, as
        // watchVideo does after both of its waits.
        for (double waited = 0; !done() && waited < ms; waited += Runtime::FRAME_MS)
            stepFrames();
    }

    /// Away for that long, with the window minimised, and back: the clock runs, the game does not.
    void stayAway(double ms) {
        // The clock is moved between leaving and coming back, so that the whole span counts as
        // time away and no frames are run for it.
        goToBackground();
        clock().advance(ms);
        comeBack();
        stepFrames(2);
        // Coming back can open a popup, such as the welcome back, which would be in the way of
        // what the test does next. It is cleared after two frames, and ten more let the ad buttons
        // return.
        runtime().dispatch([this] { popups().clear(); });
        stepFrames(10);
    }

    // The reward messages spell it this way. The no-ad screen says OKAY and the notification
    // toggles say OK, so tests tap those by their own text.
    void tapOkay() { tapText("Okay"); }
};

/// The same, against the real backend on this machine.
class OnlineRewards : public Rewards {
public:
    // Belongs to the fixture and not to the game, so it goes on serving across a restart of the
    // runtime, while each test begins with a new one.
    TestBackend server;

    // connect comes after restartRuntime, here and at each later restart, so that the address is
    // in the settings the next launch reads.
    OnlineRewards() {
        useRealNetwork();
        restartRuntime();
        connect();
    }

    void connect() { appSettings().backend.url = server.url(); }

    /// Launches again as the player would after the phone restarts, with the same settings.
    void relaunch() {
        goToBackground();
        quit();
        restartRuntime();
        connect();
        launch();
    }

    /// Lets the replies in flight arrive, and the game take them.
    void settle() {
        settleRequests();
        stepFrames(3);
    }

    // The code is typed into the node called email. The screen stays open afterwards with the code
    // still in its field, so a caller can send the same code again by tapping Redeem alone.
    void redeem(const std::string& code) {
        runtime().dispatch([this] { popups().showRedeemScreen(); });
        stepFrames(5);
        tapNode("email");
        typeText(code);
        tapText("Redeem");
        settle();
    }
};

}  // namespace

// Four ways lead to the same prompt, and each has to pay. All rows share one launch, so the
// balance grows from row to row and is read anew before each.
TEST_F(Rewards, EachPlacementPaysWhatItPromises) {
    // The placement only labels a failure. The rubies column is used twice: as the number shown in
    // the prompt and as the amount added to the balance.
    struct Case {
        const char* placement;
        std::function<void(Rewards&)> open;
        double rubies;
    };
    const std::vector<Case> cases{
        {"main screen", [](Rewards& play) { play.tapNode("mainScreenAdButton"); }, 1},
        {"options",
         [](Rewards& play) {
             play.tapNode("optionsButton");
             play.advance(500);
             play.tapNode("earn");
         },
         1},
        {"shop panel",
         [](Rewards& play) {
             play.tapNode("tab2");
             play.advance(500);  // the slide
             play.tapNode("earnButton");
         },
         1},
        {"premium screen",
         [](Rewards& play) {
             play.runtime().dispatch([&] { play.popups().showQuickBuy(40); });
             play.stepFrames(5);
             play.saveShot("premium_currency_popup");
             play.tapNode("earnButton");
             play.saveShot("prompt_over_premium_popup");
         },
         1},
    };
    launchShopper();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.placement);
        const double before = user().rubies;
        row.open(*this);
        ASSERT_TRUE(findText("Would you like to watch an Ad to earn rewards?"));
        // The cast matters for the text: std::to_string(1.0) gives 1.000000, while the prompt
        // shows 1.
        EXPECT_TRUE(findText(std::to_string(static_cast<int>(row.rubies))));
        watchVideo();
        EXPECT_FALSE(game().isPaused());
        EXPECT_FALSE(popups().getPopup("buyRubies")) << "the show step closes every popup";
        EXPECT_TRUE(findText("You received 1 Voskite!"));
        EXPECT_EQ(user().rubies, before + row.rubies);
        tapOkay();
        EXPECT_FALSE(popups().hasPopups());
    }
}

TEST_F(Rewards, TheEventAdFollowsALostBossFightAndComesBackAfterTwentyNineMinutes) {
    launchShopper();
    EXPECT_FALSE(findNode("eventAdButton")) << "no boss fight has been lost yet";
    runtime().dispatch([this] {
        // With zone 4 finished, zone 5 can be entered, where a boss waits. Nothing taps it, so the
        // fight is lost by itself and the button appears while waitUntil runs.
        user().highestFinishedZone = 4;
        user().zoneManager().setCurZoneByHeight(5);
    });
    waitUntil([this] { return findNode("eventAdButton") != nullptr; }, 40);
    runtime().dispatch([this] { popups().clear(); });  // the hint about the boss
    stepFrames();

    tapNode("eventAdButton");
    // Read after the button is tapped but before the video, because the payment comes with the end
    // of the video.
    const double before = user().rubies;
    watchVideo("event_ad_video");
    EXPECT_TRUE(findText("You received 2 Voskites!"));
    saveShot("event_ad_paid");
    tapOkay();
    EXPECT_EQ(user().rubies, before + 2);
    // Twice the frames that launchShopper allows for buttons to appear, so a missing button means
    // that the ad is resting and not that the screen is behind.
    stepFrames(20);
    EXPECT_FALSE(findNode("eventAdButton"));

    // Both stays count from the payment: 28 minutes are too few, and one more makes 29. The frames
    // run in between carry the total slightly past the limit.
    stayAway(28 * MINUTE);
    EXPECT_FALSE(findNode("eventAdButton"));
    stayAway(1 * MINUTE);
    EXPECT_TRUE(findNode("eventAdButton"));
}

// Compares two placements under one clock: the main screen ad loses its button for 59 minutes
// after a payment, while the other can be asked for again almost at once.
TEST_F(Rewards, TheMainScreenAdRestsFiftyNineMinutesAndTheOthersNot) {
    launchShopper();
    tapNode("mainScreenAdButton");
    watchVideo();
    tapOkay();
    stepFrames(20);
    EXPECT_FALSE(findNode("mainScreenAdButton"));
    // The cooldown is the time left, so zero or less means ready. It is checked right after the
    // main screen ad has paid, which shows that the two rests are kept apart.
    EXPECT_LE(ads().getPermaAdsCooldown(), 0) << "never paid, so ready";

    runtime().dispatch([this] { ads().promptPermaAds(); });
    watchVideo();
    tapOkay();
    advance(1);
    EXPECT_LE(ads().getPermaAdsCooldown(), 0) << "a millisecond later it is ready again";

    // 58 minutes and then one more make 59, counted from the payment of the main screen ad. The
    // second video in between must not start that rest again.
    stayAway(58 * MINUTE);
    EXPECT_FALSE(findNode("mainScreenAdButton"));
    stayAway(1 * MINUTE);
    EXPECT_TRUE(findNode("mainScreenAdButton"));
}

TEST_F(Rewards, ANewcomerIsOfferedOnlyTheAdsThatDoNotNeedTheShop) {
    launch();
    stepFrames(20);
    EXPECT_FALSE(findNode("mainScreenAdButton"));
    // Signalled directly in place of a lost boss fight, so that the missing button is down to the
    // shop not having been seen and not to a missing fight.
    runtime().dispatch([this] { ads().signalEventAds(); });
    stepFrames(20);
    EXPECT_FALSE(findNode("eventAdButton"));
    // This placement asks its question without the shop visit, so the same newcomer who has no
    // buttons still gets a prompt here.
    runtime().dispatch([this] { ads().promptShopPanelAds(); });
    EXPECT_TRUE(findText("Would you like to watch an Ad to earn rewards?"));
}

TEST_F(Rewards, TheGoldBonusPaysNoVoskitesAndOutlivesARestart) {
    launchShopper();
    const double before = user().rubies;
    tapNode("tab1");
    advance(500);  // the slide
    tapText("Bonus Drell!");
    ASSERT_TRUE(findText("Would you like to watch an ad to gain +100% drell bonus for the next 4 hours?"));
    // The paying prompts show a number for the reward; this one pays in time, so the node for the
    // amount must be absent.
    EXPECT_FALSE(findNode("rewardAmount")) << "the question stands alone";
    saveShot("gold_bonus_prompt");
    watchVideo();
    EXPECT_FALSE(popups().hasPopups()) << "no message for the bonus";
    EXPECT_EQ(user().rubies, before);
    EXPECT_TRUE(user().isAdBonusActive());

    // The bonus has to come back from the save, since the running game is replaced here.
    restart();
    EXPECT_TRUE(user().isAdBonusActive());
    runtime().dispatch([this] { popups().clear(); });
    // Two of the four hours, so the bonus is still running when the second ad is asked for.
    stayAway(2 * 60 * MINUTE);
    EXPECT_TRUE(user().isAdBonusActive());

    // A second ad while the bonus runs starts its four hours again.
    runtime().dispatch([this] { ads().promptGoldBonusAds(); });
    watchVideo();
    // Counted from the second ad this is 3 hours 58 minutes, but almost six hours from the first,
    // so the bonus can be active only if the second ad renewed it. Three more minutes make 4 hours
    // 1 minute, and it is over.
    stayAway(3 * 60 * MINUTE + 58 * MINUTE);
    EXPECT_TRUE(user().isAdBonusActive());
    stayAway(3 * MINUTE);
    EXPECT_FALSE(user().isAdBonusActive());
}

TEST_F(Rewards, AVideoClosedEarlyStillPaysAndTheComboComesBack) {
    launchShopper();
    // No monster is tapped after this, so a combo of 7 at the end is the one set here, carried
    // over the video.
    runtime().dispatch([this] { user().comboer().setClickCombo(7); });
    runtime().dispatch([this] { ads().promptPermaAds(); });
    tapText("Yes");
    waitFor([this] { return findNode("rewardVideo") != nullptr; }, 2000);
    advance(1000);
    // Closes the video after one second instead of waiting for its end as watchVideo does. The
    // message and the combo are then expected within two frames.
    tapNode("closeButton");
    stepFrames(2);
    EXPECT_FALSE(findNode("rewardVideo"));
    EXPECT_TRUE(findText("You received 1 Voskite!"));
    EXPECT_EQ(user().comboer().clickCombo(), 7);
}

TEST_F(Rewards, NoAdAndASilentServiceAreBothReported) {
    launchShopper();
    const double before = user().rubies;

    // The answer stays in force for later requests until a test sets another, as the second half
    // does with Silence.
    videos().answer = LocalVideoNetwork::Answer::Failure;
    runtime().dispatch([this] { ads().promptPermaAds(); });
    tapText("Yes");
    stepFrames(2);
    EXPECT_TRUE(findText("There is no ad available, please try again later.")) << "a refusal shows at once";
    // A refusal replaces the waiting screen, so the loading icon has to go together with the
    // request text.
    EXPECT_FALSE(findNode("loadIcon"));
    saveShot("no_ad");
    tapText("OKAY");
    EXPECT_FALSE(popups().hasPopups());

    videos().answer = LocalVideoNetwork::Answer::Silence;
    runtime().dispatch([this] { ads().promptPermaAds(); });
    tapText("Yes");
    EXPECT_TRUE(findText("Requesting Ad..."));
    EXPECT_TRUE(findNode("loadIcon"));
    saveShot("requesting_ad");
    // 4,900 ms and then 200 ms make 5,100, which puts one look on each side of the five-second
    // limit.
    advance(4900);
    EXPECT_TRUE(findText("Requesting Ad..."));
    advance(200);
    EXPECT_TRUE(findText("There is no ad available, please try again later.")) << "silence ends after five seconds";
    tapText("OKAY");

    // Checked once for both attempts: neither may pay, and neither may leave the game paused
    // behind a video that never came.
    EXPECT_EQ(user().rubies, before);
    EXPECT_FALSE(game().isPaused());
}

TEST_F(Rewards, AClosedPromptPlaysNothingAndTheNextOnePlaysTheVideoAtOnce) {
    launchShopper();
    // Three seconds of loading leave time to close the prompt while its video is still on the way.
    videos().loadingMs = 3000;
    runtime().dispatch([this] { ads().promptPermaAds(); });
    tapText("Yes");
    stepFrames(5);
    tapNode("closeButton");
    // Longer than the 3,000 ms of loading, so the video becomes ready in this span with no prompt
    // to play it for.
    advance(4000);
    EXPECT_FALSE(findNode("rewardVideo")) << "the video came after its prompt had closed";
    EXPECT_FALSE(game().isPaused());

    runtime().dispatch([this] { ads().promptPermaAds(); });
    tapText("Yes");
    // Two frames are far less than the loading time, so the video on screen can only be the one
    // loaded for the closed prompt.
    stepFrames(2);
    EXPECT_TRUE(findNode("rewardVideo")) << "the held video was ready";
}

TEST_F(OnlineRewards, ACodeIsRedeemedOnceAndAServerThatIsDownIsReported) {
    // A code is seven letters, then an amount and a letter for the kind. 50R pays 50 rubies, which
    // the screen calls Voskites, and 7g pays 7 gold.
    server.backend().addCode("ABCDEFG50R");
    server.backend().addCode("HIJKLMN7g");
    launch();
    const double rubies = user().rubies;

    redeem("ABCDEFG50R");
    EXPECT_TRUE(findText("You received 50 Voskites!"));
    saveShot("redeemed");
    // The reward message lies over the redeem screen. Closing it brings back the status text and
    // the Redeem button for the next tap.
    tapOkay();
    EXPECT_TRUE(findText("Success!"));
    EXPECT_EQ(user().rubies, rubies + 50);
    tapText("Redeem");
    settle();
    EXPECT_TRUE(findText("Ticket already redeemed")) << "the record knows the code";

    // With the player's own list emptied, the same code goes out to the backend again, which has
    // to refuse it by itself. The balance must stay at the 50 already paid.
    runtime().dispatch([this] {
        user().ticketsUsed.reset();  // as an ascension leaves it
        popups().clear();
    });
    redeem("ABCDEFG50R");
    EXPECT_TRUE(findText("Error: Invalid Code")) << "the backend knows it too";
    EXPECT_EQ(user().rubies, rubies + 50);
    runtime().dispatch([this] { popups().clear(); });

    // From here until startServing the second code meets no server. It has not been used, so it
    // must still be worth its 7 gold afterwards.
    server.stopServing();
    redeem("HIJKLMN7g");
    EXPECT_TRUE(findText("Server timed out, try again later"));
    saveShot("redeem_server_down");
    tapOkay();
    EXPECT_TRUE(popups().getPopup("redeemScreen")) << "the player may try again";
    server.startServing();
    // The code is still in the field, so the tap alone sends it again.
    tapText("Redeem");
    settle();
    EXPECT_TRUE(findText("You received 7 Gold!"));
    // The list was emptied above, and neither the refused code nor the attempt without a server
    // was added, so one entry stands, closed by its comma. Had the failed attempt been noted, this
    // retry would have been turned away.
    EXPECT_EQ(user().ticketsUsed, "HIJKLMN7g,");
}

TEST_F(OnlineRewards, WithTheLocalSaveDeletedTheCloudCopyComesBack) {
    // Created before the launch, so that the search at the end covers the whole run, both sign-ins
    // included.
    LogCapture log;
    launch();
    settle();  // signed in; there is no copy yet to compare with
    // Gold gives the record something to be recognised by, since a new one would not have it.
    tapMonsterUntil([&] { return user().gold.gteN(30); });
    goToBackground();  // which saves, and the first save of a run goes up to the cloud as well
    settle();
    // Read after the save has gone up and before quit, so it is the count that the cloud copy
    // should carry.
    const double activity = user().activityCount;
    quit();

    // LocalPlayer.json holds the player's identity, by which the copy is found again. With that
    // file gone too, the next launch would belong to somebody else.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir().path()))
        if (entry.path().filename() != "LocalPlayer.json") std::filesystem::remove_all(entry.path());
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(dataDir().path()), {}), 1) << "no save is left";
    restartRuntime();
    connect();
    launch();  // a new record, until the copy arrives
    settle();
    EXPECT_EQ(user().activityCount, activity) << "the cloud copy was adopted";
    EXPECT_TRUE(user().gold.gteN(30));
    advance(1000);
    saveShot("cloud_copy_back");

    // A missing identity turns into an empty id here, and the ASSERT stops the test on it. An
    // empty text is contained in any log, so a search for it would tell nothing; the password hash
    // is guarded in the same way.
    const std::string playerId = LocalPlayer::instance().identity().value_or(GamesPlayer{}).id;
    ASSERT_FALSE(playerId.empty());
    EXPECT_FALSE(log.contains(playerId)) << "the id is all it takes to fetch the copy";
    ASSERT_FALSE(user().passwordHash.empty());
    EXPECT_FALSE(log.contains(user().passwordHash));
}

TEST_F(Rewards, AReplacedVideoThatBecomesReadyLaterStartsNothing) {
    launchShopper();
    // Each video takes 3,000 ms. The first is asked for at 0 and dropped, the second at about
    // 1,000, so they become ready near 3,000 and 4,000.
    videos().loadingMs = 3000;
    runtime().dispatch([this] { ads().promptPermaAds(); });
    tapText("Yes");
    tapNode("closeButton");
    advance(1000);
    runtime().dispatch([this] { ads().promptPermaAds(); });
    tapText("Yes");  // the first video is still loading, so a new one is asked for
    // Now at about 3,100: the first video is ready and the second is not, so the new prompt must
    // still be waiting.
    advance(2100);
    EXPECT_FALSE(game().isPaused()) << "the first video came, for a prompt that has gone";
    EXPECT_TRUE(findText("Requesting Ad..."));
    // Now at about 4,100, just past the moment when the second video is ready.
    advance(1000);
    EXPECT_TRUE(findNode("rewardVideo"));
    waitFor([this] { return findNode("rewardVideo") == nullptr; }, 6000);
    stepFrames(2);
    EXPECT_TRUE(findText("You received 1 Voskite!")) << "once";
    // A single Okay has to leave no popup behind. A second payment would show as another message.
    tapOkay();
    EXPECT_FALSE(popups().hasPopups());
}

TEST_F(Rewards, AVideoThatIsSlowToLoadIsWaitedForWithoutEnd) {
    launchShopper();
    // Longer than the five seconds after which a silent service is given up. Here the service has
    // answered that there is an ad, so that limit must not end the wait.
    videos().loadingMs = 9000;
    runtime().dispatch([this] { ads().promptPermaAds(); });
    tapText("Yes");
    advance(5100);
    EXPECT_TRUE(findText("Ads available, loading..."));
    // 5,100 and 4,000 make 9,100 ms, just past the loading time.
    advance(4000);
    EXPECT_TRUE(findNode("rewardVideo"));
}

TEST_F(Rewards, TheStandInAdOffersItsClaimOnlyAfterFiveSecondsAndIgnoresTheBackKey) {
    launch();
    int claims = 0;
    // The callback runs only when Claim is tapped, so the counter it refers to has to live until
    // the end of the test.
    runtime().dispatch([&] { popups().showFakeAds(3, [&] { ++claims; }); });
    stepFrames();
    EXPECT_TRUE(findText("5"));
    pressKey(Key::BACK);
    advance(4000);
    EXPECT_FALSE(findText("Claim"));
    EXPECT_TRUE(popups().getPopup("adsHolder"));
    // 4,000 and 1,100 ms make 5,100, so the countdown from 5 has run out and Claim is offered.
    advance(1100);
    saveShot("fake_ads_claim");
    tapText("Claim");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(popups().hasPopups());
}

TEST_F(Rewards, ACodeIsReadFromWhatWasSentAndEveryReplyIsPaidOnce) {
    // The status is the text on the redeem screen; rubies and gold are what the reply should add
    // to the balances, 0 where nothing is paid.
    struct Case {
        const char* code;
        const char* status;
        double rubies;
        double gold;
    };
    launch();
    // The last letter gives the kind, and the amount is the digits directly after the seventh
    // letter. So 12xyR pays 12, xy12R has no digits in that place and succeeds with 0, and Q is no
    // known kind, whatever amount stands before it.
    for (const Case& row : std::initializer_list<Case>{{"ABCDEFG", "Reward type not found", 0, 0},
                                                       {"ABCDEFGr", "Success!", 0, 0},
                                                       {"ABCDEFG12xyR", "Success!", 12, 0},
                                                       {"ABCDEFGxy12R", "Success!", 0, 0},
                                                       {"ABCDEFG5Q", "Reward type not found", 0, 0},
                                                       {"ABCDEFG40g", "Success!", 0, 40}}) {
        SCOPED_TRACE(row.code);
        const double rubies = user().rubies;
        const BigNumber gold = user().gold;
        // The list of requests grows over the rows, so its size now is the index of the request
        // this row will send. reply needs that index to answer this request and not an earlier
        // one.
        const std::size_t sent = http().requests.size();
        runtime().dispatch([this] { popups().showRedeemScreen(); });
        stepFrames();
        tapNode("email");
        typeText(row.code);
        tapText("Redeem");
        tapText("Redeem");  // a second tap while the first is out sends nothing
        ASSERT_EQ(http().requests.size(), sent + 1);
        EXPECT_EQ(http().requests.back().fields.at("r"), row.code);
        typeText("changed");  // what the field holds later makes no difference
        http().reply(sent, R"({"success":"success"})");
        stepFrames(2);
        EXPECT_TRUE(findText(row.status));
        EXPECT_EQ(user().rubies, rubies + row.rubies);
        // Compared as text because gold is a BigNumber. Adding 0 leaves it unchanged, which covers
        // the rows that pay no gold.
        EXPECT_EQ(user().gold.toString(), gold.add(row.gold).toString());
        // A code counts as used once the backend has accepted it, even when it paid nothing or its
        // kind was not found.
        EXPECT_TRUE(user().ticketsUsed->ends_with(std::string(row.code) + ","));
        runtime().dispatch([this] { popups().clear(); });
    }
}

TEST_F(Rewards, ThePremiumPopupShowsTheBalanceAsItChanges) {
    launch();
    runtime().dispatch([this] { user().rubies = 12; });
    runtime().dispatch([this] { popups().showQuickBuy(40); });
    stepFrames(5);
    ASSERT_TRUE(findText("12"));
    runtime().dispatch([this] { user().addRubies(3000); });  // a quest, say, pays meanwhile
    // The shown balance needs a moment to follow the user's, so it is read after 1,100 ms and not
    // on the next frame.
    advance(1100);
    saveShot("premium_popup_after_the_balance_changed");
    EXPECT_TRUE(findText("3,012"));
    // findText matches a whole text and not a part of it; otherwise the 12 inside 3,012 would be
    // found here.
    EXPECT_FALSE(findText("12"));
}

TEST_F(Rewards, WhileACodeIsOutTheScreenSaysNothingOfTheLastOne) {
    launch();
    runtime().dispatch([this] {
        // With the code already on the list, the first tap is refused on the spot and sends no
        // request, so the next code's request is the first.
        user().ticketsUsed = "ABCDEFG5R,";
        popups().showRedeemScreen();
    });
    stepFrames();
    tapNode("email");
    typeText("ABCDEFG5R");
    tapText("Redeem");
    ASSERT_TRUE(findText("Ticket already redeemed"));
    EXPECT_TRUE(http().requests.empty());

    tapNode("email");
    typeText("0R");  // another code: ABCDEFG5R0R
    tapText("Redeem");
    ASSERT_EQ(http().requests.size(), 1u);
    advance(500);
    saveShot("redeem_code_out");
    EXPECT_FALSE(findText("Ticket already redeemed"));
    // The field itself is kept, because an empty status offers no words to search for. The same
    // pointer serves again after the refusal below.
    const auto status = std::dynamic_pointer_cast<TextField>(findNode("errorText"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), "");

    // A reply that does not say success refuses the code and leaves it off the used list, which is
    // why the same code may be sent once more.
    http().reply(0, R"({"success":"nope"})");
    stepFrames(2);
    EXPECT_TRUE(findText("Error: Invalid Code"));
    tapText("Redeem");  // the same code, to the backend again
    EXPECT_EQ(status->text(), "") << "the refusal belongs to the request before";
}

TEST_F(Rewards, AnEmptyCodeIsAskedForAndNeverSent) {
    launch();
    runtime().dispatch([this] {
        user().ticketsUsed = "ABCDEFG5R,";  // ends with a comma, as every used list does
        popups().showRedeemScreen();
    });
    stepFrames();
    // Splitting the used list at its commas leaves an empty piece at the end, and an empty code
    // would match it. So the answer must be the request for a code and not that the ticket has
    // been redeemed.
    for (const char* typed : {"", "   ", "\t "}) {
        // PrintToString quotes the text and writes a tab as an escape, so that the blank inputs
        // can be told apart in a failure.
        SCOPED_TRACE(testing::PrintToString(typed));
        tapNode("email");
        typeText(typed);
        tapText("Redeem");
        EXPECT_TRUE(findText("Please enter a code."));
        EXPECT_FALSE(findText("Ticket already redeemed"));
        EXPECT_TRUE(http().requests.empty());
    }
    saveShot("redeem_empty_code");
    tapNode("email");
    // Typing adds to what the field holds, so this code follows the blanks of the rounds before
    // and still has to be sent.
    typeText("ABCDEFG7R");
    tapText("Redeem");
    EXPECT_EQ(http().requests.size(), 1u) << "a code is sent as before";
    EXPECT_FALSE(findText("Please enter a code."));
}

TEST_F(Rewards, AReplyThatComesAfterThePopupClosedIsStillPaidAndSaved) {
    launch();
    runtime().dispatch([this] { popups().showRedeemScreen(); });
    stepFrames();
    tapNode("email");
    // 400 nines go beyond the largest double, about 1.8e308, so no amount can be read from them.
    // The S stands for hero souls, which the screen calls Tessarins.
    typeText("ABCDEFG" + std::string(400, '9') + "S");
    tapText("Redeem");
    // The request is already out, so closing the screen must not cancel the payment or the note
    // that the code was used.
    tapNode("closeButton");
    EXPECT_FALSE(popups().hasPopups());
    http().reply(0, R"({"success":"success"})");
    stepFrames(2);
    EXPECT_TRUE(findText("You received 0 Tessarins!")) << "an amount too large to be a number counts as 0";
    EXPECT_TRUE(user().heroSouls.eqN(0));
    tapOkay();
    // There is no goToBackground before this quit, which would save by itself. The used code
    // therefore has to reach the save without it.
    quit();
    restartRuntime();
    launch();
    EXPECT_TRUE(user().ticketsUsed->starts_with("ABCDEFG999")) << "the code was saved as used";
}

TEST_F(Rewards, ANotificationSwitchedOffIsNotSent) {
    LogCapture log;
    launch();
    runtime().dispatch([this] { popups().showNotificationTogglePopup(); });
    stepFrames();
    EXPECT_FALSE(findText("Boss Failure Notifications")) << "only for a player who has ascended twice";
    tapText("Drell Notifications");
    EXPECT_FALSE(user().persistentVars->goldNotificationsEnabled);
    saveShot("notification_toggles");
    tapText("OK");
    EXPECT_FALSE(popups().hasPopups());

    goToBackground();
    // 7,300 seconds, a little over two hours. OnPhones sees this same notification after an
    // absence of similar length with the switch left on.
    jump(7'300'000);
    comeBack();
    EXPECT_FALSE(log.contains("Get Your Drell!"));
}

TEST_F(Rewards, AQuestRewardThatCannotBeReadIsSkippedAndAnAmountBelowNothingPaysNothing) {
    LogCapture log;
    // The first reward is no JSON at all. The second can be read, but holds a negative amount, a
    // text that is no number and a kind that is not known.
    appSettings().gamesServices.quests = {{"a", "Broken", "Unreadable.", "no reward here", ""},
                                          {"b", "Odd", "Odd amounts.", R"({"rubies":-5,"gold":"lots","keys":3})", ""}};
    launch();
    stepFrames(5);
    EXPECT_TRUE(findText("Quest Broken completed!\n\nUnreadable."));
    EXPECT_TRUE(log.contains("unreadable reward"));
    tapOkay();
    // The quest messages come first, one for each Okay, and the rewards follow. An amount of -5 is
    // shown and paid as 0, and so is the text lots.
    EXPECT_TRUE(findText("Quest Odd completed!\n\nOdd amounts."));
    tapOkay();
    EXPECT_TRUE(findText("You received 0 Voskites!"));
    tapOkay();
    EXPECT_TRUE(findText("You received 0 Gold!"));
    tapOkay();
    EXPECT_FALSE(popups().hasPopups()) << "a kind that is not known pays nothing";
    EXPECT_EQ(user().rubies, 0);
    // A quest whose reward could not be read still counts as claimed.
    EXPECT_EQ(LocalPlayer::instance().valueOf(LocalPlayer::Table::ClaimedMilestones, "a"), 1);
}

TEST_F(Rewards, TheRatePromptWaitsFiveDaysAfterNoAndThreeAfterLater) {
    launch();
    // Triggers the prompt with a delay of 1.5 seconds, looks at 1,400 ms, when it must not show
    // yet, and returns whether it shows at 1,600 ms. Callers use it both for prompts that should
    // come and for ones that should not.
    const auto ask = [this] {
        runtime().dispatch([] { SkarvinRater::instance().triggerDelayedPromptEvent(1.5); });
        advance(1400);
        EXPECT_FALSE(findText("Are you enjoying Ostrevan?")) << "not before a second and a half";
        advance(200);
        return findText("Are you enjoying Ostrevan?") != nullptr;
    };
    ASSERT_TRUE(ask());
    tapNode("closeButton");  // the same as No
    EXPECT_TRUE(findText("We'll keep working to improve the game for your enjoyment. Thank you."));
    tapOkay();
    // Five days are 7,200 minutes. This stay ends after 7,199, and the two minutes below bring it
    // to 7,201. The refused ask in between must not start the wait again.
    stayAway(5 * 1440 * MINUTE - MINUTE);
    EXPECT_FALSE(ask());
    stayAway(2 * MINUTE);
    ASSERT_TRUE(ask());

    tapText("Yes");
    EXPECT_TRUE(findText("If you are enjoying the game, please take a moment to rate it. Thank you for your support!"));
    saveShot("rating_dialog");
    tapText("Remind me later");
    // Three days and one minute, so Remind me later must end sooner than the five days after a No.
    stayAway(3 * 1440 * MINUTE + MINUTE);
    ASSERT_TRUE(ask());
    tapText("Yes");
    tapText("Rate");
    stayAway(100 * 1440 * MINUTE);
    EXPECT_FALSE(ask()) << "never again";
}

namespace {

/// Every key, token and id of the outside services, each one that could not turn up by chance.
const std::vector<std::string> SECRETS{"tapjoy-android-6f1d", "tapjoy-ios-93ab",   "FLIFXJOMUUCDI2U1E",
                                       "FLURRYIOS4M8Z",       "FLURRYSAMSUNG2K9W", "gamekey-51c0",
                                       "secretkey-e7a4",      "bosstok8an1",       "bosstok8io2",
                                       "herotok3an1",         "herotok3io2",       "client-7d3e.apps"};

/// Two phones, each with the whole set of service settings.
class OnPhones : public Rewards, public testing::WithParamInterface<Device> {
public:
    OnPhones() {
        // The device is chosen before the restart so that the new runtime starts as that phone,
        // and the settings follow so that the launch finds them.
        setDevice(GetParam());
        restartRuntime();
        configure();
    }

    // Takes SECRETS by position, so an entry added anywhere but at its end shifts the indices used
    // here. In the pairs the Android value comes first and the iOS value second. It has to run
    // again after each restartRuntime.
    static void configure() {
        Settings& settings = appSettings();
        settings.ads.tapjoyKey = {SECRETS[0], SECRETS[1]};
        settings.analytics.flurryKey = {SECRETS[2], SECRETS[3]};
        settings.analytics.flurrySamsungKey = SECRETS[4];
        settings.analytics.gameKey = SECRETS[5];
        settings.analytics.secretKey = SECRETS[6];
        settings.analytics.firstBossToken = {SECRETS[7], SECRETS[8]};
        settings.analytics.firstHeroToken = {SECRETS[9], SECRETS[10]};
        settings.gamesServices.clientId = SECRETS[11];
        settings.gamesServices.highestZoneLeaderboard = "BOARD_ZONE";
        settings.gamesServices.achievements = {{"highestFinishedZone", "ACH_ZONE"},
                                               {"totalClicks", "ACH_CLICKS"},
                                               {"totalGold", "ACH_TOTAL_GOLD"},
                                               {"gold", "ACH_GOLD"},
                                               {"totalKills", "ACH_KILLS"}};
        // The first reward has words after its closing brace and must still be read, with 2.5e3 as
        // 2,500 gold. The third names an event and so is held back. The other two together pay 5 +
        // 2 = 7 rubies.
        settings.gamesServices.quests = {
            {"q1", "Into the Vale", "Finish a zone.", R"({"rubies":5,"gold":"2.5e3"} and then some)", ""},
            {"q2", "Soul Seeker", "Gather a soul.", R"({"rubies":2,"souls":3})", ""},
            {"q3", "Later On", "Not yet.", R"({"rubies":100})", "EVENT_LATER"}};
    }

    // Going to the background first saves the game, so that the next launch finds what this run
    // changed.
    void relaunch() {
        goToBackground();
        quit();
        restartRuntime();
        configure();
        launch();
    }

    /// The analytics stand-ins' file, one entry a line.
    std::vector<Json> journal() const {
        std::vector<Json> entries;
        // A file that does not exist yet reads as empty text and gives no entries. It is read anew
        // at each call, so the result covers what has been written so far.
        std::istringstream lines(readFile(dataDir().path() + "/analytics.jsonl").value_or(""));
        for (std::string line; std::getline(lines, line);)
            entries.push_back(parseJson(line));
        return entries;
    }

    // Entries are searched in file order, so this is the earliest match, or nothing. The entry is
    // returned as a copy, because the list it comes from is gone once this returns.
    std::optional<Json> firstEntry(std::string_view service, std::string_view event) const {
        for (const Json& entry : journal())
            if (entry.at("service") == service && entry.at("event") == event) return entry;
        return std::nullopt;
    }

    bool isIos() const { return GetParam() == Device::IOS; }
};

}  // namespace

// One long play whose parts build on each other: quests, two zones, a hero, mercenaries out while
// the player is away. The search for secrets comes last, when all of that has been written to the
// log and the analytics file.
TEST_P(OnPhones, ServicesHearOfThePlayAndNoSecretIsWrittenDown) {
    LogCapture log;
    // On iOS the game signs in at start only if an earlier run left the flag set, so a first
    // launch sets it and the second is the one under test.
    if (isIos()) {
        launch();
        runtime().dispatch([this] { user().syncedGameServices = true; });  // as the options menu's sign-in leaves it
        relaunch();
        runtime().dispatch([this] { popups().clear(); });  // the welcome back
    } else {
        launch();
    }
    stepFrames(10);

    if (!isIos()) {
        // Two quests were complete before the game started; the third waits for its event.
        EXPECT_TRUE(findText("Quest Into the Vale completed!\n\nFinish a zone."));
        saveShot("quest_completed");
        tapOkay();
        EXPECT_TRUE(findText("Quest Soul Seeker completed!\n\nGather a soul."));
        runtime().dispatch([this] { popups().clear(); });  // closed without its Okay, and still the chain goes on
        stepFrames(2);
        EXPECT_TRUE(findText("You received 7 Voskites!")) << "two quests that pay in Voskites pay both";
        EXPECT_EQ(user().rubies, 7);
        tapOkay();
        stepFrames(2);
        EXPECT_TRUE(findText("You received 2,500 Gold!"));
        tapOkay();
        stepFrames(2);
        EXPECT_TRUE(findText("You received 3 Tessarins!"));
        tapOkay();
        stepFrames(2);
        EXPECT_FALSE(popups().hasPopups());
        EXPECT_EQ(LocalPlayer::instance().valueOf(LocalPlayer::Table::ClaimedMilestones, "q1"), 1);
    }

    tapMonsterUntil([&] { return user().highestFinishedZonePersist >= 1; });
    runtime().dispatch([this] { user().zoneManager().setCurZoneByHeight(2); });  // as a tap on the zone strip
    tapMonsterUntil([&] { return user().highestFinishedZonePersist >= 2; });
    // Progress reaches the game services some time after it is made, so this waits for one value
    // known to become positive before the exact ones are compared.
    waitUntil(
        [&] {
            using enum LocalPlayer::Table;
            return isIos() ? LocalPlayer::instance().valueOf(Percentages, "reach_zone") > 0
                           : LocalPlayer::instance().valueOf(Steps, "ACH_CLICKS") > 0;
        },
        200);
    using enum LocalPlayer::Table;
    if (isIos()) {
        EXPECT_EQ(LocalPlayer::instance().valueOf(Percentages, "reach_zone"), user().highestFinishedZonePersist);
        // A rate of 25 clicks a second stands for the full 100 percent.
        EXPECT_EQ(LocalPlayer::instance().valueOf(Percentages, "tap_rate"), user().mostClicksPerSecond / 25 * 100);
        EXPECT_EQ(LocalPlayer::instance().valueOf(Percentages, "first_ascension"), 0);
    } else {
        // One step for a start and a second one from 1,000 clicks. How many clicks the two zones
        // took is not fixed, so the expected value follows the user's own count.
        EXPECT_EQ(LocalPlayer::instance().valueOf(Steps, "ACH_CLICKS"), user().totalClicks >= 1000 ? 2 : 1);
        EXPECT_EQ(LocalPlayer::instance().valueOf(Steps, "ACH_ZONE"), 0);
        EXPECT_EQ(LocalPlayer::instance().valueOf(Scores, "BOARD_ZONE"), user().highestFinishedZonePersist);
        runtime().dispatch([] { GameServicesManager::instance().displayAchievements(); });
        stepFrames();
        EXPECT_TRUE(findText("Ach clicks")) << "the achievement steps, as a plain list";
        saveShot("achievement_steps");
        pressKey(Key::BACK);
        EXPECT_FALSE(findText("Ach clicks"));
    }

    tapNode("tab0");
    advance(500);  // the slide
    tapText("HIRE");
    const auto brannoc = std::dynamic_pointer_cast<Sprite>(findNode("hero1"));
    ASSERT_TRUE(brannoc);
    tap(brannoc->find<Node>("actionButton"));  // the second level, which the onboarding counts
    stepFrames();
    const std::optional<Json> hired = firstEntry("events", "hire_a_hero");
    const std::optional<Json> levelled = firstEntry("events", "level_a_hero");
    ASSERT_TRUE(hired && levelled);
    // The first purchase is reported twice, as a hire and as a level-up, so both entries must name
    // the same gold.
    EXPECT_EQ(hired->at("params").at("goldUsed"), levelled->at("params").at("goldUsed"));
    // firstEntry finds the entry of the first purchase, which still says level 1, although the
    // second tap has taken the hero to level 2 by now.
    EXPECT_EQ(levelled->at("params").at("currentLevel"), 1);
    EXPECT_EQ(user().heroCollection->getHero(1).level, 2);
    EXPECT_EQ(levelled->at("params").at("uid"), user().getUniqueId());
    EXPECT_TRUE(firstEntry("events", "step_040_buy_brannoc"));
    // Counted over the whole file, because firstEntry could not show that the second purchase
    // added another one.
    int attributions = 0;
    for (const Json& entry : journal())
        attributions += entry.at("service") == "attribution" ? 1 : 0;
    EXPECT_EQ(attributions, 1) << "the first hero bought, under a digest of its token";

    const std::optional<Json> started = firstEntry("session", "start");
    EXPECT_TRUE(started);
    const std::optional<Json> firstZone = firstEntry("events", "highest_zone");
    ASSERT_TRUE(firstZone);
    EXPECT_EQ(firstZone->at("params"), (Json{{"zone", 1}}));
    const std::optional<Json> step = firstEntry("events", "step_020_finished_first_zone");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->at("params").at("highest_zone"), 1);
    EXPECT_EQ(step->at("params").at("currentZone"), 1);
    const std::optional<Json> design = firstEntry("design", "highestZoneReached_2");
    ASSERT_TRUE(design);
    EXPECT_EQ(design->at("params").at("area"), "0");
    EXPECT_GT(design->at("params").at("value").get<double>(), 0);

    // Away with two mercenaries out: one comes back after five minutes, the other dies after ninety seconds.
    runtime().dispatch([this] {
        Mercenaries& roster = *user().mercenaries;
        const auto survivor = roster.addRandomMercenary();
        // In seconds, and far longer than the quest of 300, so this one comes back.
        survivor->timeToDie = 1e6;
        survivor->startQuest(RewardType::Gold, 0, 1, 300, 1);
        const auto doomed = roster.addRandomMercenary();
        // Ninety seconds against a quest of 600, so the death comes first.
        doomed->timeToDie = 90;
        doomed->startQuest(RewardType::Gold, 0, 1, 600, 1);
    });
    advance(30'000);  // the deaths count from the start of the quest
    goToBackground();
    // On iOS the notification carries its body in the place of the title as well, so the expected
    // log line depends on the device.
    const auto shown = [&](const std::string& title, const std::string& body) {
        return log.contains("Notification: " + (isIos() ? body : title) + " - " + body);
    };
    // The 30 seconds played and 59 away make 89, one short of the death at 90. Two more make 91,
    // and the 210 after that make 301, past the end of the 300-second quest.
    jump(59'000);
    EXPECT_FALSE(shown("Mercenary Died!", "A mercenary died on their quest!"));
    jump(2'000);
    EXPECT_TRUE(shown("Mercenary Died!", "A mercenary died on their quest!"));
    jump(210'000);
    EXPECT_TRUE(shown("Quest Completed!", "A mercenary completed their quest!"));
    jump(7'200'000);
    EXPECT_TRUE(shown("Get Your Drell!", "Your adventurers have farmed a lot for you, come and get it!"));
    comeBack();
    stepFrames();

    const std::string journalText = readFile(dataDir().path() + "/analytics.jsonl").value_or("");
    const std::string playerId = LocalPlayer::instance().identity().value_or(GamesPlayer{}).id;
    // At least 32 characters, so the id is neither empty nor likely to turn up in the log by
    // chance.
    ASSERT_GE(playerId.size(), 32u);
    // A copy, because SECRETS is constant and the player's id and password hash are known only
    // now.
    std::vector<std::string> secrets = SECRETS;
    secrets.push_back(playerId);
    ASSERT_FALSE(user().passwordHash.empty());
    secrets.push_back(user().passwordHash);
    for (const std::string& secret : secrets) {
        EXPECT_FALSE(log.contains(secret)) << secret << " is in the log";
        EXPECT_EQ(journalText.find(secret), std::string::npos) << secret << " is in the analytics file";
    }
}

// The last argument names the two runs Android and iOS instead of 0 and 1. A device added to the
// values would also be called Android until the function knows it.
INSTANTIATE_TEST_SUITE_P(, OnPhones, testing::Values(Device::Android, Device::IOS),
                         [](const auto& device) { return device.param == Device::IOS ? "iOS" : "Android"; });

TEST_F(Rewards, OnAnIPhoneTheOptionsInviteFriendsAndConnectGameCenter) {
    setDevice(Device::IOS);
    // The restart makes the runtime start as an iPhone. The invitation link is set after it and
    // before the launch.
    restartRuntime();
    appSettings().social.inviteLink = "https://invite.example/ostrevan";
    launch();
    tapNode("optionsButton");
    advance(500);
    tapNode("facebookButton");
    EXPECT_TRUE(findText("https://invite.example/ostrevan")) << "the invitation arrived";
    saveShot("invite_friends");
    pressKey(Key::BACK);

    // Checks the starting point, since the flag set by the tap would prove nothing if it were
    // already on.
    EXPECT_FALSE(user().syncedGameServices);
    tapNode("gameServicesButton");
    stepFrames(3);
    EXPECT_TRUE(user().syncedGameServices) << "so that later launches sign in at start";
    EXPECT_TRUE(GameCenterManager::instance().isSignedIn());
}

}  // namespace ostrevan
