/*
 * Plays the heroes, skills, shop and cards tabs of a running game from the player's side. A test
 * launches the game, writes the state it needs straight into the user data, lets time advance so
 * that the screens catch up, then taps nodes found by name and checks both the record and what is
 * drawn. The launch has to come first, since the record and the stage are those of the running
 * game. One fixture holds the shared steps, and two parameterized ones build on it to repeat the
 * layout checks per device, the second also per language.
 */
#include "app/SkarvinMain.h"
#include "core/data/StaticData.h"
#include "core/numbers/BigNumber.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/console/Console.h"
#include "models/LanguageManager.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/items/Items.h"
#include "models/skills/ActionBar.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/panels/skills/ActionBarUI.h"
#include "ui/panels/skills/SkillPanel.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

constexpr const char* HEROES_TAB = "tab0";
constexpr const char* SKILLS_TAB = "tab1";
constexpr const char* SHOP_TAB = "tab2";
constexpr const char* ANCIENTS_TAB = "tab3";

/// The stories below share these steps.
class Progression : public testing::Test, public PlayedGame {
protected:
    explicit Progression(Device device = Device::Android) : PlayedGame(device) {}

    // The tabs are toggles: a tap on the one already open closes it. A test that wants a tab built
    // afresh therefore taps it twice.
    void openTab(const char* tab) {
        tapNode(tab);
        advance(500);  // the panel slides in
    }
    /// A digit of the top row.
    void pressDigit(int position) {
        // Digit keys are addressed by their character codes, so position 1 becomes '1'. This holds
        // for 0 to 9 only.
        pressKey('0' + position);
        stepFrames();
    }
    bool isOpen(std::string_view uid) { return ui().popupManager().getPopup(uid) != nullptr; }
    /// A text on screen that begins with `start`.
    std::shared_ptr<TextField> textStarting(std::string_view start) {
        std::shared_ptr<TextField> found;
        // A hidden node ends the walk for its whole subtree, so text inside a closed panel is not
        // found. Later matches replace earlier ones, and the classic root is walked last, so its
        // texts win. Without a match the result is null.
        std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
            if (!node->visible()) return;
            if (const auto field = std::dynamic_pointer_cast<TextField>(node);
                field && field->text().starts_with(start))
                found = field;
            if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node))
                for (const NodePtr& child : sprite->children())
                    walk(child);
        };
        walk(stage().gpuRoot());
        walk(stage().classicRoot());
        return found;
    }
    /// Drags the open list up by `distance`, and lets it settle.
    void scrollList(double distance) {
        // A positive distance starts near the bottom edge and moves up; a negative one starts
        // higher and moves down. On a stage 1136 high, 150 drags from 1036 to 886, and -150 from
        // 906 to 1056.
        const double from = stage().height() - (distance > 0 ? 100 : 230);
        drag({320, from}, {320, from - distance}, 400);
        advance(1500);
    }
    // Ask only about a skill that has been used: at() throws where there is no entry, while a
    // subscript would quietly add one.
    double cooldownStart(int skillId) { return user().skillCooldowns.at(skillId); }

    /// Scrolls the open list until the row's button is well inside it, and taps that.
    void tapButtonOf(std::string_view row) {
        // A row out of view is hidden, so look for it among all.
        std::shared_ptr<Sprite> found;
        // Unlike the walk for texts, this one ignores visibility and keeps the first match, after
        // which the remaining calls return at once.
        std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
            const auto sprite = std::dynamic_pointer_cast<Sprite>(node);
            if (!sprite || found) return;
            if (node->name() == row) found = sprite;
            for (const NodePtr& child : sprite->children())
                walk(child);
        };
        walk(stage().gpuRoot());
        // On failure this leaves only the helper, and the calling test goes on to its next line.
        ASSERT_TRUE(found) << "no row " << row;
        const NodePtr button = found->child("actionButton");
        // The first loop lifts a button that is too low, the second lowers one that is too high.
        // On a stage 1136 high the centre should end between about 738 and 996. The limit of ten
        // drags keeps a list that has reached its end from looping for ever.
        for (int drags = 0; drags < 10 && centerOf(button).y > stage().height() - 140; ++drags)
            scrollList(150);
        for (int drags = 0; drags < 10 && centerOf(button).y < stage().height() / 1.7 + 70; ++drags)
            scrollList(-150);
        tap(button);
        stepFrames();
    }
    /// Gives the player cards, as summons would, leaving out those in `except`.
    void ownCards(int count, std::initializer_list<int> except = {}) {
        UserData& player = user();
        // The purchases are paid from a lent 1e12, and the player's own souls are put back
        // afterwards, so a test may set its balance before or after this call.
        const BigNumber souls = player.heroSouls;
        player.heroSouls = BigNumber(1e12);
        for (const auto& [id, row] : StaticData::instance().rows<AncientRow>()) {
            // The count is a target for all cards owned, not a number to add: ownCards(23) after
            // ownCards(17) aims at six more. Rows are tried in table order, and if they run out
            // first the player simply ends with fewer.
            if (player.ancients->numAncients() == count) break;
            if (!row.nonTranscendent && !player.ancients->has(id) && std::ranges::find(except, id) == except.end())
                player.ancients->purchaseAncient(id);
        }
        player.heroSouls = souls;
    }
    // The ids on offer, in the order the collection lists them; the popup names its nodes "card"
    // followed by the id.
    std::vector<int> offer() {
        std::vector<int> ids;
        for (const auto& [id, ancient] : user().ancients->getAncientsToChooseFrom())
            ids.push_back(id);
        return ids;
    }
    /// Uses the skill in the record, as a tap on the skills tab would.
    void startCooldown(int skillId) {
        // The record keeps the moment a cooldown began, not the time left. Tests make a skill
        // ready by moving that moment into the past.
        user().unlockSkill(skillId);
        user().startSkillCooldown(skillId, serverTime());
    }
};

}  // namespace

