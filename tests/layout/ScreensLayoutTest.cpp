#include "app/SkarvinMain.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Translate.h"
#include "framework/console/Console.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "layout/LayoutPlay.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "platform/native/local/LocalVideoNetwork.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/text/TextField.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/PatchNotes.h"

#include <string>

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
                     longText, [] {}, _("Watch Video"), [] {});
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
        };
    }

    std::vector<Moment> progressScreens() {
        return {
            {"hero_info_first", [&] { popups().showHeroInfo(1); }},
            {"hero_info_later", [&] { popups().showHeroInfo(12); }},
            {"ascension", [&] { popups().showAscensionScreen(); }},
            {"transcension", [&] { popups().showTranscensionScreen(); }},
            {"gilds", [&] { hud().showGildScreen(); }},
            {"unpack_exalted",
             [&] {
                 popups().showUnpackExalted({2, 5, 9}, _("Gilded!"));
             }},
            {"unpack_zone_exalted", [&] { popups().showUnpackZoneExalted(true, 3, {4}, _("Gilded!")); }},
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

TEST_P(ScreensLayout, AnOffSwitchIsStruckThroughEachLineOfItsLabel) {
    user().soundsEnabled = user().musicEnabled = false;
    user().persistentVars->allVisualEffects = user().persistentVars->preloadAds = false;
    popups().showOptions();
    advance(500);
    expectLegible("options_switched_off");
    const ClipPtr& menu = popups().getPopup("options")->display();
    for (const char* button : {"soundsButton", "musicButton", "effectsButton", "preloadAds"}) {
        const auto label = menu->child<TextField>(std::string(button) + ".label");
        const NodePtr strike = menu->child(std::string(button) + ".redStrike");
        ASSERT_TRUE(strike->isShown()) << button;
        std::vector<Rect> strokes;
        if (const auto sprite = std::dynamic_pointer_cast<Sprite>(strike); sprite && sprite->numChildren() > 0) {
            for (const NodePtr& stroke : sprite->children())
                strokes.push_back(stroke->globalBounds());
        } else {
            strokes.push_back(strike->globalBounds());
        }
        const std::vector<Rect> lines = label->lineBounds();
        ASSERT_EQ(strokes.size(), lines.size()) << label->text() << ": a stroke for each line";
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const Rect line = label->globalMatrix().apply(lines[index]);
            const Rect& stroke = strokes[index];
            // Level, through the line's middle, and from one end of its letters to the other.
            EXPECT_NEAR(stroke.center().y, line.center().y, 1.5) << label->text() << ", line " << index;
            EXPECT_LT(stroke.height, line.height) << label->text() << ", line " << index;
            EXPECT_LE(stroke.x, line.x) << label->text() << ", line " << index;
            EXPECT_GE(stroke.right(), line.right()) << label->text() << ", line " << index;
        }
    }
}

TEST_P(ScreensLayout, TheGildChestsOfThreeHeroesOpenedOneByOne) {
    const auto openChests = [&](const std::vector<int>& heroes, int count) {
        popups().showUnpackExalted(heroes, _("Gilded!"));
        advance(300);
        for (int chest = 0; chest < count; ++chest) {
            tapNode("chest" + std::to_string(chest));
            advance(1100);  // the hero rises out of it
        }
    };
    // The popup in the middle, and in it the row of chests, each with its hero and name above and below its middle.
    const auto expectCentred = [&](const std::string& moment, int chests) {
        const auto popup = popups().getPopup("unpackHeroes");
        ASSERT_TRUE(popup) << moment;
        const Rect frame = popup->display()->child("bg")->globalBounds();
        EXPECT_NEAR(frame.x, SCREEN_WIDTH - frame.right(), 1) << moment << ": the frame";
        const auto middleOf = [&](const std::string& part, int chest) {
            return popup->display()->child(part + std::to_string(chest))->globalBounds().center().x;
        };
        EXPECT_NEAR(middleOf("chest", 0) + middleOf("chest", chests - 1), 2 * frame.center().x, 1)
            << moment << ": the row";
        for (int chest = 0; chest < chests; ++chest)
            for (const char* part : {"portrait", "heroName"})
                EXPECT_NEAR(middleOf(part, chest), middleOf("chest", chest), 1) << moment << ": " << part << chest;
    };
    for (int opened = 0; opened <= 3; ++opened) {
        const std::string moment = "unpack_exalted_" + std::to_string(opened) + "_open";
        openChests({2, 5, 9}, opened);
        expectLegible(moment);
        expectCentred(moment, 3);
        closeAll();
    }
    for (const std::vector<int>& heroes : {std::vector{4}, std::vector{4, 7}}) {
        openChests(heroes, static_cast<int>(heroes.size()));
        expectCentred("unpack_exalted_of_" + std::to_string(heroes.size()), static_cast<int>(heroes.size()));
        closeAll();
    }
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
             popups().showUnpackZoneExalted(false, 0, {4, 7}, _("Gilded!"));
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
