#include "app/SkarvinMain.h"
#include "core/config/Settings.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Translate.h"
#include "framework/console/Console.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "layout/LayoutPlay.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "platform/native/GamesService.h"
#include "platform/native/Native.h"
#include "platform/native/local/LocalGamesService.h"
#include "platform/native/local/LocalVideoNetwork.h"
#include "platform/runtime/Runtime.h"
#include "services/games/GameServicesManager.h"
#include "services/social/FacebookManager.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/PatchNotes.h"

namespace ostrevan {
namespace {

class ScreensLayout : public LayoutPlay {
protected:
    void SetUp() override { launchInLanguage(); }

    std::vector<Moment> generalScreens() {
        const std::string longText = _("You ran out of time for the boss fight! Tap on the previous zone icon to go "
                                       "back and farm drell. Level up your adventurers to get more damage before "
                                       "trying the boss fight again.");
        return {
            {"options", [&] { popups().showOptions(); }},
            {"stats", [&] { popups().showStats(); }},
            {"achievements", [&] { hud().showAchievements(); }},
            {"symbols", [&] { hud().showSymbolHelp(); }},
            {"language", [&] { popups().showLanguageScreen(); }},
            {"news_patch", [&] { popups().showNewsScreen("", PatchNotes::getPatchNotes()); }},
            {"news_transcendence",
             [&] { popups().showNewsScreen(_("About Transcendence"), PatchNotes::getTranscendenceNotes()); }},
            {"import", [&] { popups().open("import", std::make_shared<ImportScreen>(user(), ui())); }},
            {"message", [this, longText] { popups().showMessage(longText); }},
            {"confirmation", [this, longText] { popups().showConfirmation(longText); }},
            {"triple_option",
             [this, longText] {
                 popups().showTripleOption(
                     longText, [] {}, _("Remind me later"), [] {});
             }},
            {"spend_ruby", [&] { popups().showSpendRuby(250, _("Get 3 Equipments")); }},
            {"welcome_back", [this, longText] { popups().showWelcomeScreen(longText); }},
            {"ads_prompt", [&] { popups().showAdsPrompt({.reward = 15, .show = [] {}, .zoneId = "layout"}); }},
            {"fake_ads", [&] { popups().showFakeAds(15, [] {}); }},
            {"buy_rubies", [&] { popups().showBuyRubies(); }},
            {"redeem", [&] { popups().showRedeemScreen(); }},
            {"notification_toggle", [&] { popups().showNotificationTogglePopup(); }},
            {"boss_fail_hint", [&] { popups().showBossFailHint(); }},
            {"ascension_hint", [&] { popups().showAscensionHint(); }},
            {"gilded_hero_help", [&] { popups().showGildedHeroHelp(); }},
            {"level_100_hint", [&] { popups().showLevel100Hint(); }},
            {"primal_boss_hint", [&] { popups().showPrimalBossHint(); }},
            {"advanced_help", [&] { popups().showAdvancedHelp(); }},
            {"invite_friends",
             [&] {
                 const Settings::Social& social = appSettings().social;
                 FacebookManager::instance().openAppInvite(social.inviteLink, social.invitePicture);
             }},
            {"games_services_scores",
             [&] {
                 gamesService().submitScore(GameServicesManager::highestZoneBoard(), 2875);
                 gamesService().displayLeaderboard("");
             }},
            {"games_services_achievements",
             [&] {
                 for (const char* family : {"highestFinishedZone", "totalClicks", "totalGold", "gold", "totalKills"})
                     gamesService().setAchievementSteps(family, 12);
                 gamesService().displayAchievements();
             }},
            {"games_services_no_quests", [&] { gamesService().displayQuests(); }},
            {"games_services_quests",
             [&] {
                 // As an installation's settings name them: the game has no words of its own for them.
                 auto& local = dynamic_cast<LocalGamesService&>(gamesService());
                 local.quests = {{.id = "q1", .name = "First steps", .description = "Beat a boss"},
                                 {.id = "q2", .name = "Long road", .description = "Clear a zone", .event = "zone"}};
                 local.displayQuests();
                 local.quests.clear();
             }},
        };
    }

    /// The games service's stand-in, signed in: a phone shows its lists, and the desktop has the same stand-in.
    GamesService& gamesService() {
        GamesService& service = native<GamesService>();
        if (!service.isSignedIn()) {
            service.signIn();
            advance(100);
        }
        return service;
    }

