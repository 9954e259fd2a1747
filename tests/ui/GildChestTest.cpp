/*
 * Plays through the popup of gild chests in a launched game. Gilds are credited to the hero
 * collection before a chest is opened, so the tests compare the total of epic levels around each
 * step while the chests merely reveal where the gilds went. Time moves by stepFrames, which lets
 * reveals and pending bursts run out. The last test leaves the chests aside and collects developer
 * gifts directly.
 */
#include "app/SkarvinMain.h"
#include "core/numbers/BigNumber.h"
#include "framework/console/Console.h"
#include "gamelib/rewards/DevGiftCollector.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "platform/scene/Clip.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/UnpackExaltedScreen.h"

namespace ostrevan {
namespace {

class GildChests : public Play {
protected:
    // Null while the popup is not open, which the tests use to check that it has closed. part()
    // dereferences the result, so it needs an open popup.
    UnpackExaltedScreen* chests() {
        return static_cast<UnpackExaltedScreen*>(ui().popupManager().getPopup("unpackHeroes"));
    }
    NodePtr part(std::string_view name) { return chests()->display()->child(name); }

    /// Far on, with the zone gifts of 100, 110 and 120 still to come.
    void arrangeZoneGifts() {
        launch();
        game().console().processInput("goto 120");
        // With nothing received yet, three gifts are owed; the last lies at 120, the highest
        // multiple of ten not above 125.
        user().highestFinishedZonePersist = 125;
        user().epicHeroReceivedUpTo = 0;
        user().persistentVars->setVariable("showGildedHeroHelp", false);
        stepFrames();
    }
};

TEST_F(GildChests, TheGiftButtonRevealsAZoneGildAndOpenAllTakesTheRest) {
    arrangeZoneGifts();
    const int gildsBefore = user().heroCollection->getTotalEpicLevels();
    tapNode("gift");
    stepFrames();
    ASSERT_TRUE(chests());
    // The gild is already credited while the chest is still shut.
    EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), gildsBefore + 1);
    EXPECT_NE(findText("Tap to open!"), nullptr);
    EXPECT_FALSE(part("chest1")->visible());
    saveShot("gild_chest_shut");

    const NodePtr chest = part("chest0");
    doubleTap(chest);  // a chest opens once
    stepFrames(30);
    EXPECT_FALSE(part("heroName0")->visible());
    // The name is hidden after 30 frames and shown after 70, so the reveal ends somewhere between.
    stepFrames(40);
    EXPECT_EQ(chests()->opened(), 1);
    EXPECT_TRUE(part("heroName0")->visible());
    EXPECT_TRUE(part("closeButton")->visible());
    EXPECT_TRUE(part("openAllButton")->visible());
    EXPECT_FALSE(part("getMoreButton")->visible());  // never on a phone
    saveShot("gild_chest_open");

    tapText("Open All");
    EXPECT_FALSE(chests());
    EXPECT_EQ(user().epicHeroReceivedUpTo, 120);
    // One gild came with the button and two with Open All, one for each of the three zones.
    EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), gildsBefore + 3);
    stepFrames();
    EXPECT_FALSE(findNode("gift"));
}

TEST_F(GildChests, ClosingAtAnyMomentCancelsTheRevealAndKeepsTheGild) {
    arrangeZoneGifts();
    // Back comes before a frame has run, right after the taps, in the middle of the reveal and
    // after it.
    for (const int framesBeforeBack : {0, 1, 30, 70}) {
        // Read anew in each round, as the three gilds of the previous round stay.
        const int gilds = user().heroCollection->getTotalEpicLevels();
        ui().popupManager().showUnpackExalted(user().gildRandomHeroes(3));
        stepFrames();
        tap(part("chest0"));
        tap(part("chest1"));
        stepFrames(framesBeforeBack);
        pressKey(Key::BACK);
        EXPECT_FALSE(chests()) << framesBeforeBack;
        stepFrames(120);  // the reveals and the bursts that were pending
        EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), gilds + 3);
    }

    ui().popupManager().showUnpackExalted({2, 3, 4});
    stepFrames();
    tap(part("chest2"));
    // The reset comes while the chest is opening; the popup must stay and still count it as
    // opened.
    game().console().processInput("reset");
    stepFrames(120);
    ASSERT_TRUE(chests());
    EXPECT_EQ(chests()->opened(), 1);
    pressKey(Key::BACK);
    EXPECT_FALSE(chests());
}

TEST_F(GildChests, AShutChestStaysShutUnderThePointer) {
    arrangeZoneGifts();
    ui().popupManager().showUnpackExalted({2, 3, 4});
    stepFrames();
    expectShutUntilTapped(std::dynamic_pointer_cast<Clip>(part("chest1")), "gild_chest_under_pointer");
}

TEST_F(GildChests, TheConsoleGildsRevealTheFirstRound) {
    launch();
    game().console().processInput("epic 3");
    stepFrames();
    ASSERT_TRUE(chests());
    // An absolute total, so gilds that the launched game began with would be counted too.
    EXPECT_EQ(user().heroCollection->getTotalEpicLevels(), 9);
}

TEST_F(GildChests, DeveloperGiftsComeOnceEachAndInOrder) {
    launch();
    DevGiftCollector gifts;
    gifts.init(user(), game());
    const BigNumber souls = user().heroSouls;
    const double respecs = user().freeRespecs;
    for (int round = 0; round < 4; ++round) {
        gifts.collectNextGift();
        // Clears the popups so that the message checked below can come only from the gift
        // collected by its id.
        ui().popupManager().clear();
    }
    EXPECT_EQ(user().heroSouls.toString(), souls.addN(30).toString());
    EXPECT_EQ(user().freeRespecs, respecs + 3);
    EXPECT_TRUE(user().hasDevGift(1));  // only ever by its id

    gifts.collectDevGift(1);
    EXPECT_TRUE(ui().popupManager().isMessageOpen());
    EXPECT_EQ(user().heroSouls.toString(), souls.addN(35).toString());
    gifts.collectDevGift(7);
    EXPECT_EQ(user().heroSouls.toString(), souls.addN(35).toString());
}

}  // namespace
}  // namespace ostrevan