TEST_F(Progression, AnUpgradeUnlocksFlurrantWhichATapAndADigitKeyUse) {
    launch();
    UserData& player = user();
    // The level and the gold together put the upgrades within reach; the level is written
    // directly, so nothing has been bought yet when the key is first pressed.
    player.heroCollection->getById(Hero::CLICK_HERO_ID).level = 40;
    player.gold = BigNumber(1e9);
    player.numWorldResets = 2;  // the heroes tab offers to buy every upgrade
    pressDigit(1);
    EXPECT_TRUE(player.isSkillLocked(ActionBar::FLURRANT)) << "a locked skill is not used by a key";

    openTab(HEROES_TAB);
    advance(1500);  // the rows of the heroes that the gold unlocks come in
    scrollList(3000);
    scrollList(3000);
    tapNode("buyAllButton");
    ASSERT_FALSE(player.isSkillLocked(ActionBar::FLURRANT));

    openTab(SKILLS_TAB);
    EXPECT_TRUE(findText("Flurrant"));
    tapNode("skill1");
    EXPECT_GT(player.getSkillCooldown(ActionBar::FLURRANT), 0);
    EXPECT_GT(player.skillFreeClicksEnd, serverTime());
    // The start moment serves as the mark of a use: a refused tap or key leaves it equal, and an
    // accepted one moves it forward.
    const double firstUse = cooldownStart(ActionBar::FLURRANT);
    advance(1500);
    // The last digit is left open so that a few frames more or less do not matter: 00:20 to 00:29
    // all pass.
    EXPECT_TRUE(textStarting("00:2")) << "over the icon, the time left of the flurry";
    advance(30'000);
    // About 31.5 seconds after the use, a ten-minute cooldown has some 9 minutes 28 seconds left.
    EXPECT_TRUE(textStarting("09:2")) << "and then of the cooldown";
    saveShot("skills_flurrant_cooling");

    tapNode("skill1");
    pressDigit(1);
    EXPECT_EQ(cooldownStart(ActionBar::FLURRANT), firstUse) << "a cooling skill is used neither by tap nor by key";

    // Ten minutes later, with the tab closed, the key finds the skill ready.
    tapNode("panelCloseButton");
    // Times are in milliseconds, so this is ten minutes. The stored start now lies before the
    // first use, and only a new use can lift it above that again.
    player.skillCooldowns[ActionBar::FLURRANT] -= 600'000;
    pressDigit(1);
    EXPECT_GT(cooldownStart(ActionBar::FLURRANT), firstUse);

    // After a restart the bar knows nothing yet, and a key must still ask the rules.
    const double secondUse = cooldownStart(ActionBar::FLURRANT);
    // From here on the record is asked for anew through user(), since the reference taken before
    // the restart need not name the record of the running game.
    restart();
    pressDigit(1);
    EXPECT_EQ(user().skillCooldowns.at(ActionBar::FLURRANT), secondUse);

    // Keys are letters while a text field has them.
    user().skillCooldowns[ActionBar::FLURRANT] -= 600'000;
    // The flurry's end moves back together with the cooldown's start, so that the record agrees
    // with itself, as if ten minutes had passed for both.
    user().skillFreeClicksEnd -= 600'000;
    const auto field = std::make_shared<TextField>(200, 40);
    runtime().dispatch([&] {
        classicRoot().addChild(field);
        stage().setFocus(field);
    });
    pressDigit(1);
    // Exactly the shifted value: the skill was ready, so only the focused field can have kept the
    // key from using it.
    EXPECT_EQ(user().skillCooldowns.at(ActionBar::FLURRANT), secondUse - 600'000);
    // Taking the field off the stage gives the keys back to the game, and the same press now uses
    // the skill.
    runtime().dispatch([&] { field->removeFromParent(true); });
    pressDigit(1);
    EXPECT_GT(user().skillCooldowns.at(ActionBar::FLURRANT), secondUse);
}

TEST_F(Progression, EveryShopItemIsBoughtWithVoskitesAfterAYes) {
    launch();
    UserData& player = user();
    player.rubies = 1000;
    // Item 4 is sold only from zone 105 on, so a lower value would leave its row locked.
    player.highestFinishedZonePersist = 105;
    player.numWorldResets = 2;                         // equipment shows
    player.persistentVars->nextRatePromptTime = 1e15;  // putting the chests away would ask for a rating
    startCooldown(ActionBar::FLURRANT);
    startCooldown(ActionBar::ZORVANE);  // which the refresher leaves alone
    advance(1000);
    openTab(SHOP_TAB);
    saveShot("shop_first_rows");

    // Every purchase passes through the question, and the wait lets the popup go before the next
    // row is tapped. The assertion leaves only this lambda, not the test.
    const auto buy = [&](int itemId) {
        tapButtonOf("shopItem" + std::to_string(itemId));
        ASSERT_TRUE(isOpen("confirm")) << "item " << itemId;
        tapText("Yes");
        advance(500);
    };
    const BigNumber gold = player.gold;
    buy(1);
    EXPECT_TRUE(player.gold.gt(gold));
    buy(2);
    EXPECT_EQ(player.heroCollection->getTotalEpicLevels(), 3);
    // The chests that reveal the three stand over the shop until they are put away.
    ASSERT_TRUE(isOpen("unpackHeroes"));
    pressKey(Key::BACK);
    // Two skills are cooling here, but only the one that the refresher resets counts toward the
    // price, so 2 leave the balance and not 4.
    const double rubiesBeforeRefresh = player.rubies;
    buy(3);
    EXPECT_EQ(player.getSkillCooldown(ActionBar::FLURRANT), 0);
    EXPECT_GT(player.getSkillCooldown(ActionBar::ZORVANE), 0);
    EXPECT_EQ(player.rubies, rubiesBeforeRefresh - 2) << "one skill made ready, at 2 each";
    const BigNumber souls = player.heroSouls;
    buy(4);
    EXPECT_TRUE(player.heroSouls.gt(souls));
    buy(5);
    EXPECT_EQ(player.items->length(), 3);
    ASSERT_TRUE(isOpen("unpackItems")) << "the three come in chests";
    pressKey(Key::BACK);
    buy(6);
    EXPECT_TRUE(player.paidForRubyMultiplier);
    // The prices of items 1 to 6 in the order bought, 232 in all, which leaves 768. A purchase
    // charged twice or not at all would show here.
    EXPECT_EQ(player.rubies, 1000 - 15 - 30 - 2 - 50 - 35 - 100);
    saveShot("shop_after_every_item");

    // The bought banner leaves the list at the next opening.
    tapNode(SHOP_TAB);
    // The tap before this one closed the tab, so this one opens it with a newly made list.
    openTab(SHOP_TAB);
    EXPECT_FALSE(findNode("shopItem6"));
    EXPECT_TRUE(findNode("shopItem1"));
}

TEST_F(Progression, TheShopOpensAtTheRowAskedForAndAnOpenShopStaysPut) {
    launch();
    user().rubies = 1000;
    advance(1000);
    MainPanel& tabs = ui().battleUI().mainPanel();
    const auto firstRowY = [&] { return findNode("shopItem1")->globalBounds().y; };
    // The tab is selected through the panel itself, because a tap on the tab button cannot name a
    // row.
    const auto openShopAt = [&](int row) {
        runtime().dispatch([&] { tabs.selectShopTab(row); });
        advance(500);
    };

    openShopAt(0);
    const double top = firstRowY();
    openShopAt(1);  // already open: the list is not moved under the player
    EXPECT_EQ(tabs.currentTab(), Tab::Shop);
    EXPECT_DOUBLE_EQ(firstRowY(), top);

    // The shop must be closed first, since the row asked for has an effect only while it opens.
    runtime().dispatch([&] { tabs.selectNoTab(); });
    advance(500);
    openShopAt(1);
    // Stage y grows downward, so a list moved up to a later row leaves the first row at a smaller
    // y than at rest.
    EXPECT_LT(firstRowY(), top);
}

TEST_F(Progression, AShopRowWithoutTheVoskitesOrThePriceOfTheYesSellsNothing) {
    launch();
    UserData& player = user();
    player.rubies = 1;
    startCooldown(ActionBar::FLURRANT);
    // Unlocked but not yet used, so it adds nothing to the refresher's price until the digit key
    // starts it below.
    player.unlockSkill(ActionBar::RAGEVELL);
    advance(1000);
    openTab(SHOP_TAB);

    tapButtonOf("shopItem3");
    EXPECT_FALSE(isOpen("confirm")) << "2 Voskites are asked, 1 is there";
    EXPECT_TRUE(isOpen("buyRubies")) << "short of Voskites, the way to more opens";
    EXPECT_EQ(player.rubies, 1);
    // Four digits are needed for the grouping to show. The wait that follows gives the open popup
    // time to take up the new balance.
    player.rubies = 1461;
    advance(1000);
    const auto balance = ui().popupManager().getPopup("buyRubies")->display()->find<TextField>("rubyCount");
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->text(), "1,461") << "the balance grouped, as the shop shows it";
    player.rubies = 1;
    pressKey(Key::BACK);

    // The question asks 2; before the answer a digit key sets a second skill cooling, and the price becomes 4.
    player.rubies = 2;
    tapButtonOf("shopItem3");
    ASSERT_TRUE(isOpen("confirm"));
    pressDigit(2);
    ASSERT_GT(player.getSkillCooldown(ActionBar::RAGEVELL), 0);
    tapText("Yes");
    // Two cooling skills at 2 each make 4, more than the 2 held, so the yes buys nothing. Had the
    // price of the question still counted, the balance would be 0.
    EXPECT_EQ(player.rubies, 2);
    EXPECT_GT(player.getSkillCooldown(ActionBar::FLURRANT), 0);
}

TEST_F(Progression, CardsAreSummonedRerolledLevelledAndGivenBack) {
    launch();
    UserData& player = user();
    player.heroSouls = BigNumber(1000);
    advance(1000);
    openTab(ANCIENTS_TAB);
    EXPECT_FALSE(findNode("respecButton")) << "nothing to give back yet";

    tapNode("summonButton");
    ASSERT_TRUE(isOpen(PopupManager::ANCIENT_CHOICE_UID));
    EXPECT_FALSE(findText("Accept")) << "until a card is chosen";
    // The ids are kept because the offer changes once a card is taken, while the row and the level
    // are checked by this id to the end.
    const std::vector<int> firstOffer = offer();
    ASSERT_EQ(firstOffer.size(), 4u);
    tapNode("card" + std::to_string(firstOffer[0]));
    saveShot("summoning_card_chosen");
    tapText("Accept");
    EXPECT_FALSE(isOpen(PopupManager::ANCIENT_CHOICE_UID));
    ASSERT_TRUE(player.ancients->has(firstOffer[0]));
    EXPECT_EQ(player.heroSouls.toString(), "999") << "the first card costs 1";
    const std::string row = "ancient" + std::to_string(firstOffer[0]);
    advance(200);
    EXPECT_TRUE(findNode(row)) << "the new card joins the open list";

    // A reroll costs a third of the price, and opens the popup again on a new offer.
    tapNode("summonButton");
    const std::vector<int> before = offer();
    tapText("Reroll");
    EXPECT_TRUE(isOpen(PopupManager::ANCIENT_CHOICE_UID));
    EXPECT_NE(offer(), before);
    // The reroll took 1 from the 999 left after the first card. The comparison is by nearness
    // because the amount is read as a floating-point number.
    EXPECT_NEAR(player.heroSouls.numberValue(), 998, 1e-9);
    pressKey(Key::BACK);
    EXPECT_FALSE(isOpen(PopupManager::ANCIENT_CHOICE_UID));

    tapButtonOf(row);
    EXPECT_EQ(player.ancients->getAncient(firstOffer[0]).level.toString(), "2");
    // One tap on this button goes from single levels to ten at once, so the next purchase takes
    // the card from level 2 to 12.
    tapNode("quantityButton");
    tapButtonOf(row);
    EXPECT_EQ(player.ancients->getAncient(firstOffer[0]).level.toString(), "12");
    advance(200);
    saveShot("cards_levelled");

    // Everything spent comes back at 75%, and the tab closes on an empty list.
    const BigNumber refund = player.getRespecHeroSouls();
    // The refund and the balance are both noted before the respec, which changes what they are
    // read from.
    const BigNumber soulsBefore = player.heroSouls;
    tapNode("respecButton");
    tapText("Yes");
    EXPECT_EQ(player.ancients->numAncients(), 0);
    EXPECT_EQ(player.heroSouls.toString(), soulsBefore.add(refund).toString());
    EXPECT_FALSE(ui().battleUI().mainPanel().currentTab());
    // The respec has already closed the tab, so a single tap opens it again.
    openTab(ANCIENTS_TAB);
    EXPECT_FALSE(findNode(row));
    EXPECT_TRUE(findNode("summonButton"));
}

TEST_F(Progression, TheSummoningShowsWholePricesAndOffersARerollOnlyWhereOneCanHelp) {
    launch();
    UserData& player = user();
    // With 17 cards owned the next one costs 5000, which does not divide evenly by three and so
    // puts the rounding to the test.
    ownCards(17);
    player.heroSouls = BigNumber(100'000);
    advance(1000);
    openTab(ANCIENTS_TAB);
    tapNode("summonButton");
    EXPECT_TRUE(findText("1667")) << "a third of 5000, rounded up, in whole digits";
    tapNode("card" + std::to_string(offer()[0]));
    EXPECT_TRUE(findText("5000"));
    saveShot("summoning_late");
    pressKey(Key::BACK);

    // Four cards can still be offered, and the two that never are do not count.
    ownCards(23);
    // The plain count of missing cards is still above the four of an offer, so it cannot be what
    // hides the reroll: a new offer would have to show the same four cards.
    ASSERT_GT(player.ancients->numAncientsRemaining(), 4);
    tapNode("summonButton");
    EXPECT_FALSE(findText("Reroll"));
    pressKey(Key::BACK);
}

TEST_F(Progression, WithoutTheTessarinsTheSummoningSendsThePlayerToTheShop) {
    launch();
    UserData& player = user();
    ownCards(10);
    // The balance lies between the two prices: 800 / 3 is 266.67, rounded up to 267, so a reroll
    // could be paid and the summon could not.
    player.heroSouls = BigNumber(500);  // the summon costs 800, the reroll 267
    advance(1000);
    openTab(ANCIENTS_TAB);
    tapNode("summonButton");
    tapNode("card" + std::to_string(offer()[0]));
    tapText("Accept");
    EXPECT_TRUE(findText("You need more Tessarins!"));
    EXPECT_EQ(player.ancients->numAncients(), 10);
    tapText("Get More");
    EXPECT_FALSE(isOpen(PopupManager::ANCIENT_CHOICE_UID));
    EXPECT_EQ(ui().battleUI().mainPanel().currentTab(), Tab::Shop);
    advance(500);  // the slide
    const NodePtr shopRow = findNode("shopItem4");
    ASSERT_TRUE(shopRow);
    // The lowest 60 units of the stage belong to the tab bar, so a row ending below that line
    // would be partly covered.
    EXPECT_LE(shopRow->globalBounds().bottom(), stage().height() - 60) << "the list moved up to the Tessarins";
    EXPECT_TRUE(findText("Defeat level 105 to unlock Tessarins.")) << "none are sold before zone 105";
    player.highestFinishedZonePersist = 105;
    // Just over one two-second refresh, so the rows have had their turn whenever the last one
    // fell.
    advance(2100);
    EXPECT_FALSE(findText("Defeat level 105 to unlock Tessarins.")) << "the rows' texts follow every two seconds";
    EXPECT_EQ(player.heroSouls.toString(), "500");
}

TEST_F(Progression, ACardThatTheConsoleBuysShowsOnTheOpenCardsTabAtOnce) {
    launch();
    user().heroSouls = BigNumber(1e12);
    ownCards(1);
    advance(1000);
    openTab(ANCIENTS_TAB);
    // Cards are handed out from the start of the table, so its last row is not the one owned
    // already.
    const int bought = StaticData::instance().rows<AncientRow>().rbegin()->first;
    ASSERT_FALSE(findNode("ancient" + std::to_string(bought)));
    game().console().processInput("purchaseAncient " + std::to_string(bought));
    // A few frames only, much less than a periodic refresh would need, so the list has to follow
    // the purchase itself.
    stepFrames();
    EXPECT_TRUE(findNode("ancient" + std::to_string(bought)));
}

TEST_F(Progression, OnceEveryCardIsOwnedTheCardsMoveUpIntoTheSummonButtonsRow) {
    launch();
    UserData& player = user();
    player.heroSouls = BigNumber(1e12);
    // The cards that no summoning offers come from the console; the summoning offers the last of the others.
    for (const auto& [id, row] : StaticData::instance().rows<AncientRow>())
        if (row.nonTranscendent) game().console().processInput("purchaseAncient " + std::to_string(id));
    // The console's cards count toward this target too, which leaves exactly one card to get, and
    // one that a summoning can offer.
    ownCards(player.ancients->totalAncientsInGame() - 1);
    advance(1000);
    openTab(ANCIENTS_TAB);
    // In the list, whose top shows while it rests there
    const auto firstCardTop = [&] {
        const auto rows = std::static_pointer_cast<Sprite>(findNode("ancientPanel"))->child<Sprite>("rows");
        // With no card in the list the top stays infinite, so the later comparisons with 0 fail
        // instead of passing on an empty list.
        double top = std::numeric_limits<double>::infinity();
        for (const NodePtr& row : rows->children())
            if (row->name().starts_with("ancient")) top = std::min(top, row->y());
        // A row's y is relative to the list, so it tells the place on screen only while the list
        // is not scrolled.
        EXPECT_EQ(rows->y(), 0);
        return top;
    };
    EXPECT_GT(firstCardTop(), 60) << "below the summon button";

    tapNode("summonButton");
    ASSERT_EQ(offer().size(), 1u);
    tapNode("card" + std::to_string(offer()[0]));
    tapText("Accept");
    ASSERT_EQ(player.ancients->numAncientsRemaining(), 0);
    advance(200);
    EXPECT_FALSE(findNode("summonButton"));
    EXPECT_EQ(firstCardTop(), 0) << "the first card stands at the list's top, with no bare band above it";
    saveShot("cards_all_owned");

    // And so it does when the tab opens again.
    openTab(ANCIENTS_TAB);
    // The first of the two taps closed the open tab; this one builds it again from the record.
    openTab(ANCIENTS_TAB);
    EXPECT_EQ(firstCardTop(), 0);
}

TEST_F(Progression, SkillButtonsShowTheTableCooldownAndWhoUnlocksALockedSkill) {
    launch();
    UserData& player = user();
    // Skill 3 must stay out of this list, since the checks further down need it locked.
    for (const int skill : {ActionBar::FLURRANT, ActionBar::DOUBLE_SKILL, ActionBar::ZORVANE, 6})
        player.unlockSkill(skill);
    // The first card costs 1, so this pays for exactly the purchase that follows.
    player.heroSouls = BigNumber(1);
    player.ancients->purchaseAncient(20);  // shortens the real cooldowns, not the shown ones
    player.ancients->getAncient(20).level = BigNumber(10);
    // Without a real reduction the descriptions would show the table's values anyway, and the
    // checks below would prove nothing.
    ASSERT_GT(player.ancients->skillCooldownPercent().numberValue(), 0);
    player.lastAdBonusTimestamp = serverTime();
    advance(1000);
    openTab(SKILLS_TAB);
    const ActionBarUI& bar = *ui().battleUI().mainPanel().skillPanel().actionBar();
    const auto description = [&](int skillId) { return bar.getActionButton(skillId).descriptionText->text(); };

    const std::pair<int, std::string_view> shown[] = {
        {ActionBar::FLURRANT, " Cooldown: 10m"}, {6, " Cooldown: 60m"}, {ActionBar::ZORVANE, " Cooldown: 8h"}};
    // Only the ending is compared, which leaves the wording of the effect before it free.
    for (const auto& [skill, ending] : shown)
        EXPECT_TRUE(description(skill).ends_with(ending)) << description(skill);
    EXPECT_EQ(description(3), "Unlocked by upgrading " + Hero(10).name());

    tapNode("skill3");
    advance(1000);
    EXPECT_EQ(player.getSkillCooldown(3), 0) << "a locked skill is not used";
    EXPECT_TRUE(findText("Bonus Drell!"));
    EXPECT_TRUE(findText("Watch an ad! +100% drell for 4 hours."));
    // The four hours began a few seconds ago, so the time left already reads just under them.
    EXPECT_TRUE(textStarting("3h59m")) << "the bonus that has just begun";
}

TEST_F(Progression, EchovaneGlowsWhileArmedAndHandsItsGlowOnToTheNextSkill) {
    launch();
    user().unlockSkill(ActionBar::FLURRANT);
    user().unlockSkill(ActionBar::DOUBLE_SKILL);
    advance(1000);
    openTab(SKILLS_TAB);
    const ActionBarUI& bar = *ui().battleUI().mainPanel().skillPanel().actionBar();
    const auto glows = [&](int skillId) { return bar.getActionButton(skillId).glow->visible(); };

    // This is the button of DOUBLE_SKILL, and the second between use and check lets the bar take
    // up the change.
    tapNode("skill5");
    advance(1000);
    EXPECT_TRUE(glows(ActionBar::DOUBLE_SKILL));
    tapNode("skill1");
    advance(1000);
    EXPECT_FALSE(glows(ActionBar::DOUBLE_SKILL));
    EXPECT_TRUE(glows(ActionBar::FLURRANT));
    EXPECT_TRUE(bar.getActionButton(ActionBar::DOUBLE_SKILL).isDisabled) << "its cooldown goes on";
}

TEST_F(Progression, ACardAtOrPastItsMaximumLevelIsLevelledNoFurther) {
    launch();
    UserData& player = user();
    player.heroSouls = BigNumber(1e9);
    player.ancients->purchaseAncient(30);
    Ancient& card = player.ancients->getAncient(30);
    // Five below the maximum, so a purchase of ten ends five above it: a maximum of 50 would go
    // from 45 to 55.
    card.level = card.maxLevel() - 5;
    advance(1000);
    openTab(ANCIENTS_TAB);
    tapNode("quantityButton");
    tapButtonOf("ancient30");
    // Ten levels bought at once may pass the maximum, as the rules allow; from there on the card is done.
    EXPECT_EQ(card.level.numberValue(), card.maxLevel() + 5);
    EXPECT_TRUE(findText("MAX"));
    const BigNumber souls = player.heroSouls;
    // Both amounts are copies. The card itself is held by reference and would follow a second
    // purchase, hiding the difference.
    const BigNumber level = card.level;
    tapButtonOf("ancient30");  // at once, before the refresh greys the button
    EXPECT_EQ(card.level.toString(), level.toString());
    EXPECT_EQ(player.heroSouls.toString(), souls.toString());
}

TEST_F(Progression, ADoubleTapSummonsOnceAndBuysOnce) {
    launch();
    UserData& player = user();
    player.heroSouls = BigNumber(100);
    player.rubies = 100;
    advance(1000);
    openTab(ANCIENTS_TAB);
    tapNode("summonButton");
    tapNode("card" + std::to_string(offer()[0]));
    // The button is looked up once and kept, because after the first tap the popup may be gone and
    // a second search would find nothing.
    const NodePtr accept = findText("Accept");
    ASSERT_TRUE(accept);
    doubleTap(accept);
    stepFrames(5);
    EXPECT_EQ(player.ancients->numAncients(), 1);
    EXPECT_EQ(player.heroSouls.toString(), "99");

    openTab(SHOP_TAB);
    tapButtonOf("shopItem1");
    const NodePtr yes = findText("Yes");
    ASSERT_TRUE(yes);
    doubleTap(yes);
    stepFrames(5);
    // One purchase takes 15 from 100; a second yes would have left 70.
    EXPECT_EQ(player.rubies, 85);
    EXPECT_FALSE(ui().popupManager().hasPopups());
}

/// Pictures of every screen of these tabs, early and late, at both stage heights, for a person to look at; and the
/// checks that no list hides its end.
class ProgressionLooks : public Progression, public testing::WithParamInterface<Device> {
protected:
    // GetParam() is static in the test library, so it can be called here although the parameter
    // base is constructed after Progression.
    ProgressionLooks() : Progression(GetParam()) {}

    // The ending is the stage height, which keeps the pictures of the two devices from overwriting
    // each other.
    std::string shot(std::string_view name) {
        return std::string(name) + (GetParam() == Device::Desktop ? "_853" : "_1136");
    }
    /// Flings the open list to its end, and checks that `last` shows there above the tab bar.
    void expectListEndsWith(std::string_view last) {
        // The four drags ask for 2400 in all, and the list should then rest at its end. A row out
        // of view is not found, so a null node below means that the end was not reached.
        for (int flings = 0; flings < 4; ++flings)
            scrollList(600);
        const NodePtr node = findNode(last);
        ASSERT_TRUE(node) << last << " is not in view at the end of the list";
        EXPECT_LE(node->globalBounds().bottom(), stage().height() - 60) << last << " ends under the tab bar";
    }
    void lateGame() {
        UserData& player = user();
        player.numWorldResets = 14;
        player.highestFinishedZonePersist = 2150;
        player.rubies = 98'765;
        player.gold = BigNumber::fromParts(4.2, 212);
        ownCards(25);
        // The remainder spreads the second part over 6 to 10, so the levels vary from card to
        // card: id 13 gives 9. Card 6 alone stays at level 10.
        for (auto& [id, card] : player.ancients->ancients)
            card->level = id == 6 ? BigNumber(10) : BigNumber::fromParts(3.7, 6 + id % 5);
        player.heroSouls = BigNumber::fromParts(6.1, 96);
        for (const Skill& skill : ActionBar::skills())
            startCooldown(skill.id);
        player.lastAdBonusTimestamp = serverTime();
    }
};

TEST_P(ProgressionLooks, EarlyTabsAndSummoning) {
    launch();
    user().rubies = 40;
    user().heroSouls = BigNumber(3);
    advance(1000);
    openTab(SKILLS_TAB);
    saveShot(shot("early_skills"));
    expectListEndsWith("skill9");
    openTab(SHOP_TAB);
    saveShot(shot("early_shop"));
    // Without world resets the shop shows no equipment, so its list ends one row earlier than the
    // late one, which ends with item 5.
    expectListEndsWith("shopItem4");
    saveShot(shot("early_shop_end"));
    openTab(ANCIENTS_TAB);
    saveShot(shot("early_cards"));
    tapNode("summonButton");
    tapNode("card" + std::to_string(offer()[1]));
    saveShot(shot("early_summoning"));
}

TEST_P(ProgressionLooks, LateTabsAndSummoning) {
    launch();
    lateGame();
    advance(1000);
    openTab(SKILLS_TAB);
    advance(1000);
    saveShot(shot("late_skills"));
    expectListEndsWith("skill9");
    saveShot(shot("late_skills_end"));
    openTab(SHOP_TAB);
    saveShot(shot("late_shop"));
    expectListEndsWith("shopItem5");
    saveShot(shot("late_shop_end"));
    openTab(ANCIENTS_TAB);
    tapNode("quantityButton");
    // The second tap goes past ten at once to the next setting of the button.
    tapNode("quantityButton");
    advance(200);
    saveShot(shot("late_cards"));
    expectListEndsWith("respecButton");
    saveShot(shot("late_cards_end"));
    // The summon button sits at the top of the list, so the list has to come back from its end
    // before it can be tapped.
    for (int flings = 0; flings < 4; ++flings)
        scrollList(-600);
    tapNode("summonButton");
    tapNode("card" + std::to_string(offer()[0]));
    saveShot(shot("late_summoning"));
}

INSTANTIATE_TEST_SUITE_P(BothHeights, ProgressionLooks, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return info.param == Device::Desktop ? "Desktop" : "Android"; });

}  // namespace ostrevan