    std::vector<Moment> progressScreens() {
        const std::string gilded = _("Congratulations for getting your all-time highest zone - %s! You receive one "
                                     "random Transcendent Adventurer!",
                                     120);
        return {
            {"hero_info_first", [&] { popups().showHeroInfo(1); }},
            {"hero_info_later", [&] { popups().showHeroInfo(12); }},
            {"ascension", [&] { popups().showAscensionScreen(); }},
            {"transcension", [&] { popups().showTranscensionScreen(); }},
            {"gilds", [&] { hud().showGildScreen(); }},
            {"unpack_exalted",
             [this, gilded] {
                 popups().showUnpackExalted({2, 5, 9}, gilded);
             }},
            {"unpack_zone_exalted", [this, gilded] { popups().showUnpackZoneExalted(true, 3, {4}, gilded); }},
        };
    }
};

TEST_P(ScreensLayout, GeneralScreensEarly) {
    expectLegible(generalScreens());
}

TEST_P(ScreensLayout, GeneralScreensLate) {
    arrangeLateGame();
    expectLegible(renamed(generalScreens(), "late_"));
    expectLegible(scrolledToTheirEnds(renamed(generalScreens(), "late_")));
}

TEST_P(ScreensLayout, ProgressScreensEarlyAndLate) {
    expectLegible(progressScreens());
    arrangeLateGame();
    expectLegible(renamed(progressScreens(), "late_"));
    expectLegible(scrolledToTheirEnds(renamed(progressScreens(), "late_")));
}

TEST_P(ScreensLayout, TheAdsAndWhatTheyPay) {
    user().clickOnShopTab();
    SkarvinAdsManager& ads = battle().adsManager();
    LocalVideoNetwork& videos = singleton<LocalVideoNetwork>();
    const auto askForAVideo = [&] {
        ads.promptPermaAds();
        advance(300);
        tapText(_("Yes"));
    };
    expectLegible({
        {"fake_ads_claim", [&] { popups().showFakeAds(15, [&] { ads.collectPermaAdsReward(); }); }, 5500},
        {"fake_ads_claimed",
         [&] {
             popups().showFakeAds(15, [&] { ads.collectPermaAdsReward(); });
             advance(5500);
             tapText(_("Claim"));
         }},
        {"fake_ads_voskites_in_the_battle",
         [&] {
             popups().showFakeAds(15, [&] { ads.collectPermaAdsReward(); });
             advance(5500);
             tapText(_("Claim"));
             advance(300);
             tapText(_("Okay"));
         },
         300},
        {"ads_prompt_plain_message", [&] { ads.promptGoldBonusAds(); }},
        {"ads_prompt_requesting",
         [&] {
             videos.loadingMs = 60'000;
             askForAVideo();
         },
         300},
        {"ads_prompt_loading", askForAVideo, 5300},
        {"ads_prompt_none",
         [&] {
             videos.acceptsConnections = false;
             askForAVideo();
         },
         2000},
    });
}

TEST_P(ScreensLayout, TheStartScreenAndTheRarerStates) {
    ui().showMainMenu();
    advance(1000);
    expectLegible("start_screen");
    ui().showBattleScreen();
    advance(1000);
    expectLegible({
        {"unpack_items_with_message",
         [&] {
             popups().showUnpackItems(user().purchaseThreeItems(),
                                      _("You've defeated a King Quibbet, and found a new Equipment! King "
                                        "Quibbets only spawn once per Transcend."));
         }},
        {"unpack_exalted_without_zone",
         [&] {
             popups().showUnpackZoneExalted(false, 0, {4, 7},
                                            _("Congratulations for getting your highest zone this transcension - %s! "
                                              "You receive one random Transcendent Adventurer!",
                                              120));
         }},
        {"redeem_code_typed",
         [&] {
             popups().showRedeemScreen();
             advance(300);
             tapNode("email");
             typeText("OSTREVAN-WINTER-FEAST-2026-GIFT");
         }},
        {"redeem_code_sent",
         [&] {
             popups().showRedeemScreen();
             advance(300);
             tapNode("email");
             typeText("OSTREVAN-WINTER-FEAST-2026-GIFT");
             tapText(_("Redeem"));
         },
         3000},
    });
}

LAYOUT_CASES(ScreensLayout);

}  // namespace
}  // namespace ostrevan
