/*
 * Drives the gild screen of the heroes tab, where a gild is demoted to a random hero for two souls
 * or pulled to a chosen hero for 80. The screen lives among the popups of gpuUI, while its
 * questions and messages belong to popupManager, so the two can close separately. Each test sets
 * souls and gilds first, then opens the screen and taps the buttons of a hero's row. The results
 * are read back from the heroes and the soul count.
 */
#include "app/SkarvinMain.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Formatters.h"
#include "framework/console/Console.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "platform/scene/input/Events.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/GildEntry.h"
#include "ui/popups/GildScreen.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {
namespace {

class Gilds : public Play {
protected:
    /// Far on, with gilds only where the test puts them.
    void arrange(double souls) {
        launch();
        game().console().processInput("goto 120");
        // Clears the gilds of all heroes, so that the totals and the offers depend solely on what
        // a test sets afterwards.
        for (const auto& [uid, hero] : user().heroCollection->heroes)
            hero->epicLevel = 0;
        user().heroSouls = BigNumber(souls);
        user().highestGold = BigNumber("1e40");
        // Runs last, so the attributes are derived from the fields changed above.
        user().attributes().recalculate();
    }

    Hero& hero(int id) { return user().heroCollection->getById(id); }

    // Null while the screen is closed.
    GildScreen* screen() { return static_cast<GildScreen*>(ui().gpuUI().getPopup("gildScreen")); }

    /// The heroes tab, scrolled down to its button of gilded heroes.
    void scrollToTheGildButton() {
        tapNode("tab0");
        stepFrames(30);
        // Keeps the drag in the lower part of the screen at either height: a height of 1136 gives
        // about 748, and 853 gives about 582, with the start of the drag 200 below.
        const double top = screenHeight() / 1.7 + 80;
        // Stops as soon as the button's text is found; the bound of 30 drags keeps a missing
        // button from looping forever.
        for (int drag = 0; drag < 30 && !findText("Transcendent"); ++drag) {
            // The loop counter hides the method of the same name, hence the explicit this.
            this->drag({320, top + 200}, {320, top}, 300);
            stepFrames(60);
        }
    }

    void openFromTheHeroesTab() {
        scrollToTheGildButton();
        tapText("Transcendent");
        // The rows come some frames after the screen, and entries() is checked right below.
        stepFrames(10);
        ASSERT_TRUE(screen());
        ASSERT_FALSE(screen()->entries().empty());
    }

    NodePtr button(int heroId, std::string_view name) {
        // Rows are found by hero id in the display of gpuUI, so the screen must be open and its
        // rows built.
        const SpritePtr row = ui().gpuUI().display()->child<Sprite>("gild" + std::to_string(heroId));
        return row->child(name);
    }

    void tapRowButton(int heroId, std::string_view name) { tap(button(heroId, name)); }
};

TEST_F(Gilds, DemotingMovesAGildElsewhereForTwoSouls) {
    arrange(10);
    hero(3).epicLevel = 2;
    openFromTheHeroesTab();
    saveShot(std::string("gild_screen_") + (screenHeight() > 900 ? "tall" : "short"));
    EXPECT_EQ(screen()->entries().front()->heroId(), 2);

    tapRowButton(3, "demote");
    stepFrames();
    EXPECT_EQ(hero(3).epicLevel, 1);
    // One gild left hero 3 and landed on another hero, so the total stays at two while the souls
    // fall from 10 to 8.
    EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), 2);
    EXPECT_EQ(user().heroSouls.toString(), "8");
    ASSERT_TRUE(ui().popupManager().isMessageOpen());
    tapText("Okay");

    // A hero without gilds has nothing to demote.
    tapRowButton(4, "demote");
    EXPECT_EQ(user().heroSouls.toString(), "8");
}