namespace ostrevan {
namespace {

/// The tabs' fitting at both stage heights, in English and in the long test language, for what they show.
class ProgressionFits : public Progression, public testing::WithParamInterface<std::tuple<Device, const char*>> {
protected:
    ProgressionFits() : Progression(std::get<0>(GetParam())) {}

    void launchInLanguage() {
        launch();
        // The language is set after the launch because the call needs the running game's user; for
        // "en" the game stays as it started.
        if (const std::string language = std::get<1>(GetParam()); language != "en")
            runtime().dispatch([&] { LanguageManager::setLanguage(language, user()); });
    }
    std::string shot(std::string_view name) {
        return std::string(name) + "_" + std::get<1>(GetParam()) +
               (std::get<0>(GetParam()) == Device::Desktop ? "_853" : "_1136");
    }
    /// The thousands of minutes that late cards give the skills make their descriptions three lines long.
    void giveLateCards() {
        ownCards(25);
        for (auto& [id, card] : user().ancients->ancients)
            card->level = BigNumber::fromParts(3.7, 6 + id % 5);
        // The levels are written past the purchase, so the values derived from them have to be
        // worked out again by hand.
        user().attributes().recalculate();
    }
};

// The name parts are joined by an underscore because test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothHeightsBothLanguages, ProgressionFits,
                         testing::Combine(testing::Values(Device::Android, Device::Desktop),
                                          testing::Values("en", "testlang")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Device::Desktop ? "Desktop" : "Android") +
                                    "_" + std::get<1>(info.param);
                         });

}  // namespace

