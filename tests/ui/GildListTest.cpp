/*
 * Opens the list of gilded heroes and checks its layout, its tooltip and the demotion that a tap
 * on an entry starts. The tap raises a question, Yes pays two souls and moves the gild to another
 * hero, and the chest popup then shows the result. Souls and gilds are changed behind the open
 * popups to check that the conditions are tested again at the moment of use.
 */
#include "app/SkarvinMain.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Translate.h"
#include "framework/console/Console.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "platform/io/Files.h"
#include "platform/scene/input/Events.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {
namespace {

/// No control opens the gild list; the tests open it as its host would.
class GildList : public Play {
protected:
    void arrange(double souls) {
        launch();
        // Clears the gilds of all heroes, so the one given to hero 3 is the whole total. This
        // comes before the list opens, since the list keeps the counts it opened with.
        for (const auto& [uid, hero] : user().heroCollection->heroes)
            hero->epicLevel = 0;
        hero(3).epicLevel = 1;
        user().heroSouls = BigNumber(souls);
        ui().popupManager().showExaltedInfo();
        stepFrames();
        ASSERT_TRUE(ui().popupManager().getPopup("exalted"));
    }
    Hero& hero(int id) { return user().heroCollection->getById(id); }
    // Needs the list open, and throws for a hero without an entry, as the layout test shows for
    // hero 1.
    NodePtr entry(int id) {
        return ui().popupManager().getPopup("exalted")->display()->child("exalted" + std::to_string(id));
    }
};

TEST_F(GildList, EntriesStandFourToARowByHeroId) {
    arrange(2);
    saveShot("gild_list");
    EXPECT_THROW(entry(1), std::exception);
    // The list starts at hero 2. Hero 5 ends the first row at (714, 0), hero 6 starts the second
    // at (0, 64) and hero 9 ends it at (714, 64).
    for (const int id : {2, 5, 6, 9}) {
        const Point place = entry(id)->position();
        EXPECT_EQ(place.x, ((id - 2) % 4) * 238) << id;
        EXPECT_EQ(place.y, ((id - 2) / 4) * 64) << id;
    }
}

TEST_F(GildList, ATapDemotesForTwoSoulsAndTheChestShowsWhereTheGildWent) {
    arrange(1);
    tap(entry(3));
    EXPECT_FALSE(ui().popupManager().getPopup("confirm"));  // one soul is not enough
    tap(entry(2));                                          // a plain hero does not react
    EXPECT_FALSE(ui().popupManager().getPopup("confirm"));

    // Exactly the price, so the purchase leaves zero.
    user().heroSouls = BigNumber(2);
    tap(entry(3));
    ASSERT_TRUE(ui().popupManager().getPopup("confirm"));
    tapText("Yes");
    stepFrames();
    EXPECT_EQ(user().heroSouls.toString(), "0");
    EXPECT_EQ(hero(3).epicLevel, 0);
    EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), 1);
    EXPECT_TRUE(ui().popupManager().getPopup("unpackHeroes"));

    // The list keeps the count of its opening, but the hero has nothing left to give.
    ui().popupManager().remove(*ui().popupManager().getPopup("unpackHeroes"));
    // Enough souls for another demotion, so only the missing gild can be what keeps the question
    // away.
    user().heroSouls = BigNumber(10);
    EXPECT_EQ(std::static_pointer_cast<Clip>(entry(3))->currentLabel(), "gilded");
    tap(entry(3));
    EXPECT_FALSE(ui().popupManager().getPopup("confirm"));
}

TEST_F(GildList, YesAfterTheSoulsWereSpentChangesNothing) {
    arrange(2);
    tap(entry(3));
    // The price was covered when the question opened, so Yes has to check it again.
    user().heroSouls = BigNumber(0);
    tapText("Yes");
    EXPECT_EQ(hero(3).epicLevel, 1);
    EXPECT_EQ(user().heroSouls.toString(), "0");
}

TEST_F(GildList, TheDemoteTooltipCountsTheSoulsInThePlayersLanguage) {
    const char* const about = "Tap to demote an adventurer down 1x, and gain a new random transcendent. Costs 2 "
                              "Tessarins.\n\n";
    for (const auto& [souls, body] : {std::pair{1, "You have 1 Tessarin."}, {5, "You have 5 Tessarins."}}) {
        arrange(souls);
        moveTo(centerOf(entry(3)));
        EXPECT_TRUE(findText("Demote"));
        EXPECT_TRUE(findText(std::string(about) + body)) << body;
        // Takes the pointer off the entry, so the next hover starts afresh.
        moveTo({1, 1});
    }

    // Installed while the list is open; the tooltip still follows it. The game is the one from the
    // last round, with five souls.
    installCatalogue(Catalogue(readFile(assetPath("locale/testlang.mo")).value()));
    moveTo(centerOf(entry(3)));
    EXPECT_TRUE(findText("Démóté~~")) << "the header passes the catalogue";
    // The tildes in the middle end the first translated string, so the body is joined from two
    // separately translated parts.
    EXPECT_TRUE(findText("Táp tó démóté áñ ádvéñtúrér dówñ 1x, áñd gáíñ á ñéw ráñdóm tráñsçéñdéñt. Çósts 2 "
                         "Téssáríñs.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n\nÝóú hávé 5 Téssáríñs.~~~~~~~"))
        << "and so does its body";
    // Puts an empty catalogue back, so that later checks read the plain English texts.
    installCatalogue(Catalogue());
}

TEST_F(GildList, TheListSurvivesTheBackKeyAResetAndADoubleTap) {
    arrange(10);
    tap(entry(3));
    pressKey(Key::BACK);  // the question and the list together
    EXPECT_FALSE(ui().popupManager().getPopup("exalted"));
    EXPECT_EQ(hero(3).epicLevel, 1);

    ui().popupManager().showExaltedInfo();
    stepFrames();
    // The shared pointer keeps the entry alive, so it can be tapped after the reset even if the
    // list has let go of it.
    const NodePtr gilded = entry(3);
    tap(gilded);
    game().console().processInput("reset");
    stepFrames(70);
    tapText("Yes");
    tap(gilded);
    stepFrames(70);
    pressKey(Key::BACK);
    EXPECT_FALSE(ui().popupManager().getPopup("exalted"));
    EXPECT_FALSE(ui().popupManager().getPopup("unpackHeroes"));
}

}  // namespace
}  // namespace ostrevan
