/*
 * Brings up the game's popups and panels one by one, early and late in a game, and checks each
 * through `expectLegible`. The fixture builds lists of moments, each with a name, what must show
 * in front and a lambda that opens it, and the tests rename and join these lists and hand them
 * over. The lambdas run only inside `expectLegible`, so they work on the game as earlier moments
 * of the same test left it, and some lists depend on their order. Two tests measure geometry
 * themselves: one compares drawn pixels of a strike with those of a letter, the other compares the
 * centres of nodes.
 */
#include "app/SkarvinMain.h"
#include "core/config/Settings.h"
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
#include "platform/native/GamesService.h"
#include "platform/native/Native.h"
#include "platform/native/local/LocalGamesService.h"
#include "platform/native/local/LocalVideoNetwork.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/render/Bitmap.h"
#include "platform/scene/text/TextField.h"
#include "services/games/GameServicesManager.h"
#include "services/social/FacebookManager.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/PatchNotes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ostrevan {
namespace {

/// Pixels of a picture at two to a design unit, by the design units that they lie in.
template <class Test>
std::vector<int> countedRows(const Bitmap& picture, const Rect& area, Test isCounted) {
    // The area is widened to whole pixels and then clipped to the picture. An area with y 10.3 and
    // height 5 covers pixel rows 20 (from 20.6) up to but not including 31 (from 30.6), so 11 rows
    // come back.
    const int top = std::max(0, static_cast<int>(std::floor(area.y * 2)));
    const int bottom = std::min(picture.height, static_cast<int>(std::ceil(area.bottom() * 2)));
    const int left = std::max(0, static_cast<int>(std::floor(area.x * 2)));
    const int right = std::min(picture.width, static_cast<int>(std::ceil(area.right() * 2)));
    // An area wholly above or below the picture gives a negative height here. It becomes an empty
    // result, which both callers report as nothing found.
    std::vector<int> rows(static_cast<std::size_t>(std::max(0, bottom - top)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (isCounted(picture.at(x, y))) ++rows[static_cast<std::size_t>(y - top)];
    return rows;
}

// Takes one byte out of a pixel: shift 16 for red, 8 for green, 0 for blue. From 0xFF8040C0, shift
// 8 gives 0x40, which is 64.
int channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

/// Where the middle of the light letters drawn in an area stands on the stage, from the top of the highest row that
/// they fill to the bottom of the lowest.
std::optional<double> middleOfLetters(const Bitmap& picture, const Rect& area) {
    // All three channels must be bright, so a red pixel does not count as part of a letter,
    // however strong its red is.
    const std::vector<int> rows = countedRows(picture, area, [](std::uint32_t pixel) {
        return channel(pixel, 16) > 200 && channel(pixel, 8) > 200 && channel(pixel, 0) > 200;
    });
    const auto first = std::ranges::find_if(rows, [](int count) { return count > 0; });
    if (first == rows.end()) return std::nullopt;
    // Searching backwards makes `rend() - last` the index one past the last filled row, which is
    // that row's lower edge. With ten rows of which 3 to 7 are filled, top is 3 and bottom is 8,
    // so the middle is 5.5.
    const auto last = std::find_if(rows.rbegin(), rows.rend(), [](int count) { return count > 0; });
    const double top = static_cast<double>(first - rows.begin());
    const double bottom = static_cast<double>(rows.rend() - last);
    // Adds the picture row that the counting began at, then halves pixels back into design units:
    // for an area at y 100.3 and a middle of 5.5, (200 + 5.5) / 2 = 102.75. The row added is not
    // clipped as it is in `countedRows`, so the area must not begin above the picture.
    return (std::floor(area.y * 2) + (top + bottom) / 2) / 2;
}

/// Where the middle of the red that is drawn in an area stands on the stage, weighed by how red each row is.
std::optional<double> middleOfRed(const Bitmap& picture, const Rect& area) {
    // Red must lead both other channels by more than 60, which leaves out white and grey pixels
    // whose red is just as high.
    const std::vector<int> rows = countedRows(picture, area, [](std::uint32_t pixel) {
        return channel(pixel, 16) > 150 && channel(pixel, 16) > channel(pixel, 8) + 60 &&
               channel(pixel, 16) > channel(pixel, 0) + 60;
    });
    double weight = 0, sum = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        weight += rows[row];
        // The half puts each row's weight at the middle of its pixels. Counts of 0, 4, 4, 0 give a
        // sum of 4 * 1.5 + 4 * 2.5 = 16 over a weight of 8, so 2, the edge between the two red
        // rows.
        sum += rows[row] * (row + 0.5);
    }
    // Without any red there is no middle, and the division below would be by zero.
    if (weight == 0) return std::nullopt;
    return (std::floor(area.y * 2) + sum / weight) / 2;
}

// Supplies the lists of moments as functions, not as constants, because their texts go through
// `_()` when a list is built. A list must therefore be built after `SetUp` has launched the game
// in the case's language.
class ScreensLayout : public LayoutPlay {
protected:
    void SetUp() override { launchInLanguage(); }

    std::vector<Moment> generalScreens() {
        // One long text for several popups, to see how each wraps it. The lambdas below capture it
        // by copy, since they run after this function has returned; those that capture by
        // reference use members only.
        const std::string longText = _("You ran out of time for the boss fight! Tap on the previous zone icon to go "
                                       "back and farm drell. Level up your adventurers to get more damage before "
                                       "trying the boss fight again.");
        return {
            {"options",
             _("Options"),
             [&] { popups().showOptions(); },
             1000,
             {{"statsButton", _("Statistics")},
              {"notificationsButton", _("Notifications")},
              {"languageButton", "LanguageScreenDisplay"},
              {"redeemButton", _("Enter your redemption code below")}}},
            {"stats", _("Statistics"), [&] { popups().showStats(); }},
            {"achievements", "achievementScreen", [&] { hud().showAchievements(); }},
            {"symbols", "symbolHelp", [&] { hud().showSymbolHelp(); }},
            {"language", "LanguageScreenDisplay", [&] { popups().showLanguageScreen(); }},
            {"news_patch", "patchNotes", [&] { popups().showNewsScreen("", PatchNotes::getPatchNotes()); }},
            {"news_transcendence", _("About Transcendence"),
             [&] { popups().showNewsScreen(_("About Transcendence"), PatchNotes::getTranscendenceNotes()); }},
            {"import", _("Load a Save"),
             [&] { popups().open("import", std::make_shared<ImportScreen>(user(), ui())); }},
            {"message", longText, [this, longText] { popups().showMessage(longText); }},
            {"confirmation", longText, [this, longText] { popups().showConfirmation(longText); }},
            {"triple_option", longText,
             [this, longText] {
                 popups().showTripleOption(
                     longText, [] {}, _("Remind me later"), [] {});
             }},
            {"spend_ruby", "okButton", [&] { popups().showSpendRuby(250, _("Get 3 Equipments")); }},
            {"welcome_back", longText, [this, longText] { popups().showWelcomeScreen(longText); }},
            {"ads_prompt", _("You will receive:"),
             [&] { popups().showAdsPrompt({.reward = 15, .show = [] {}, .zoneId = "layout"}); }},
            {"fake_ads", "timeLeft", [&] { popups().showFakeAds(15, [] {}); }},
            {"buy_rubies", _("Voskites"), [&] { popups().showBuyRubies(); }},
            {"redeem", _("Enter your redemption code below"), [&] { popups().showRedeemScreen(); }},
            {"notification_toggle", _("Notifications"), [&] { popups().showNotificationTogglePopup(); }},
            // Each hint to a player who has not turned it off. These two come once in a while: each moment shows its
            // own, however soon after the last.
            {"boss_fail_hint", _("Hint"),
             [&] {
                 // Sets the flag and clears the time whatever earlier moments or presses left in
                 // them, so that this moment does not depend on its place in the list.
                 user().persistentVars->showBossDefeatHelp = true;
                 user().persistentVars->bossDefeatHelpTimestamp = 0;
                 popups().showBossFailHint();
             }},
            {"ascension_hint", _("Hint"),
             [&] {
                 user().persistentVars->showAscensionHint = true;
                 user().persistentVars->ascensionHintTimestamp = 0;
                 popups().showAscensionHint();
             }},
            {"gilded_hero_help", _("Hint"),
             [&] {
                 user().persistentVars->showGildedHeroHelp = true;
                 popups().showGildedHeroHelp();
             }},
            {"level_100_hint", _("Hint"),
             [&] {
                 user().persistentVars->showLevel100Help = true;
                 popups().showLevel100Hint();
             }},
            {"primal_boss_hint", _("Hint"),
             [&] {
                 user().persistentVars->showPrimalBossHelp = true;
                 popups().showPrimalBossHint();
             }},
            {"advanced_help", _("Advanced Help"), [&] { popups().showAdvancedHelp(); }},
            {"invite_friends", _("Invite Friends"),
             [&] {
                 const Settings::Social& social = appSettings().social;
                 FacebookManager::instance().openAppInvite(social.inviteLink, social.invitePicture);
             }},
            {"games_services_scores", _("Best Scores"),
             [&] {
                 // The score is submitted before the board opens, so that there is one to list.
                 gamesService().submitScore(GameServicesManager::highestZoneBoard(), 2875);
                 gamesService().displayLeaderboard("");
             }},
            {"games_services_achievements", _("Achievements"),
             [&] {
                 for (const char* family : {"highestFinishedZone", "totalClicks", "totalGold", "gold", "totalKills"})
                     gamesService().setAchievementSteps(family, 12);
                 gamesService().displayAchievements();
             }},
            {"games_services_no_quests", _("Nothing here yet."), [&] { gamesService().displayQuests(); }},
            {"games_services_quests", "First steps",
             [&] {
                 // As an installation's settings name them: the game has no words of its own for them.
                 auto& local = dynamic_cast<LocalGamesService&>(gamesService());
                 // The cast is to a reference, so it throws `std::bad_cast` if the service in use
                 // is not the local one.
                 local.quests = {{.id = "q1", .name = "First steps", .description = "Beat a boss"},
                                 {.id = "q2", .name = "Long road", .description = "Clear a zone", .event = "zone"}};
                 local.displayQuests();
                 // The quests sit in the service that all moments share. `GeneralScreensLate` runs
                 // the moment without quests again after this one, and quests left here would show
                 // up in it.
                 local.quests.clear();
             }},
        };
    }

    /// The games service's stand-in, signed in: a phone shows its lists, and the desktop has the same stand-in.
    GamesService& gamesService() {
        // Signs in on the first call only. Later calls find the service signed in and return
        // without moving the clock.
        GamesService& service = native<GamesService>();
        if (!service.isSignedIn()) {
            service.signIn();
            advance(100);
        }
        return service;
    }

    /// The hero whose description takes the most room in its info, as measured there: the smallest letters that it
    /// shrinks to, and of those the most lines.
    int longestDescribedHero() {
        // Pairs compare by their first part and then by their second, so the font size goes in
        // negated: a size of 12 with a height of 40 beats 14 with 60, and loses to 12 with 52.
        // Starting from minus infinity lets the first hero win in any case, and on a tie the
        // earlier hero stays.
        std::pair<double, double> most{-std::numeric_limits<double>::infinity(), 0};
        int longest = 1;
        for (const auto& [id, hero] : user().heroCollection->heroes) {
            popups().showHeroInfo(id);
            advance(100);
            const auto info = std::dynamic_pointer_cast<Sprite>(findNode("HeroInfoScreenDisplay"));
            const auto description = info ? info->find<TextField>("description") : nullptr;
            EXPECT_TRUE(description) << "no description for hero " << id;
            // The expectation above has already failed the test. The best hero so far is returned,
            // or 1 if none was measured, so that the caller still has an id to open.
            if (!description) return longest;
            if (const std::pair room{-description->shownFontSize(), description->textHeight()}; room > most) {
                most = room;
                longest = id;
            }
            // Closed before the next hero's info opens, because `findNode` looks it up by a name
            // that is the same for every hero.
            popups().clear();
            advance(100);
        }
        return longest;
    }

    std::vector<Moment> progressScreens() {
        const std::string gilded = _("Congratulations for getting your all-time highest zone - %s! You receive one "
                                     "random Transcendent Adventurer!",
                                     120);
        return {
            {"hero_info_first", "HeroInfoScreenDisplay", [&] { popups().showHeroInfo(1); }},
            {"hero_info_later", "HeroInfoScreenDisplay",
             [this, longest = std::make_shared<int>(0)] {
                 // The number is held by a shared pointer because moments are copied about, and
                 // each copy must find what another has measured; 0 means not measured yet.
                 // Measuring waits until the moment is brought about, since it opens and closes
                 // popups and depends on the state of the game. Each call of `progressScreens`
                 // starts a new measurement.
                 if (*longest == 0) *longest = longestDescribedHero();  // measured once: it opens every hero's info
                 popups().showHeroInfo(*longest);
             }},
            {"ascension", _("Transcend"), [&] { popups().showAscensionScreen(); }},
            {"transcension", _("Transcension"), [&] { popups().showTranscensionScreen(); }},
            {"gilds", "gildScreen", [&] { hud().showGildScreen(); }},
            {"unpack_exalted", gilded,
             [this, gilded] {
                 popups().showUnpackExalted({2, 5, 9}, gilded);
             }},
            {"unpack_zone_exalted", gilded, [this, gilded] { popups().showUnpackZoneExalted(true, 3, {4}, gilded); }},
        };
    }
};

TEST_P(ScreensLayout, GeneralScreensEarly) {
    expectLegible(generalScreens());
}

TEST_P(ScreensLayout, GeneralScreensLate) {
    arrangeLateGame();
    // The list is built twice because one copy is checked at rest and the other with its lists
    // dragged. Both carry the same prefix, which keeps them apart from the early names in reports.
    expectLegible(joined(renamed(generalScreens(), "late_"), scrolledToTheirEnds(renamed(generalScreens(), "late_"))));
}

TEST_P(ScreensLayout, ProgressScreensEarlyAndLate) {
    // The early screens must be finished before `arrangeLateGame`, as both halves run in one
    // launch and on one player's record.
    expectLegible(progressScreens());
    arrangeLateGame();
    expectLegible(
        joined(renamed(progressScreens(), "late_"), scrolledToTheirEnds(renamed(progressScreens(), "late_"))));
}

TEST_P(ScreensLayout, AnOffSwitchIsStruckThroughEachLineOfItsLabel) {
    // Node names of the four switches. Each is expected to hold a child named with ".label" and
    // one with ".redStrike" added.
    static constexpr std::array SWITCHES{"soundsButton", "musicButton", "effectsButton", "preloadAds"};
    // Expects the options popup to be open with all four switches off. An `ASSERT` in here leaves
    // only the lambda, so a failure in the first half of the test does not keep the second from
    // running.
    const auto expectStruck = [&](const std::string& moment) {
        expectLegible(moment, _("Options"));
        const ClipPtr& menu = popups().getPopup("options")->display();
        for (const char* button : SWITCHES) {
            const auto label = menu->child<TextField>(std::string(button) + ".label");
            const NodePtr strike = menu->child(std::string(button) + ".redStrike");
            ASSERT_TRUE(strike->isShown()) << moment << ": " << button;
            std::vector<Rect> strokes;
            // A strike may be a sprite with one child for each stroke, or a single node that is
            // the stroke itself.
            if (const auto sprite = std::dynamic_pointer_cast<Sprite>(strike); sprite && sprite->numChildren() > 0) {
                for (const NodePtr& stroke : sprite->children())
                    strokes.push_back(stroke->globalBounds());
            } else {
                strokes.push_back(strike->globalBounds());
            }
            const std::vector<TextField::LineBox> lines = label->lineBoxes();
            // Strokes and lines are paired by index below, so a differing count must stop the
            // check here.
            ASSERT_EQ(strokes.size(), lines.size()) << moment << ": " << label->text() << ": a stroke for each line";
            // As drawn: the red of the strike beyond the letters, and a small letter "x" in the label's face, size
            // and colour on the line's baseline, drawn without the label and its strike.
            const Bitmap struck = captureDoubleSize();
            const auto smallLetter =
                std::make_shared<TextField>(label->boxWidth(), label->boxHeight(), label->format(), "x");
            // The size as shown, not the format's own, because a label may have shrunk its text to
            // fit.
            smallLetter->setFontSize(label->shownFontSize());
            // Placed under the label's own parent, so that the label's x and y can be used for it
            // unchanged.
            label->parent()->addChild(smallLetter);
            // Hidden only after `struck` was captured. From here on the letter is measured without
            // the label's own light letters or the strike in the area.
            label->setVisible(false);
            strike->setVisible(false);
            for (std::size_t index = 0; index < lines.size(); ++index) {
                const Rect line = label->globalMatrix().apply(lines[index].bounds);
                const Rect& stroke = strokes[index];
                // Level, through the middle of the line's small letters, which the line's box is not: it reaches up
                // for capitals and accents. From one end of its letters to the other.
                const std::string where = moment + ": " + label->text() + ", line " + std::to_string(index);
                // Puts the letter's baseline on that of the line. With the label at y 100, the
                // line's baseline at 44 and the letter's own at 18, the letter goes to 126, and
                // 126 + 18 is 144, as is 100 + 44.
                smallLetter->setPosition(label->x(),
                                         label->y() + lines[index].baseline - smallLetter->lineBoxes()[0].baseline);
                // Captured anew for each line, since the letter has just moved.
                const std::optional<double> middle =
                    middleOfLetters(captureDoubleSize(), smallLetter->globalMatrix().apply(smallLetter->textBounds()));
                // Only the piece of the stroke that sticks out to the left of the letters is
                // measured. For a stroke from x 20 and a line from x 26 that is 6 units, or 12
                // pixel columns. A stroke that does not reach out has no such piece, finds no red
                // and fails the assertion below.
                const std::optional<double> red =
                    middleOfRed(struck, {stroke.x, stroke.y, line.x - stroke.x, stroke.height});
                ASSERT_TRUE(middle && red) << where;
                // Both values are in design units, so the tolerance of 1 is two rows of the
                // captured picture.
                EXPECT_NEAR(*red, *middle, 1) << where;  // each drawn to the nearest half unit
                // The bounds of a slanted stroke grow taller with its slant, so this also catches
                // one drawn across the line from corner to corner.
                EXPECT_LT(stroke.height, line.height) << where;
                EXPECT_LE(stroke.x, line.x) << where;
                EXPECT_GE(stroke.right(), line.right()) << where;
            }
            // Put back before the next switch, whose own picture of the struck label is taken from
            // the same stage.
            smallLetter->removeFromParent();
            label->setVisible(true);
            strike->setVisible(true);
        }
    };

    // Off when the menu opens
    user().soundsEnabled = user().musicEnabled = false;
    user().persistentVars->allVisualEffects = user().persistentVars->preloadAds = false;
    popups().showOptions();
    advance(500);
    expectStruck("options_switched_off");
    // The menu must be gone before the second half, which needs one opened while the switches are
    // on.
    closeAll();

    // Switched off in the open menu, each by a tap, as a player does it
    user().soundsEnabled = user().musicEnabled = true;
    user().persistentVars->allVisualEffects = user().persistentVars->preloadAds = true;
    popups().showOptions();
    advance(500);
    // The settings were turned on again above because a tap flips a switch: from the state that
    // the first half left, these taps would turn all four on.
    for (const char* button : SWITCHES) {
        tapNode(button);
        advance(300);
    }
    expectStruck("options_switched_off_by_taps");
}

TEST_P(ScreensLayout, TheGildChestsOfThreeHeroesOpenedOneByOne) {
    // Opens the popup for the given heroes and then the first `count` chests from the left index
    // on; 0 leaves them all closed, and `count` must not exceed the number of heroes.
    const auto openChests = [&](const std::vector<int>& heroes, int count) {
        popups().showUnpackExalted(heroes);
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
        // The frame is centred when its left margin equals the space to the right of it.
        EXPECT_NEAR(frame.x, SCREEN_WIDTH - frame.right(), 1) << moment << ": the frame";
        const auto middleOf = [&](const std::string& part, int chest) {
            return popup->display()->child(part + std::to_string(chest))->globalBounds().center().x;
        };
        // The first and last centres add up to twice the frame's centre when the row is centred:
        // 200 and 440 around 320 give 640. A single chest is both first and last, so the same sum
        // holds for it. As the sum is compared, the tolerance of 1 allows the row's middle to be
        // off by half a unit.
        EXPECT_NEAR(middleOf("chest", 0) + middleOf("chest", chests - 1), 2 * frame.center().x, 1)
            << moment << ": the row";
        for (int chest = 0; chest < chests; ++chest)
            for (const char* part : {"portrait", "heroName"})
                EXPECT_NEAR(middleOf(part, chest), middleOf("chest", chest), 1) << moment << ": " << part << chest;
    };
    // Runs from all chests closed to all three open, with a fresh popup each time, so that the
    // layout is checked at every step between.
    for (int opened = 0; opened <= 3; ++opened) {
        const std::string moment = "unpack_exalted_" + std::to_string(opened) + "_open";
        openChests({2, 5, 9}, opened);
        expectLegible(moment, _("Transcendent Adventurers"));
        expectCentred(moment, 3);
        closeAll();
    }
    // Fewer chests make a shorter row. Only its centring is checked here, with every chest open.
    for (const std::vector<int>& heroes : {std::vector{4}, std::vector{4, 7}}) {
        openChests(heroes, static_cast<int>(heroes.size()));
        expectCentred("unpack_exalted_of_" + std::to_string(heroes.size()), static_cast<int>(heroes.size()));
        closeAll();
    }
}

TEST_P(ScreensLayout, TheAdsAndWhatTheyPay) {
    user().clickOnShopTab();
    SkarvinAdsManager& ads = battle().adsManager();
    // The network is shared by all the moments below, and what one sets on it stays set for those
    // that follow.
    LocalVideoNetwork& videos = singleton<LocalVideoNetwork>();
    // Goes through the prompt as a player does: the request starts with the tap on the answer, not
    // with the prompt.
    const auto askForAVideo = [&] {
        ads.promptPermaAds();
        advance(300);
        tapText(_("Yes"));
    };
    // Each moment starts over from the advert and goes one step further than the one before: until
    // the claim button shows, then past it, then past the thanks. The popups are closed between
    // moments, so none can carry on from the last. The 5500 ms let the advert run until it can be
    // claimed.
    std::vector<Moment> moments{
        {"fake_ads_claim", _("Claim"), [&] { popups().showFakeAds(15, [&] { ads.collectPermaAdsReward(); }); }, 5500},
        {"fake_ads_claimed", _("Okay"),
         [&] {
             popups().showFakeAds(15, [&] { ads.collectPermaAdsReward(); });
             advance(5500);
             tapText(_("Claim"));
         }},
        {"fake_ads_voskites_in_the_battle", "message",
         [&] {
             popups().showFakeAds(15, [&] { ads.collectPermaAdsReward(); });
             advance(5500);
             tapText(_("Claim"));
             advance(300);
             tapText(_("Okay"));
         },
         300},
        {"ads_prompt_plain_message", "yesButton", [&] { ads.promptGoldBonusAds(); }},
    };
    // The desktop has no ads: it answers at once that there is none.
    if (GetParam().device != Device::Desktop)
        moments =
            joined(std::move(moments), {
                                           {"ads_prompt_requesting", _("Requesting Ad..."),
                                            [&] {
                                                // A load of a minute keeps the request pending while
                                                // it is looked at after 300 ms here and after 5300
                                                // ms in the next moment. That next moment sets no
                                                // time of its own, so it has to come after this one.
                                                videos.loadingMs = 60'000;
                                                askForAVideo();
                                            },
                                            300},
                                           {"ads_prompt_loading", _("Ads available, loading..."), askForAVideo, 5300},
                                       });
    expectLegible(
        joined(std::move(moments), {
                                       {"ads_prompt_none", _("There is no ad available, please try again later."),
                                        [&] {
                                            // Set when the moment is brought about, not when the
                                            // list is built, and placed last: the failure stays on
                                            // the shared network, and the moments above need a
                                            // video that is still loading.
                                            videos.answer = LocalVideoNetwork::Answer::Failure;
                                            askForAVideo();
                                        },
                                        2000},
                                   }));
}

TEST_P(ScreensLayout, TheStartScreenAndTheRarerStates) {
    // `SetUp` has already taken the game past its start screen, so the game is ended and launched
    // again to stop there.
    goToBackground();
    quit();
    restartRuntime();
    launchToTheStartScreen();
    // The form with two names checks the stage as it stands, with nothing to bring about first.
    expectLegible("start_screen", "version");
    advance(1500);
    // The moments below should start without popups left over from the launch.
    closeAll();
    const std::string gilded = _("Congratulations for getting your highest zone this transcension - %s! You receive "
                                 "one random Transcendent Adventurer!",
                                 120);
    expectLegible({
        {"unpack_items_with_message", _("Tap to open!"),
         [&] {
             popups().showUnpackItems(user().purchaseThreeItems(),
                                      _("You've defeated a King Quibbet, and found a new Equipment! King "
                                        "Quibbets only spawn once per Transcend."));
         }},
        {"unpack_exalted_without_zone", gilded,
         [this, gilded] {
             // The counterpart of `unpack_zone_exalted`, which passes true and a zone: here the
             // flag is false, the zone is 0 and there are two heroes instead of one.
             popups().showUnpackZoneExalted(false, 0, {4, 7}, gilded);
         }},
        {"redeem_code_typed", "OSTREVAN-WINTER-FEAST-2026-GIFT",
         [&] {
             popups().showRedeemScreen();
             advance(300);
             // The field has to be tapped first, so that the typed text goes into it.
             tapNode("email");
             typeText("OSTREVAN-WINTER-FEAST-2026-GIFT");
         }},
        {"redeem_code_sent", "OSTREVAN-WINTER-FEAST-2026-GIFT",
         [&] {
             popups().showRedeemScreen();
             advance(300);
             tapNode("email");
             typeText("OSTREVAN-WINTER-FEAST-2026-GIFT");
             // Repeats the steps of the moment before, because the popup was closed in between,
             // and then sends the code. After 3 seconds the code must still be readable in the
             // screen in front.
             tapText(_("Redeem"));
         },
         3000},
    });
}

// Runs every test above once for each layout case; without it the parameterized tests would have
// no cases to run on.
LAYOUT_CASES(ScreensLayout);

}  // namespace
}  // namespace ostrevan