TEST_P(ProgressionFits, ACardsTooltipCoversNoButtonOfTheSummoning) {
    launchInLanguage();
    ownCards(3);
    user().heroSouls = BigNumber(1000);
    advance(1000);
    openTab(ANCIENTS_TAB);
    tapNode("summonButton");
    ASSERT_TRUE(isOpen(PopupManager::ANCIENT_CHOICE_UID));
    const auto popup =
        std::dynamic_pointer_cast<Sprite>(ui().popupManager().getPopup(PopupManager::ANCIENT_CHOICE_UID)->display());
    // The cards join this list below, so a tooltip may cover neither its neighbours nor the card
    // it belongs to.
    std::vector<std::string> buttons{"okayButton", "acceptCost", "rerollButton", "rerollCost", "closeButton"};
    for (const int id : offer())
        buttons.push_back("card" + std::to_string(id));

    for (const int id : offer()) {
        tapNode("card" + std::to_string(id));
        // Read anew after each tap, since the tooltip's size and place go with the card chosen.
        const Rect tooltip = TooltipManager::instance().display()->globalBounds();
        for (const std::string& button : buttons) {
            const NodePtr part = popup->find<Node>(button);
            ASSERT_TRUE(part) << button;
            // A hidden part may lie under the tooltip, as there is nothing there to tap.
            EXPECT_FALSE(part->visible() && tooltip.intersects(part->globalBounds()))
                << "card " << id << "'s tooltip covers " << button;
        }
        EXPECT_LE(tooltip.bottom(), stage().height());
    }
    saveShot(shot("summoning_tooltip"));
}