TEST_F(Gilds, PromotingAsksFirstAndPullsOneGild) {
    arrange(100);
    hero(3).epicLevel = 1;
    openFromTheHeroesTab();
    tapRowButton(2, "promote");
    stepFrames();
    tapText("No");
    EXPECT_EQ(hero(2).epicLevel, 0);

    tapRowButton(2, "promote");
    stepFrames();
    // One soul short of the price of 80, so Yes must check the price again and change nothing.
    user().heroSouls = BigNumber(79);  // spent while the question was open
    tapText("Yes");
    EXPECT_EQ(hero(2).epicLevel, 0);
    EXPECT_EQ(user().heroSouls.toString(), "79");

    user().heroSouls = BigNumber(100);
    tapRowButton(2, "promote");
    stepFrames();
    tapText("Yes");
    EXPECT_EQ(hero(2).epicLevel, 1);
    EXPECT_EQ(hero(3).epicLevel, 0);
    // 100 souls less the price of 80; the gild came from hero 3, the sole holder.
    EXPECT_EQ(user().heroSouls.toString(), "20");
    // The hero now holds every gild: there is none left to pull.
    EXPECT_EQ(button(2, "promote")->color(), GildEntry::DISABLED);
}

TEST_F(Gilds, AQuestionThatOutlivesTheScreenDoesNothing) {
    arrange(1000);
    hero(3).epicLevel = 5;
    openFromTheHeroesTab();
    tapRowButton(2, "max");
    stepFrames();
    // Closes the gild screen but not the question, which popupManager holds and which can still be
    // answered.
    ui().gpuUI().clearPopups();
    stepFrames();
    tapText("Yes");
    EXPECT_EQ(hero(2).epicLevel, 0);
    EXPECT_EQ(user().heroSouls.toString(), "1000");
}

TEST_F(Gilds, MaxOffersWhatTheSoulsAndTheOtherGildsAllow) {
    struct Case {
        double souls;
        int elsewhere;
        int offered;
        const char* cost;  ///< as the question words it
    };
    // The offer is the least of the souls divided by 80, the gilds elsewhere and 9999. 200 souls
    // pay for two, three gilds elsewhere limit 10000 souls to three, and a million souls would pay
    // for 12500 but stop at 9999. Where just one could be promoted, as with 159 souls or a single
    // gild elsewhere, no question comes.
    for (const auto [souls, elsewhere, offered, cost] : std::initializer_list<Case>{{200, 10, 2, "160"},
                                                                                    {10000, 3, 3, "240"},
                                                                                    {159, 10, 0, ""},
                                                                                    {1000, 1, 0, ""},
                                                                                    {1000000, 20000, 9999, "799920"}}) {
        arrange(souls);
        hero(3).epicLevel = elsewhere;
        openFromTheHeroesTab();
        tapRowButton(2, "max");
        stepFrames();
        EXPECT_EQ(ui().popupManager().getPopup("confirm") != nullptr, offered > 0) << souls;
        if (offered > 0) {
            const std::string question = hero(2).name() + "\n\nPromote All to Promote " + std::to_string(offered) +
                                         "x (cost " + cost + " Tessarins)";
            EXPECT_TRUE(findText(question)) << question;
            tapText("Yes");
            EXPECT_EQ(hero(2).epicLevel, offered) << souls;
            EXPECT_EQ(user().heroSouls.toFloat(), souls - 80 * offered) << souls;
        }
        // Ends the game, as the next case launches its own.
        quit();
    }
}

TEST_F(Gilds, TheScreenSurvivesTheBackKeyAResetAndADoubleTap) {
    arrange(1000);
    hero(3).epicLevel = 4;
    scrollToTheGildButton();
    // Closed before its rows come.
    tapText("Transcendent");
    pressKey(Key::BACK);
    // Gives rows that were still pending the time to come, which must not bring the screen back.
    stepFrames(10);
    EXPECT_FALSE(screen());

    tapText("Transcendent");
    stepFrames(10);
    tapRowButton(3, "demote");
    // No frame runs between the two taps, and only one gild may go: hero 3 falls from 4 to 3.
    tapRowButton(3, "demote");
    stepFrames();
    pressKey(Key::BACK);  // the message and the screen together
    stepFrames(10);
    EXPECT_FALSE(screen());
    EXPECT_EQ(hero(3).epicLevel, 3);

    ui().gpuUI().showGildScreen();
    stepFrames(10);
    // The screen has to stay open through the reset, as the check below demands.
    game().console().processInput("reset");
    stepFrames(70);
    ASSERT_TRUE(screen());
    tapRowButton(3, "demote");
    pressKey(Key::BACK);
    pressKey(Key::BACK);
    stepFrames(10);
    EXPECT_FALSE(screen());
}

}  // namespace
}  // namespace ostrevan
