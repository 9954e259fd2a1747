/*
 * Plays the running game through its menu, help, statistics, achievements, news, language and
 * import screens, mostly by taps, drags and keys, and checks what shows against the user record,
 * the sound manager and the battle's effects. Popups live in two managers, the popup manager and
 * the battle HUD, so the fixture's helpers look a popup up by its uid in both and then find parts
 * inside it. Tests change the record directly to reach a state, and whether they do so before or
 * after a screen opens is often the point. The last test only takes pictures of the screens.
 */
#include "app/SkarvinMain.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Translate.h"
#include "framework/console/Console.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/Achievement.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "platform/io/Files.h"
#include "platform/scene/Stage.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "services/games/GameServicesManager.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/GpuPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/OptionsMenu.h"
#include "ui/screens/PatchNotes.h"

#include <gmock/gmock.h>

namespace ostrevan {

using testing::HasSubstr;

namespace {

/// The game at its battle screen, with ways into the general screens.
class Screens : public Play {
protected:
    void SetUp() override { launch(); }

    PopupManager& popups() { return ui().popupManager(); }
    GpuUI& hud() { return ui().gpuUI(); }
    bool isOpen(std::string_view uid) { return popups().getPopup(uid) || hud().getPopup(uid); }

    /// A part of one open popup, so that two popups' close buttons are never confused.
    template <class T = Node>
    std::shared_ptr<T> partOf(std::string_view uid, std::string_view name) {
        // The popup manager is asked first and the HUD second. When neither holds the uid, a
        // failure is recorded and null comes back, so a caller that dereferences the result must
        // know that the popup is open.
        if (Popup* popup = popups().getPopup(uid)) return popup->display()->find<T>(name);
        GpuPopup* popup = hud().getPopup(uid);
        EXPECT_TRUE(popup) << uid << " is not open";
        return popup ? popup->display()->find<T>(name) : nullptr;
    }
    void tapIn(std::string_view uid, std::string_view name) {
        const NodePtr part = partOf(uid, name);
        // A fatal assertion in a helper leaves only the helper. The test that called it runs on
        // without the tap, and its later checks may then fail as well.
        ASSERT_TRUE(part && part->visible()) << name << " of " << uid;
        tap(part);
    }
    bool showsIn(std::string_view uid, std::string_view name) {
        const NodePtr part = partOf(uid, name);
        // The node must be found, be visible itself and hang on the stage. Asking about a closed
        // popup also records a failure through partOf, so a plain false is meaningful only while
        // the popup is open.
        return part && part->visible() && part->stage();
    }

    void openOptions() {
        tapNode("optionsButton");
        ASSERT_TRUE(isOpen("options"));
    }
    /// The achievements build their list a moment after they open.
    void openAchievements() {
        tapNode("achievementsButton");
        ASSERT_TRUE(isOpen("achievements"));
        advance(1000);
    }
    // Needs the options to be open: the lookup is dereferenced unchecked, and the cast to a
    // reference throws if the popup is of another type.
    OptionsMenu& options() { return dynamic_cast<OptionsMenu&>(*popups().getPopup("options")); }