TEST_P(ProgressionFits, ThreeLineSkillDescriptionsKeepClearOfTheirCardsBorder) {
    launchInLanguage();
    giveLateCards();
    // A locked skill shows who unlocks it instead of its description, so all must be unlocked for
    // the long texts to appear.
    for (const Skill& skill : ActionBar::skills())
        user().unlockSkill(skill.id);
    advance(1000);
    openTab(SKILLS_TAB);
    advance(1000);
    saveShot(shot("skills"));

    // Inside the parchment's inner edge, under the name.
    constexpr double BORDER = 10;
    const auto bar = std::dynamic_pointer_cast<Sprite>(findNode("actionBar"));
    ASSERT_TRUE(bar);
    for (const int skillId : {6, 1, 9, 2, 8}) {
        const auto button = bar->find<Sprite>("skill" + std::to_string(skillId));
        ASSERT_TRUE(button) << skillId;
        const auto name = button->find<TextField>("name");
        const auto description = button->find<TextField>("description");
        // The first child is drawn beneath the others and is the parchment. Its bottom is taken in
        // the button's own coordinates, the same as the texts below.
        const double parchmentBottom = button->children().front()->boundsIn(*button).bottom();
        // Text bounds are relative to their field, so the field's position is added: text from 2
        // to 62 in a field at y 30 spans 32 to 92. This needs a field that is a direct, unscaled
        // child of the button.
        const auto inButton = [](const TextField& field) {
            Rect text = field.textBounds();
            text.x += field.x();
            text.y += field.y();
            return text;
        };
        const Rect text = inButton(*description);
        const Rect nameText = inButton(*name);
        EXPECT_LE(text.bottom(), parchmentBottom - BORDER) << description->text();
        EXPECT_GE(text.y, nameText.bottom()) << description->text();
        // Makes sure that at least one text really reaches three lines, as short ones would pass
        // the border checks without testing them.
        if (skillId == 6) {
            EXPECT_GE(description->numLines(), 3) << "the long one to look at";
        }
    }
}

TEST_P(ProgressionFits, TheTopBarsDpsNoteFitsAt22PointsIn75) {
    launchInLanguage();
    giveLateCards();
    user().gold = BigNumber::fromParts(8.88, 288);
    // The longest note, after a number of damage per second with a suffix.
    Hero& hero = user().heroCollection->getById(30);
    hero.level = 4000;
    hero.damageMultiplier = BigNumber::fromParts(5.55, 20);
    user().attributes().recalculate();
    // Just over a minute without any input, after which the idle note stands in the bar.
    advance(61'000);
    const auto note = std::dynamic_pointer_cast<TextField>(findNode("dpsNote"));
    const auto dps = std::dynamic_pointer_cast<TextField>(findNode("dps"));
    ASSERT_TRUE(note && dps) << "the idle note shows";
    saveShot(shot("top_bar"));
    EXPECT_EQ(note->boxWidth(), 75);
    EXPECT_EQ(note->x(), dps->x() + 150);
    const Rect bar = findNode("topBar")->globalBounds();
    EXPECT_LE(note->globalBounds().right(), bar.right() - 20) << "inside the bar's dark strip";
    // The drawn width counts here, not the field's box, which may reach further than its digits.
    EXPECT_LE(dps->globalBounds().x + dps->textWidth(), note->globalBounds().x);
    EXPECT_EQ(note->format().size, 22) << "before it shrinks to fit its box";
}

TEST_P(ProgressionFits, GetMoreShowsTheTessarinRowWhileTheBannerIsStillForSale) {
    launchInLanguage();
    ownCards(10);
    user().heroSouls = BigNumber(500);
    user().rubies = 10;
    // While unsold the banner takes up room in the list and shifts the rows, so the scroll has to
    // be right with it there.
    ASSERT_FALSE(user().paidForRubyMultiplier);
    advance(1000);
    openTab(ANCIENTS_TAB);
    tapNode("summonButton");
    tapNode("card" + std::to_string(offer()[0]));
    // The button is tapped by its node name and the next one is found through the translation,
    // because the English labels do not show in the test language.
    tapNode("okayButton");
    const auto getMore = findText(_("Get More"));
    ASSERT_TRUE(getMore);
    tap(getMore);
    advance(500);
    saveShot(shot("shop_get_more"));

    const NodePtr row = findNode("shopItem4");
    ASSERT_TRUE(row) << "the Tessarin row is in view";
    const Rect place = row->globalBounds();
    // The balance takes the top 40 units of the panel, so a list moved too far up would slip the
    // row under it.
    EXPECT_GE(place.y, findNode("shopPanel")->globalBounds().y + 40) << "below the balance";
    EXPECT_LE(place.bottom(), stage().height() - 60) << "above the tab bar";
}

}  // namespace ostrevan