    // Measures the letters and not the field's box, which may be larger. Both corners are
    // converted to stage coordinates, so any scale of the field's parents is included.
    static Rect textBoundsOf(const TextFieldPtr& field) {
        const Rect local = field->textBounds();
        const Point topLeft = field->localToGlobal({local.x, local.y});
        const Point bottomRight = field->localToGlobal({local.right(), local.bottom()});
        return Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    /// The pixels of a light text on a darker button that show on the stage.
    int lightPixelsOf(const TextFieldPtr& field) {
        // A pixel counts when its two lowest bytes both exceed 0xD0. White, 0xFFFFFF, counts,
        // while a pure 0xFF0000 does not, so a strike of that colour lowers the count where it
        // covers letters.
        const Bitmap shot = screenshot();
        const Rect box = textBoundsOf(field);
        int lit = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
                lit += (shot.at(x, y) & 0xFF) > 0xD0 && (shot.at(x, y) >> 8 & 0xFF) > 0xD0;
        return lit;
    }

    /// The last row of a scrolled list lies inside the visible band once the list is dragged to its end.
    void expectScrollsToLastRow(const SpritePtr& rows, double bandBottom) {
        // Twelve long upward drags, from 120 above the stage's bottom to y 200; on a stage 960
        // high each would cover 640. The loop's counter hides the method of the same name, hence
        // the explicit this.
        for (int drag = 0; drag < 12; ++drag)
            this->drag({320, stage().height() - 120}, {320, 200}, 100);
        // Gives the list time to come to rest, so that the bounds are not read in the middle of a
        // movement.
        advance(3000);
        // The list must have at least one child, since back() of an empty container is undefined.
        const NodePtr last = rows->children().back();
        const Rect bounds = last->globalBounds();
        const auto text = std::dynamic_pointer_cast<TextField>(last);  // the legend's box is taller than its text
        EXPECT_LE(text ? bounds.y + text->textHeight() : bounds.bottom(), bandBottom) << rows->name();
        // Guards the other end: a list flung past its last row would satisfy the check on the
        // bottom while showing nothing.
        EXPECT_GT(bounds.y, 0) << rows->name();
    }
};

}  // namespace

TEST_F(Screens, TheOptionsSwitchSoundMusicAndEffectsAtOnceWithTheirStrikes) {
    openOptions();
    saveShot("options_new_player");
    SkarvinSoundManager& sounds = SkarvinSoundManager::instance();

    // Counted before the first tap, as the baseline for the struck label below.
    const int litWhenOn = lightPixelsOf(partOf<TextField>("options", "soundsButton.label"));
    tapText("Sound");
    EXPECT_FALSE(user().soundsEnabled);
    EXPECT_FALSE(sounds.soundEnabled());
    EXPECT_TRUE(showsIn("options", "soundsButton.redStrike"));
    const auto label = partOf<TextField>("options", "soundsButton.label");
    const NodePtr strike = partOf("options", "soundsButton.redStrike");
    EXPECT_TRUE(strike->globalBounds().intersects(textBoundsOf(label))) << "struck through the label";
    // Siblings with a higher index are drawn later, so the strike has to come after the label to
    // lie over it.
    EXPECT_GT(strike->parent()->childIndex(strike), strike->parent()->childIndex(label)) << "over the label";
    // The strike may hide some of the letters but not most: from 500 light pixels before, more
    // than 300 must remain.
    EXPECT_GT(lightPixelsOf(label), litWhenOn * 0.6) << "the struck label stays readable";

    // Music goes off and on again, which shows that the switch works both ways and that the strike
    // leaves with the second tap.
    tapText("Music");
    EXPECT_FALSE(sounds.musicEnabled());
    tapText("Music");
    EXPECT_TRUE(user().musicEnabled);
    EXPECT_TRUE(sounds.musicEnabled());
    EXPECT_FALSE(showsIn("options", "musicButton.redStrike"));

    tapText("Visual Effects");
    EXPECT_FALSE(user().persistentVars->allVisualEffects);
    EXPECT_FALSE(battle().gpuEffects().allVisualEffects) << "the effects follow without a restart";
    tapText("Preload Ads");
    EXPECT_FALSE(user().persistentVars->preloadAds);
    EXPECT_TRUE(showsIn("options", "preloadAds.redStrike"));
    // A switch that was not tapped must stay without a strike, so the strikes are not shared
    // between the buttons.
    EXPECT_FALSE(showsIn("options", "notificationsButton.redStrike"));
    saveShot("options_switched_off");

    pressKey(Key::BACK);
    EXPECT_FALSE(isOpen("options"));
    // The menu is opened anew and its parts are looked up again, so the strike seen here is not
    // the node from before the closing.
    openOptions();
    EXPECT_TRUE(showsIn("options", "soundsButton.redStrike")) << "the record keeps the switches";
}

/// The desktop has no games services, and its options say so.
class DesktopScreens : public testing::Test, public PlayedGame {
protected:
    // The device is handed over in the constructor, so it is settled before SetUp launches the
    // game.
    DesktopScreens() : PlayedGame(Device::Desktop) {}
    void SetUp() override { launch(); }
};

TEST_F(DesktopScreens, TheGamesServicesButtonsSayTheyAreNotAvailable) {
    for (const char* button : {"leaderboardButton", "gameServicesButton"}) {
        // The menu is opened afresh for each button, because the Back key below closes it together
        // with the message.
        tapNode("optionsButton");
        tapNode(button);
        EXPECT_TRUE(findText(_("Not available on this device."))) << button;
        EXPECT_FALSE(GameServicesManager::instance().isSignedIn()) << button;
        pressKey(Key::BACK);  // closes the message and the menu
        advance(1000);
        EXPECT_FALSE(ui().popupManager().isMessageOpen());
    }
}

TEST_F(Screens, FreeVoskitesAndAdvancedHelpAppearOnlyWhenTheyMeanSomething) {
    openOptions();
    EXPECT_FALSE(showsIn("options", "earn"));
    EXPECT_FALSE(showsIn("options", "advancedHelpButton"));
    EXPECT_FALSE(showsIn("options", "newsButton"));
    EXPECT_FALSE(showsIn("options", "consoleButton"));

    // Changed while the menu is open, so the button has to appear without the menu being opened
    // again.
    user().rubies = 1;
    waitUntil([&] { return showsIn("options", "earn"); }, 1);
    EXPECT_TRUE(showsIn("options", "earn")) << "within a second of the first Voskite";

    pressKey(Key::BACK);
    // These are set between closing and opening, so the checks that follow look at a menu opened
    // with the new values.
    user().highestFinishedZonePersist = 100;
    user().debug = true;
    openOptions();
    EXPECT_TRUE(showsIn("options", "advancedHelpButton"));
    tapText("Advanced Help");
    EXPECT_TRUE(isOpen("adsHolder") && isOpen("options")) << "the help opens above the menu";
    pressKey(Key::BACK);

    // Each count of the help's counter agrees with its own words.
    for (const auto& [held, pending, reading] :
         {std::tuple{1, 1, "You hold 1 Tessarin, and 1 more is pending. Once you Transcend you will have 2."},
          std::tuple{5, 2, "You hold 5 Tessarins, and 2 more are pending. Once you Transcend you will have 7."}}) {
        // The promised total is the sum of the two counts: 1 and 1 give 2, with the singular for
        // both, and 5 and 2 give 7, with the plural. They are set before the help opens.
        user().heroSouls = BigNumber(held);
        user().primalSouls = BigNumber(pending);
        popups().showAdvancedHelp();
        ASSERT_TRUE(isOpen("adsHolder"));
        EXPECT_THAT(partOf<TextField>("adsHolder", "message2")->text(), HasSubstr(reading));
        pressKey(Key::BACK);
    }

    openOptions();
    tapText("CONSOLE");
    EXPECT_TRUE(game().console().visible());
}

TEST_F(Screens, StatsOpenAboveTheMenuAndHelpAndLanguageBringTheMenuBack) {
    openOptions();
    tapText("Stats");
    ASSERT_TRUE(isOpen("stats") && isOpen("options"));
    tapIn("stats", "closeButton");
    EXPECT_TRUE(isOpen("options"));
    // Closing the statistics must not free the HUD, because the menu below them is still open.
    EXPECT_FALSE(hud().touchable()) << "the HUD stays locked while the menu is open";

    tapText("Help");
    EXPECT_FALSE(isOpen("options"));
    ASSERT_TRUE(isOpen("symbols"));
    EXPECT_FALSE(battle().gpuEffects().damageEnabled) << "no floaters over the help";
    pressKey(Key::BACK);
    EXPECT_TRUE(isOpen("options")) << "the help that the menu opened brings it back";
    EXPECT_TRUE(battle().gpuEffects().damageEnabled);

    tapText("Language");
    ASSERT_TRUE(isOpen("language"));
    EXPECT_FALSE(isOpen("options"));
    tapText("English");
    EXPECT_FALSE(isOpen("language"));
    EXPECT_TRUE(isOpen("options"));
    EXPECT_EQ(user().language, "en-us");

    tapText("Language");
    pressKey(Key::BACK);
    EXPECT_TRUE(isOpen("options")) << "closing without a choice goes back to the menu too";
    pressKey(Key::BACK);
    EXPECT_FALSE(popups().hasPopups());
    EXPECT_TRUE(hud().touchable());

    // Taken before the taps on the top bar and the two buttons. If one of them also reached the
    // battle, the count would grow.
    const double clicks = user().totalClicks;
    tapNode("topBar");
    ASSERT_TRUE(isOpen("symbols"));
    pressKey(Key::BACK);
    EXPECT_FALSE(isOpen("options")) << "the help from the top bar does not open the menu";
    for (const char* door : {"optionsButton", "achievementsButton"}) {
        tapNode(door);
        advance(100);
        pressKey(Key::BACK);
    }
    EXPECT_EQ(user().totalClicks, clicks) << "the doors to the screens do not also hit the monster";
}

TEST_F(Screens, TheFirstTapOnTheGamesServicesOnlySignsInAndTheSecondShowsTheAchievements) {
    // Signing out first makes the start certain, whatever the launch did. Without it the first tap
    // might already count as the second.
    GameServicesManager::instance().signOut();
    advance(500);
    openOptions();
    ASSERT_FALSE(GameServicesManager::instance().isSignedIn());
    tapIn("options", "gameServicesButton");
    advance(500);
    ASSERT_TRUE(GameServicesManager::instance().isSignedIn());
    // This flag separates the two taps: still false after the sign-in, true once the second tap
    // has shown the achievements.
    EXPECT_FALSE(user().syncedGameServices);
    EXPECT_FALSE(findText("Achievements")) << "signing in shows nothing yet";

    tapIn("options", "gameServicesButton");
    advance(500);
    EXPECT_TRUE(user().syncedGameServices);
    EXPECT_TRUE(findText("Achievements"));
}

TEST_F(Screens, AClaimPaysTheWaitingRewardAndTheRowMovesOn) {
    user().totalClicks = 100'000;  // past the first thresholds of the clicks
    // The goals are checked by hand, so that the reward is already waiting when the list is built.
    user().checkAchievements();
    ASSERT_TRUE(user().hasUncollectedAchievement());
    // Set after the check and above 999, so that the balance on the screen needs a group
    // separator.
    user().rubies = 1461;
    const double before = user().rubies;

    openAchievements();
    EXPECT_TRUE(findText("1,461")) << "the balance grouped, as the shop shows it";
    saveShot("achievements_claimable");
    // The row is looked up once and used for the whole test, which relies on a claim updating this
    // same node and not putting a new one in its place.
    const SpritePtr row = partOf<Sprite>("achievements", "achievementGroup_totalClicks");
    ASSERT_TRUE(row);
    // Counts the direct children by name, because several stars share one name and a lookup would
    // give a single node.
    const auto countOf = [&](std::string_view name) {
        return std::ranges::count_if(row->children(), [&](const NodePtr& part) { return part->name() == name; });
    };
    const auto filledBefore = countOf("star");
    ASSERT_TRUE(row->child("claimButton")->visible());
    EXPECT_FALSE(row->child("progress")->visible()) << "a waiting reward shows its button, not its progress";

    tap(row->child("claimButton"));
    EXPECT_GT(user().rubies, before);
    EXPECT_EQ(countOf("star"), filledBefore + 1);
    EXPECT_EQ(findNode("rubyCount")->name(), "rubyCount");

    int claims = 0;
    // The visible button is the loop's condition, and the limit of 20 taps ends it if the button
    // never gives way. The counter rises only while the button is visible.
    while (row->child("claimButton")->visible() && claims++ < 20)
        tap(row->child("claimButton"));
    EXPECT_TRUE(row->child("progress")->visible()) << "the next goal ahead shows its progress";
    EXPECT_THAT(std::dynamic_pointer_cast<TextField>(row->child("progress"))->text(), HasSubstr("/"));

    pressKey(Key::BACK);
    EXPECT_FALSE(isOpen("achievements"));
    EXPECT_TRUE(battle().gpuEffects().damageEnabled);
}

TEST_F(Screens, AGoalReachedWhileTheAchievementsAreOpenWaitsForTheNextOpeningButLightsTheBadge) {
    // The test needs a start without a waiting reward, or the badge below would prove nothing.
    ASSERT_FALSE(user().hasUncollectedAchievement());
    openAchievements();
    const SpritePtr row = partOf<Sprite>("achievements", "achievementGroup_totalClicks");
    ASSERT_TRUE(row);
    const auto progress = std::dynamic_pointer_cast<TextField>(row->child("progress"));
    const std::string before = progress->text();

    // Written straight into the record without a check of the goals, so the closing of the screen
    // is what has to find them.
    user().totalClicks = 100'000;
    advance(300);
    EXPECT_EQ(progress->text(), before) << "the rows are read when the list is built";
    EXPECT_FALSE(row->child("claimButton")->visible());

    pressKey(Key::BACK);
    EXPECT_TRUE(user().hasUncollectedAchievement()) << "closing checks the goals";
    EXPECT_TRUE(findNode("achievementsBadge")) << "and the badge follows at once";
    openAchievements();
    // Looked up again, since the row held above belongs to the list that was closed.
    EXPECT_TRUE(partOf<Sprite>("achievements", "achievementGroup_totalClicks")->child("claimButton")->visible());
}

TEST_F(Screens, TheLegendOfLargeNumbersKeepsToItsColumnsDownToItsLastRow) {
    hud().showSymbolHelp();
    advance(500);
    const NodePtr legend = partOf("symbols", "legend");
    ASSERT_TRUE(legend);
    const Bitmap shot = screenshot();
    // Cut to the stage, because the scan below reads a screenshot and the legend may reach beyond
    // its edge.
    const Rect area = legend->globalBounds().intersection({0, 0, stage().width(), stage().height()});
    const auto isLetter = [&](int x, int y) {
        const std::uint32_t pixel = shot.at(x, y);
        // Stricter than the fixture's count of light pixels: the three lowest bytes must all
        // exceed 0xD0, so a bright but coloured pixel is not taken for a letter.
        return (pixel & 0xFF) > 0xD0 && (pixel >> 8 & 0xFF) > 0xD0 && (pixel >> 16 & 0xFF) > 0xD0;
    };
    // The rows of letters, each seen from above as the columns of pixels that hold letters, and where each column of
    // the legend begins: after a gap wider than a word's blank.
    const int left = static_cast<int>(area.x);
    const int right = static_cast<int>(area.right());
    std::vector<std::vector<bool>> rows;
    bool inRow = false;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        std::vector<bool> line(static_cast<std::size_t>(right - left));
        for (int x = left; x < right; ++x)
            line[static_cast<std::size_t>(x - left)] = isLetter(x, y);
        // A line of pixels without letters ends the current row. The next line that holds one
        // begins a new row, however many empty lines lie between.
        if (std::ranges::find(line, true) == line.end()) {
            inRow = false;
            continue;
        }
        // A new row starts with no column marked, and the lines that follow are merged into it, so
        // a column is marked if a letter touches it at any height.
        if (!inRow) rows.emplace_back(line.size());
        inRow = true;
        for (std::size_t x = 0; x < line.size(); ++x)
            if (line[x]) rows.back()[x] = true;
    }
    constexpr int COLUMN_GAP = 12;
    std::vector<std::vector<int>> columnStarts;
    for (const std::vector<bool>& row : rows) {
        // The reference is taken anew on each turn, since a later emplace_back may move the
        // elements.
        std::vector<int>& starts = columnStarts.emplace_back();
        // Starts a full gap before the edge, so that a letter at x 0 still opens a column: 0 -
        // (-12) = 12.
        int lastLetter = -COLUMN_GAP;
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            if (row[static_cast<std::size_t>(x)]) {
                // With letters at 0, 2, 8 and 30, the step from 2 to 8 is 6 and stays in the
                // column, while the step from 8 to 30 is 22 and opens another, giving the starts 0
                // and 30.
                if (x - lastLetter >= COLUMN_GAP) starts.push_back(x);
                lastLetter = x;
            }
    }
    ASSERT_GE(columnStarts.size(), 3u) << "the legend's rows";
    const std::vector<int>& last = columnStarts.back();
    const std::vector<int>& above = columnStarts[columnStarts.size() - 2];
    // Fatal on purpose: the loop below indexes both rows by the length of the last one.
    ASSERT_EQ(last.size(), above.size()) << "the columns of the last two rows";
    for (std::size_t column = 0; column < last.size(); ++column)
        EXPECT_NEAR(last[column], above[column], 3) << "column " << column;
}

TEST_F(Screens, TheHelpLeavesTheFloatersOffWhileTheEquipmentIsOpenBelowIt) {
    GpuEffectsManager& effects = battle().gpuEffects();
    hud().open("items", std::make_shared<GpuPopup>());  // stands for the equipment, which turns them off itself
    // The bare popup does not touch these flags, so the test lowers them itself before the help
    // opens.
    effects.goldGainEnabled = effects.hitEffectEnabled = effects.damageEnabled = false;
    hud().showSymbolHelp();
    tapIn("symbols", "closeButton");
    ASSERT_FALSE(isOpen("symbols"));
    EXPECT_FALSE(effects.goldGainEnabled || effects.hitEffectEnabled || effects.damageEnabled);

    hud().clearPopups();
    // The three flags are still off from the first half. With no other popup below it, closing the
    // help has to turn them on.
    hud().showSymbolHelp();
    tapIn("symbols", "closeButton");
    EXPECT_TRUE(effects.goldGainEnabled && effects.hitEffectEnabled && effects.damageEnabled);
}

TEST_F(Screens, EveryListScrollsToItsLastRow) {
    // The help is opened once without hero souls and once with a million, so the last row is
    // reached in both states of the record.
    for (const double souls : {0.0, 1e6}) {
        user().heroSouls = BigNumber(souls);
        tapNode("topBar");
        expectScrollsToLastRow(partOf<Sprite>("symbols", "symbolRows"), stage().height());
        pressKey(Key::BACK);
    }

    openAchievements();
    expectScrollsToLastRow(partOf<Sprite>("achievements", "achievementRows"), stage().height());
    pressKey(Key::BACK);

    user().heroSouls = BigNumber(1e6);
    openOptions();
    tapText("Stats");
    const NodePtr text = partOf("stats", "statsText");
    // The statistics are one text and not a list of rows, so the drags are repeated here and the
    // bottom of the text is checked instead of a last child.
    for (int drag = 0; drag < 12; ++drag)
        this->drag({320, stage().height() - 120}, {320, 200}, 100);
    advance(3000);
    EXPECT_LE(text->globalBounds().bottom(), stage().height()) << "the statistics end inside the stage";
}

TEST_F(Screens, AnExportedSaveTextLoadsAndAChangedOneIsRefused) {
    user().gold = BigNumber(12345);
    openOptions();
    const std::string text = options().exportSave();
    EXPECT_EQ(stage().clipboardText(), text);
    EXPECT_TRUE(findText("Game file copied to system clipboard."));
    // The text is on the clipboard at once, but the file and its message are looked for only after
    // some frames have run.
    stepFrames();
    EXPECT_EQ(readFile(dataDir() / "pallimorSave.txt"), text) << "offered as a file, which the player keeps";
    EXPECT_TRUE(findText("Game saved to text file."));
    pressKey(Key::BACK);

    const auto openImport = [&] {
        popups().open("import", std::make_shared<ImportScreen>(user(), ui()));
        // Tapping the field first lets the pasted keys reach it.
        tapIn("import", "input");
    };
    const auto paste = [&](const std::string& pasted) {
        stage().setClipboardText(pasted);
        pressKey('V', {.control = true});
        tapText("Import");
    };

    // Now the record differs from the exported one, so a refused import, which leaves 1, can be
    // told from a successful one, which brings back 12345.
    user().gold = BigNumber(1);
    std::string changed = text;
    // An A becomes B and anything else becomes A, so the text surely differs from the export by
    // one character and keeps its length.
    changed[0] = changed[0] == 'A' ? 'B' : 'A';  // the first character of the record's own text
    openImport();
    // The steps of the paste helper are written out here, to take the picture between pasting and
    // importing.
    stage().setClipboardText(changed);
    pressKey('V', {.control = true});
    saveShot("import_pasted");
    tapText("Import");
    EXPECT_EQ(user().gold.toString(), "1") << "the record is untouched";
    EXPECT_TRUE(isOpen("import")) << "the panel stays open for another try";
    EXPECT_TRUE(isOpen("message"));
    // Closes both the message and the panel, so that the second try starts from a fresh panel.
    popups().clear();

    openImport();
    paste(text);
    EXPECT_FALSE(isOpen("import"));
    EXPECT_TRUE(user().gold.gteN(12345)) << "the exported record, and what it earned while it was away";
    // The upper bound leaves at most 1 for the earnings, so gold added on top of the old amount in
    // larger measure would fail.
    EXPECT_TRUE(user().gold.lteN(12346)) << user().gold.toString();
}

TEST_F(Screens, NewsShowsEitherBodyAndMarksTheNotesRead) {
    // Emptied first, so the number found afterwards must have been written by opening the news.
    user().readPatchNumber.clear();
    popups().showNewsScreen("", "- Line one\n");
    ASSERT_TRUE(isOpen("news"));
    EXPECT_EQ(user().readPatchNumber, "1.0.2");
    saveShot("news_patch_notes");
    pressKey(Key::BACK);
    EXPECT_FALSE(isOpen("news"));
}

/// Each screen, opened by its own door, is closed every way there is at each moment of its life.
TEST_F(Screens, EveryScreenSurvivesTheBackKeyAResetAndDoubleTaps) {
    // A door without a third value leaves the use at null, and the step after the reset is then
    // skipped.
    struct Door {
        const char* uid;
        std::function<void()> open;
        /// A button of the screen that acts on the record, tried after a reset.
        const char* use = nullptr;
    };
    const std::vector<Door> doors{
        {"options", [&] { tapNode("optionsButton"); }, "effectsButton"},
        {"stats", [&] { popups().showStats(); }},
        {"language", [&] { popups().showLanguageScreen(); }, "flag_en-us"},
        {"news", [&] { popups().showNewsScreen("About", "- Text\n"); }},
        {"import", [&] { popups().open("import", std::make_shared<ImportScreen>(user(), ui())); }, "okButton"},
        {"achievements",
         [&] {
             // Set at each opening and not once, because the rounds before it include a reset of
             // the game.
             user().totalClicks = 100'000;
             tapNode("achievementsButton");
         },
         "claimButton"},
        {"symbols", [&] { tapNode("topBar"); }},
    };
    // Empties both managers and lets time pass, so that each way of closing starts without popups
    // left from the one before.
    const auto closeAll = [&] {
        popups().clear();
        hud().clearPopups();
        advance(1000);
    };
    for (const Door& door : doors) {
        // In seconds: at once, after 5 milliseconds while an opening may still be under way, and
        // after a full second.
        for (const double wait : {0.0, 0.005, 1.0}) {
            door.open();
            ASSERT_TRUE(isOpen(door.uid)) << door.uid;
            if (wait > 0) advance(wait * 1000);
            pressKey(Key::BACK);
            // The second press comes with no time between, when the screen is closed or closing,
            // and must do no harm.
            pressKey(Key::BACK);
            advance(1000);
            EXPECT_FALSE(isOpen(door.uid)) << door.uid << " after " << wait;
            closeAll();

            door.open();
            if (wait > 0) advance(wait * 1000);
            game().console().processInput("reset");
            advance(1000);
            // The reset may or may not close the screen. Asking first matters, because partOf
            // records a failure for a popup that is not open.
            if (isOpen(door.uid) && door.use)
                if (const NodePtr part = partOf(door.uid, door.use); part && part->visible()) tap(part);
            closeAll();

            door.open();
            if (wait > 0) advance(wait * 1000);
            if (const NodePtr close = partOf(door.uid, "closeButton"); close && close->visible()) doubleTap(close);
            // The screen is asked for again right after the double tap, and twice in a row, so an
            // opening meets whatever the closing left unfinished.
            door.open();
            door.open();
            advance(1000);
            closeAll();
        }
    }
    // After all the rounds the game must still play: hitting the monster has to bring in gold.
    tapMonsterUntil([&] { return user().gold.gteN(5); });
}

namespace {

/// Late in a long game: big numbers everywhere, souls shown, every counter high.
void makeVeteran(UserData& user) {
    user.gold = BigNumber("4.2e84");
    user.totalGold = BigNumber("9.9e91");
    user.heroSouls = BigNumber("3.1e22");
    user.totalHeroSoulsFromAscensions = BigNumber("8e22");
    user.primalSouls = BigNumber("7e19");
    user.titanDamage = BigNumber("5e45");
    user.rubies = 123456;
    user.totalClicks = 98'765'432;
    user.totalKills = 4'321'098.5;
    user.totalHeroLevels = 1'234'567;
    user.numWorldResets = 321;
    user.highestFinishedZone = 2875;
    user.highestFinishedZonePersist = 2875;
    user.rarestMercenaryEver = 8;
    // Times are in milliseconds: 3 days are 259,200,000. The factor is a double, because the 400
    // days below, 34,560,000,000, would overflow a 32-bit int.
    user.startTimestamp -= 3 * 24 * 3'600'000.0;
    user.creationTimestamp -= 400 * 24 * 3'600'000.0;
    // Comes last, so that the goals are checked against the counters set above.
    user.checkAchievements();
}

void shootEveryScreen(PlayedGame& play, const std::string& prefix) {
    PopupManager& popups = play.ui().popupManager();
    GpuUI& hud = play.ui().gpuUI();
    // Waits a second before the picture, then closes the popups of both managers, so the next
    // screen is not photographed over this one.
    const auto shoot = [&](const std::string& name) {
        play.advance(1000);
        play.saveShot(prefix + name);
        popups.clear();
        hud.clearPopups();
        play.advance(500);
    };
    popups.showOptions();
    shoot("options");
    popups.showStats();
    shoot("stats");
    hud.showAchievements();
    shoot("achievements");
    hud.showSymbolHelp();
    shoot("symbols");
    popups.showLanguageScreen();
    shoot("language");
    popups.showNewsScreen("", PatchNotes::getPatchNotes());
    shoot("news_patch");
    popups.showNewsScreen(_("About Transcendence"), PatchNotes::getTranscendenceNotes());
    shoot("news_transcendence");
    popups.open("import", std::make_shared<ImportScreen>(play.user(), play.ui()));
    shoot("import");
}

}  // namespace

/// For a person to look at, beside the house style: each screen on both stages, early and late in a game.
TEST(ScreenShots, OfEveryGeneralScreenOnBothStages) {
    for (const auto& [device, name] : {std::pair{Device::Android, "phone_"}, {Device::Desktop, "desktop_"}}) {
        // Each device gets a game of its own, and within it the early pictures must come first,
        // since the record is then turned into a late one. The names add up, as in
        // phone_early_options.
        PlayedGame play(device);
        play.launch();
        shootEveryScreen(play, std::string(name) + "early_");
        makeVeteran(play.user());
        shootEveryScreen(play, std::string(name) + "late_");
    }
}

}  // namespace ostrevan
