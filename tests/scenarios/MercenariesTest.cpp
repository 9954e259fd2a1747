/*
 * Plays the mercenaries tab as a player would, on two screen heights: hiring, questing,
 * collecting, reviving, burying, dismissing and the locked state. The fixture finds rows by the
 * slot number in their node names, taps the parts that show, and compares the screen with the
 * roster in the player's record. Tests launch first, then write currency, lifetimes or quests
 * straight into the models, and open the tab, which needs some game time to slide in and refresh.
 * Hours pass by jumping the clock, or by closing the game and coming back.
 */
#include "models/mercenaries/Mercenaries.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "models/items/Items.h"
#include "models/mercenaries/Mercenary.h"
#include "models/mercenaries/MercenaryLines.h"
#include "platform/scene/Shape.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/mercenaries/MercenaryEntry.h"
#include "ui/popups/PopupManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace ostrevan {

namespace {

// One suffix serves the test names and the screenshots, so the pictures of the two heights do not
// overwrite each other.
std::string nameOf(Device device) {
    return device == Device::Android ? "tall" : "short";
}

// The clock's helpers take milliseconds while mercenaries count in seconds, hence the divisions by
// 1000 below: ten days are 10 * 24 * HOUR_MS / 1000 = 864,000 seconds.
constexpr double HOUR_MS = 3'600'000;

/// The panel's texts and buttons as they show, on the stage.
void collectShownParts(const Node& node, std::vector<std::pair<std::string, Rect>>& parts) {
    // A hidden node hides all that it holds, so the walk stops here and its children are not
    // collected either.
    if (!node.visible()) return;
    const auto field = dynamic_cast<const TextField*>(&node);
    if ((field && !field->text().empty()) || node.name().ends_with("Button"))
        parts.emplace_back(field ? field->text() : node.name(), node.globalBounds());
    // The walk goes on below a button as well, so its label is listed besides the button itself.
    if (const auto sprite = dynamic_cast<const Sprite*>(&node))
        for (const NodePtr& child : sprite->children())
            collectShownParts(*child, parts);
}

}  // namespace

/// Plays on both screen heights, for the layouts must fit each.
class MercenariesPlay : public testing::TestWithParam<Device>, public PlayedGame {
public:
    MercenariesPlay() : PlayedGame(GetParam()) {}

    void shot(const std::string& name) { saveShot("mercenaries_" + name + "_" + nameOf(GetParam())); }
    Mercenaries& roster() { return *user().mercenaries; }
    bool isOpen(std::string_view uid) { return ui().popupManager().getPopup(uid) != nullptr; }
    double now() { return ServerTimeKeeper::instance().timestamp(); }

    // Writes the record after the launch and before the tab is opened, because the first visit
    // after an ascension hands out the free recruit. The `rubies` field holds what the screen
    // calls Voskites; a hire costs 40 of them, so the default of 0 allows none.
    void launchAscended(double rubies = 0) {
        launch();
        user().numWorldResets = 1;
        user().rubies = rubies;
    }

    // Leaves the tab open with its rows built, which the row helpers below rely on. It opens for a
    // locked tab too, as the panel is there in either case.
    void openTab() {
        advance(300);  // the tab bar offers its tabs as it refreshes
        tapNode("tab4");
        advance(500);  // the slide, and the first refresh
        ASSERT_TRUE(findNode("mercenaryPanel"));
    }

    /// Closes the game, lets the time pass, and opens it again, past the welcome.
    void comeBackAfter(double ms) {
        // The clock moves after the quit and before the new runtime, so no frame of the game sees
        // the time pass: whatever happened meanwhile has to be worked out from the saved record at
        // launch. Fetch mercenaries from the roster again after this call.
        goToBackground();
        quit();
        clock().advance(ms);
        restartRuntime();
        launch();
        runtime().dispatch([this] { ui().popupManager().clear(); });  // the welcome
    }

    /// The quip's balloon, which must leave every text and button of the panel readable and free.
    void expectQuipClearOfThePanel(const std::string& quip) {
        // Looked up by name on the stage, and the panel further down likewise, so the quip must
        // still be showing and the tab open when this is called.
        const auto bubble = std::dynamic_pointer_cast<Sprite>(findNode(MercenaryEntry::QUIP_NAME));
        ASSERT_TRUE(bubble) << quip;
        EXPECT_EQ(bubble->find<TextField>("quipText")->text(), quip);
        const Rect balloon = bubble->find<Node>("quipBubble")->globalBounds();
        EXPECT_GE(balloon.x, 0) << quip;
        EXPECT_LE(balloon.right(), SCREEN_WIDTH) << quip;
        const auto words = bubble->find<TextField>("quipText");
        EXPECT_LE(words->textWidth(), words->boxWidth() + 0.5) << "the quip fits its balloon: " << quip;
        EXPECT_LE(words->textHeight(), words->boxHeight() + 0.5) << "the quip fits its balloon: " << quip;
        std::vector<std::pair<std::string, Rect>> parts;
        collectShownParts(*findNode("mercenaryPanel"), parts);
        // With nothing collected the loop below would pass without having compared anything.
        ASSERT_FALSE(parts.empty());
        for (const auto& [part, bounds] : parts)
            EXPECT_FALSE(balloon.intersects(bounds)) << "\"" << quip << "\" covers " << part;
    }

    /// Wherever the balloon has to stand, it says whose quip it is: it names the speaker, and its tail leaves it
    /// at the end nearest to the speaker's portrait, or above it.
    void expectQuipOf(int slot) {
        // The tail is judged in stage coordinates, in three steps: it leaves the balloon on the
        // flat part of the bottom edge, that place is above the portrait or as near as the edge
        // allows, and the tip does not point away from the portrait.
        const auto bubble = std::dynamic_pointer_cast<Sprite>(findNode(MercenaryEntry::QUIP_NAME));
        ASSERT_TRUE(bubble) << "slot " << slot;
        const auto speaker = bubble->find<TextField>("quipSpeaker");
        ASSERT_TRUE(speaker) << "the balloon names nobody";
        // The record keeps the name untranslated, so it is translated here to match the balloon in
        // either language.
        EXPECT_EQ(speaker->text(), _(roster().mercenaries.at(slot)->name));
        const double portrait = centerOf(rowPart(slot, "portrait")).x;
        // As drawn: the balloon's flat bottom edge between its rounded corners, and the tail's three corners, the
        // two where it leaves the balloon and its tip.
        const auto balloon = bubble->find<Shape>("quipBubble");
        const Rect box = balloon->globalBounds();
        // The radius is in the shape's own units; the matrix's horizontal scale turns it into
        // stage units, like the box.
        const double corner = balloon->cornerRadii().x * balloon->globalMatrix().a;
        const auto tail = std::dynamic_pointer_cast<Shape>(bubble->find<Sprite>("quipTail")->children().at(0));
        ASSERT_TRUE(tail);
        // The reading below depends on the order of the points: left base corner, right base
        // corner, tip.
        ASSERT_EQ(tail->points().size(), 3u);
        const Matrix toStage = tail->globalMatrix();
        const double left = toStage.apply(tail->points()[0]).x;
        const double right = toStage.apply(tail->points()[1]).x;
        const double tip = toStage.apply(tail->points()[2]).x;
        const std::string seen =
            fmt::format("the tail leaves the balloon from {} to {} with its tip at {}, the balloon's flat edge runs "
                        "from {} to {}, the portrait is at {}",
                        left, right, tip, box.x + corner, box.right() - corner, portrait);
        EXPECT_GE(left, box.x + corner - 0.5) << seen;
        EXPECT_LE(right, box.right() - corner + 0.5) << seen;
        // Right above the portrait, or as near as the flat edge lets it, leaning towards the portrait.
        const double base = (left + right) / 2;
        // For example, a balloon starting at 20 with corners of 10 has its flat edge from 30. For
        // a portrait at 25, a tail from 30 to 50 has its middle at 40, so it is not above, but its
        // left corner at 30 is below 31 and it counts as being at the near end. A tip at 28 is
        // then 3 from the portrait against the middle's 15, so it leans the right way.
        const bool isAbove = std::abs(base - portrait) < 1;
        const bool isAtTheNearEnd = portrait < base ? left < box.x + corner + 1 : right > box.right() - corner - 1;
        EXPECT_TRUE(isAbove || isAtTheNearEnd) << seen;
        EXPECT_LE(std::abs(tip - portrait), std::abs(base - portrait) + 0.01) << "it leans away: " << seen;
    }

    /// Whether that part of the mercenary's row is showing, were the row scrolled into view.
    bool shows(int slot, std::string_view part) {
        // Searches the whole tree under the root, where rowPart goes through findNode, so a roster
        // too long for the window can be checked without scrolling.
        const auto row = gpuRoot().find<Sprite>("mercenary" + std::to_string(slot));
        const NodePtr found = row ? row->find<Node>(part) : nullptr;
        return found && found->visible();
    }

    // Takes the first text directly under the button. A button that is absent or hidden, or has no
    // text, gives "(none)", so a comparison fails with a readable message.
    std::string buttonLabel(int slot) {
        const auto button = std::dynamic_pointer_cast<Sprite>(rowPart(slot, "questButton"));
        if (button)
            for (const NodePtr& part : button->children())
                if (const auto label = std::dynamic_pointer_cast<TextField>(part)) return label->text();
        return "(none)";
    }

    /// The row of the mercenary in that slot, while the tab shows it.
    NodePtr rowPart(int slot, std::string_view part) {
        // Null stands for three cases alike: no such row on the stage, no such part in it, or a
        // part that is hidden. A test that expects null therefore proves the part hidden only if
        // the row itself is known to be there.
        const auto row = std::dynamic_pointer_cast<Sprite>(findNode("mercenary" + std::to_string(slot)));
        if (!row) return nullptr;
        const NodePtr found = row->find<Node>(part);
        return found && found->visible() ? found : nullptr;
    }
    std::string rowText(int slot, std::string_view part) {
        const auto field = std::dynamic_pointer_cast<TextField>(rowPart(slot, part));
        return field ? field->text() : "(none)";
    }
    // Steps the frames after the tap so that its outcome can be checked at once. A failed ASSERT
    // returns from this helper only, and the calling test runs on.
    void tapRow(int slot, std::string_view part) {
        const NodePtr node = rowPart(slot, part);
        ASSERT_TRUE(node) << "mercenary " << slot << " shows no " << part;
        tap(node);
        stepFrames();
    }

    /// Picks the quest at that place on the board for the mercenary, and accepts it.
    void sendOnQuest(int slot, int offer) {
        // The row must be in view and its mercenary at home with nothing to collect, since the
        // same button also collects. Offers count from 0, and the button texts go through the
        // translation so that this works in the test language as well.
        tapRow(slot, "questButton");
        ASSERT_TRUE(isOpen("questChoice"));
        EXPECT_FALSE(findText(_("Accept"))) << "nothing is picked yet";
        tapNode("quest" + std::to_string(offer));
        tapText(_("Accept"));
        EXPECT_FALSE(isOpen("questChoice"));
    }
};

INSTANTIATE_TEST_SUITE_P(BothHeights, MercenariesPlay, testing::Values(Device::Android, Device::Desktop),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(MercenariesPlay, ARecruitQuestsWhileTheGameIsClosedAndBringsBackItsReward) {
    // Exactly the price of one hire: the balance goes from 40 to 0 below, and the roster from the
    // free recruit to two.
    launchAscended(40);
    openTab();
    ASSERT_EQ(roster().getMercenaryCount(), 1) << "the first visit after an ascension gives one for free";
    EXPECT_EQ(rowText(0, "title"), "Noob");
    EXPECT_TRUE(rowPart(0, "questButton"));

    tapNode("hireButton");
    ASSERT_TRUE(isOpen("confirm"));
    tapText("Yes");
    EXPECT_EQ(roster().getMercenaryCount(), 2);
    EXPECT_EQ(user().rubies, 0);
    ASSERT_TRUE(findNode("mercenary1")) << "the hired one has a row of its own";
    EXPECT_GT(findNode("mercenary1")->y(), findNode("mercenary0")->y()) << "newest last";

    // The first offer on a board with room is always a recruit.
    tapRow(0, "questButton");
    const auto first = std::dynamic_pointer_cast<Sprite>(findNode("quest0"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->child<TextField>("message")->text(), "Reward: +1 New Mercenary\nTime: 8 hours\n");
    shot("quest_choice");
    pressKey(Key::BACK);
    const auto offers = roster().getNewQuests();
    EXPECT_EQ(offers.size(), 4u) << "closing keeps the board";

    roster().mercenaries.at(1)->timeToDie = 10 * 24 * HOUR_MS / 1000;  // this one lives to tell
    // Place 1 on the board, because place 0 holds the recruit quest that the other mercenary is
    // sent on below.
    sendOnQuest(1, 1);
    Mercenary& sent = *roster().mercenaries.at(1);
    EXPECT_FALSE(sent.canStartQuest());
    EXPECT_TRUE(roster().questOptions.empty()) << "a new board for the next quest";
    EXPECT_FALSE(rowPart(1, "questButton"));
    EXPECT_TRUE(rowPart(1, "progressBar"));
    // Copied as plain numbers, since the game that `sent` belongs to is closed before they are
    // compared.
    const double duration = sent.lastQuestDuration;
    const double timeToDie = sent.timeToDie;
    shot("on_quest");

    roster().mercenaries.at(0)->timeToDie = 10 * 24 * HOUR_MS / 1000;
    sendOnQuest(0, 0);
    EXPECT_EQ(roster().mercenaries.at(0)->lastQuestRewardType, RewardType::Mercenary);

    // Durations are in seconds, so the longer of the two quests is turned into milliseconds and an
    // hour added. If the first took 300 seconds, the recruit quest's 28,800 decides, and nine
    // hours go by: both are done on return.
    comeBackAfter(std::max(duration, 8 * 3600.0) * 1000 + HOUR_MS);
    Mercenary& back = *roster().mercenaries.at(1);
    ASSERT_EQ(back.timeToDie, timeToDie) << "the quest is kept, and its fate with it";
    ASSERT_TRUE(back.hasFinishedQuest());
    openTab();
    ASSERT_TRUE(rowPart(1, "questButton"));
    // One button both sends out and collects; only its label tells which of the two a tap will do.
    EXPECT_EQ(buttonLabel(1), "Collect");
    shot("done");
    tapRow(1, "questButton");
    EXPECT_TRUE(back.canStartQuest());
    EXPECT_TRUE(TooltipManager::instance().visible()) << "the mercenary tells how far it is to the next level";
    EXPECT_EQ(buttonLabel(1), "Quest");
    // The reward may show as experience or as a new level, so the sum is checked: level 1 without
    // experience gives just 1, and a gain in either goes beyond it.
    EXPECT_GT(back.experience + back.level, 1);

    // A recruit comes back with a newcomer, whose row is built at the end of the list.
    tapRow(0, "questButton");
    EXPECT_EQ(roster().getMercenaryCount(), 3);
    // Sought under the root, for on the short screen the third row may lie below the window.
    EXPECT_TRUE(gpuRoot().find<Sprite>("mercenary2")) << "the rows are built anew, the recruit's among them";
    EXPECT_TRUE(TooltipManager::instance().visible());

    // Collecting must be in the saved record too, or the quest would be there to collect again and
    // the newcomer gone.
    restart();
    EXPECT_EQ(roster().getMercenaryCount(), 3);
    EXPECT_TRUE(roster().mercenaries.at(1)->canStartQuest());
}

TEST_P(MercenariesPlay, TheDeadAreRevivedOrBuriedAndTheRosterKeepsThrough) {
    // The hire takes 40 and leaves 60 for the revival, which is paid in Voskites here.
    launchAscended(100);
    openTab();
    tapNode("hireButton");
    tapText("Yes");
    ASSERT_EQ(roster().getMercenaryCount(), 2);

    // Both will fall a minute into a quest of at least five minutes.
    for (const auto& [slot, mercenary] : roster().mercenaries) {
        // Set before the quests start. Only slot 0 gets a bonus life, so it alone is asked about
        // spending one; slot 1 is there to be buried.
        mercenary->timeToDie = 60;
        mercenary->bonusLives = slot == 0 ? 1 : 0;
    }
    sendOnQuest(0, 1);
    sendOnQuest(1, 1);
    // 61 seconds is one past their lifetime of 60 and far short of the shortest quest's 300, so
    // they die on the way and not after finishing.
    advance(61'000);
    ASSERT_TRUE(roster().mercenaries.at(0)->isDead());
    ASSERT_TRUE(rowPart(0, "tombstone"));
    // Finding the prefix at position 0 means that the text starts with it; what follows is left
    // open.
    EXPECT_EQ(rowText(0, "failure").rfind("Failed. ", 0), 0u) << rowText(0, "failure");
    EXPECT_FALSE(rowPart(0, "questButton")) << "the dead collect nothing";
    shot("dead");

    const double rubies = user().rubies;
    const double cost = roster().mercenaries.at(0)->getReviveCost();
    // Turning down the bonus life asks for Voskites, in a question of its own.
    tapRow(0, "reviveButton");
    ASSERT_TRUE(isOpen("confirm"));
    tapText("No");
    // The question about the price opens under the same uid as the one just answered, so only its
    // text, checked next, proves that this is a new one.
    ASSERT_TRUE(isOpen("confirm"));
    EXPECT_TRUE(findText("Spend " + std::to_string(static_cast<int>(cost)) + " Voskites on Reviving Mercenary?"));
    tapText("Yes");
    EXPECT_FALSE(isOpen("confirm"));
    EXPECT_EQ(roster().mercenaries.at(0)->bonusLives, 1) << "paid for, not taken from a life";
    EXPECT_FALSE(roster().mercenaries.at(0)->isDead());
    EXPECT_EQ(user().rubies, rubies - cost);
    EXPECT_FALSE(rowPart(0, "tombstone"));
    EXPECT_TRUE(rowPart(0, "progressBar"));

    const double goldBefore = user().gold.numberValue();
    tapRow(1, "buryButton");
    tapText("Yes");
    EXPECT_EQ(roster().getMercenaryCount(), 1);
    EXPECT_FALSE(findNode("mercenary1"));
    EXPECT_EQ(user().totalMercenariesBuried, 1);
    // The gold is not credited in the same moment as the tap, so the test waits for it to rise.
    waitUntil([&] { return user().gold.numberValue() > goldBefore; }, 20);

    restart();
    ASSERT_EQ(roster().getMercenaryCount(), 1);
    EXPECT_FALSE(roster().mercenaries.at(0)->isDead()) << "the revived one can not fall on this quest again";
    EXPECT_EQ(user().totalMercenariesRevived, 1);

    // Letting the last one go starts the wait for a free recruit.
    for (int wait = 0; wait < 4; ++wait) {  // past the welcome
        // Repeated over two seconds, for the welcome may open only after the first clearing, and
        // it would then lie over the tab bar.
        runtime().dispatch([this] { ui().popupManager().clear(); });
        advance(500);
    }
    openTab();
    tapRow(0, "dismissButton");
    tapText("Yes");
    EXPECT_EQ(roster().getMercenaryCount(), 0);
    advance(100);
    const auto countdown = std::dynamic_pointer_cast<TextField>(findNode("mercenaryMessage"));
    ASSERT_TRUE(countdown);
    // A tenth of a second has passed since the dismissal, so the countdown may or may not have
    // dropped by one; either reading is right.
    EXPECT_TRUE(countdown->text() == "Recruit ready in 08:00:00" || countdown->text() == "Recruit ready in 07:59:59")
        << countdown->text();
    // Together with the 100 ms already waited, this puts the clock just past the eight hours.
    jump(8 * HOUR_MS);
    advance(100);
    EXPECT_EQ(roster().getMercenaryCount(), 1) << "the recruit comes while the tab is open";
    EXPECT_FALSE(findNode("mercenaryMessage"));
    EXPECT_EQ(user().totalMercenariesBuried, 1) << "a dismissal is no burial";
}

TEST_P(MercenariesPlay, TheBackKeyOnTheBonusLifeQuestionAsksForVoskitesInstead) {
    // The hire uses up all 40, so the first try at paying for a revival meets an empty purse.
    launchAscended(40);
    openTab();
    tapNode("hireButton");
    tapText("Yes");
    ASSERT_EQ(roster().getMercenaryCount(), 2);
    ASSERT_EQ(user().rubies, 0);
    for (const auto& [slot, mercenary] : roster().mercenaries) {
        mercenary->timeToDie = 60;
        mercenary->bonusLives = 1;
    }
    sendOnQuest(0, 1);
    sendOnQuest(1, 1);
    advance(61'000);
    // These references stay good to the end, as this test neither restarts the game nor removes
    // anyone from the roster.
    Mercenary& kept = *roster().mercenaries.at(0);
    Mercenary& paid = *roster().mercenaries.at(1);
    ASSERT_TRUE(kept.isDead());
    ASSERT_TRUE(paid.isDead());

    // Yes spends the life and no Voskites.
    tapRow(0, "reviveButton");
    tapText("Yes");
    EXPECT_FALSE(kept.isDead());
    EXPECT_EQ(kept.bonusLives, 0);
    EXPECT_TRUE(rowPart(0, "progressBar"));

    // The back key answers No: with too few Voskites the question only closes.
    tapRow(1, "reviveButton");
    ASSERT_TRUE(isOpen("confirm"));
    // The key has to act as the No button does and not merely close the popup: No moves on to the
    // paid revival, which the player cannot afford yet.
    pressKey(Key::BACK);
    stepFrames();
    EXPECT_FALSE(isOpen("confirm"));
    EXPECT_TRUE(paid.isDead());
    EXPECT_EQ(paid.bonusLives, 1);

    // With enough of them the back key leads to the price, which stays open to be answered.
    const double cost = paid.getReviveCost();
    // Exactly the price, so that a balance of 0 at the end shows it was charged once and in full.
    user().rubies = cost;
    tapRow(1, "reviveButton");
    pressKey(Key::BACK);
    stepFrames();
    // The key press that answers the first question must not reach the second one, which opens in
    // response to it.
    ASSERT_TRUE(isOpen("confirm"));
    EXPECT_TRUE(findText("Spend " + std::to_string(static_cast<int>(cost)) + " Voskites on Reviving Mercenary?"));
    tapText("Yes");
    EXPECT_FALSE(paid.isDead());
    EXPECT_EQ(paid.bonusLives, 1);
    EXPECT_EQ(user().rubies, 0);
    EXPECT_TRUE(rowPart(1, "progressBar"));
}

TEST_P(MercenariesPlay, FiveInEveryStateAndAnEquipmentQuestThatFillsThePile) {
    // Four hires at 40 each, which with the free recruit make the full roster of five.
    launchAscended(160);
    openTab();
    for (int hire = 0; hire < 4; ++hire) {
        drag({320, screenHeight() - 120}, {320, screenHeight() - 420}, 300);  // the button follows the last row
        advance(1500);
        tapNode("hireButton");
        tapText("Yes");
    }
    ASSERT_EQ(roster().getMercenaryCount(), 5);
    EXPECT_FALSE(findNode("hireButton")) << "the roster is full";

    const auto mercenary = [&](int slot) -> Mercenary& { return *roster().mercenaries.at(slot); };
    // Everyone gets a long life first, so that the only death is that of slot 3, whose lifetime is
    // shortened below before its quest starts.
    for (int slot = 0; slot < 5; ++slot)
        mercenary(slot).timeToDie = 10 * 24 * HOUR_MS / 1000;
    // Started on the models and not from the board, whose offers are not chosen by the test. Slot
    // 0 stays at home. The jump of 301 seconds ends the 300-second quest of slot 2, finds slot 3
    // dead after 60, and leaves the eight-hour quests of slots 1 and 4 running.
    mercenary(1).startQuest(RewardType::Gold, 0, 8, 8 * 3600, 1);
    mercenary(2).startQuest(RewardType::Equipment, 2, 0, 300, 1);
    mercenary(3).timeToDie = 60;
    mercenary(3).startQuest(RewardType::Souls, 0.1, 0, 300, 1);
    mercenary(4).startQuest(RewardType::Mercenary, 1, 0, 8 * 3600, 1);
    jump(301'000);
    tapNode("panelCloseButton");
    advance(500);
    openTab();  // the rows are built anew from the roster
    // Asked with shows and not rowPart, since five rows need not all fit in the window.
    EXPECT_TRUE(shows(0, "questButton"));
    EXPECT_TRUE(shows(1, "progressBar"));
    EXPECT_TRUE(shows(2, "questButton"));
    EXPECT_TRUE(shows(3, "tombstone"));
    EXPECT_TRUE(shows(4, "rewardIcon"));
    shot("five");

    // A short drag, to bring the third row's button into view: tapRow can only tap what is on the
    // stage.
    drag({320, screenHeight() - 100}, {320, screenHeight() - 220}, 300);
    advance(1500);
    ASSERT_TRUE(rowPart(2, "questButton"));
    tapRow(2, "questButton");
    EXPECT_EQ(user().items->length(), 2) << "an equipment quest of two whole items";
    EXPECT_FALSE(isOpen("unpackItems")) << "what a quest brings needs no chest";
    EXPECT_TRUE(mercenary(2).canStartQuest());
    advance(4000);  // the quips fade
    shot("five_scrolled");
}

TEST_P(MercenariesPlay, QuipsSpeakInABalloonAboveThePanelInEveryLanguage) {
    // Enough for the four hires, 160 in all, that fill the roster.
    launchAscended(200);
    user().highestFinishedZonePersist = 50;  // the clan banner stands where a balloon would be said
    for (const std::string language : {"en", "testlang"}) {
        if (language != "en") restartIn(language);
        openTab();
        // Runs in the English round only. The roster outlives the change of language, so in the
        // second round it is full and there is no hire button to begin with.
        while (findNode("hireButton")) {
            drag({320, screenHeight() - 120}, {320, screenHeight() - 420}, 300);  // the button follows the last row
            advance(1500);
            tapNode("hireButton");
            tapText(_("Yes"));
            advance(300);
            ASSERT_TRUE(findNode(MercenaryEntry::QUIP_NAME)) << "the new one introduces itself";
            // Longer than a quip's three seconds, so the next hire's check cannot be satisfied by
            // the balloon of the one before.
            advance(3500);
        }
        for (const auto& [slot, mercenary] : roster().mercenaries)
            mercenary->lastQuestDuration = 0;  // all at home, from the English round too
        tapNode("panelCloseButton");
        advance(500);
        openTab();  // at the top of the list

        // The first and the last row in view say what they set out with.
        std::map<double, int> inView;  // by their height on the screen
        for (const auto& [slot, mercenary] : roster().mercenaries)
            if (const NodePtr button = rowPart(slot, "questButton");
                button && centerOf(button).y < screenHeight() - 100)  // clear of the tab bar
                inView[centerOf(button).y] = slot;
        // With a single row in view, first and last would be the same mercenary, and the second
        // sending would find it already on its quest.
        ASSERT_GE(inView.size(), 2u);
        const int first = inView.begin()->second;
        const int last = inView.rbegin()->second;
        for (const int slot : {first, last}) {
            roster().mercenaries.at(slot)->timeToDie = 10 * 24 * HOUR_MS / 1000;
            sendOnQuest(slot, 1);
            advance(300);
            const auto bubble = std::dynamic_pointer_cast<Sprite>(findNode(MercenaryEntry::QUIP_NAME));
            ASSERT_TRUE(bubble) << "slot " << slot;
            // Which line is said is not known beforehand, so the text comes from the balloon
            // itself; the check here is of its size and place, not its wording.
            expectQuipClearOfThePanel(bubble->find<TextField>("quipText")->text());
            expectQuipOf(slot);
            shot("quip_" + language + "_" + std::to_string(slot));
            // 300 and 2600 make 2900 ms, just inside the three seconds; the 500 that follow make
            // 3400, by which time the balloon must be gone.
            advance(2600);
            EXPECT_TRUE(findNode(MercenaryEntry::QUIP_NAME)) << "a quip stays three seconds";
            advance(500);
            EXPECT_FALSE(findNode(MercenaryEntry::QUIP_NAME)) << "and then fades";
        }

        // Every line of every table, the longest among them.
        const auto row = std::make_shared<MercenaryEntry>(roster().mercenaries.at(0), user(), ui());
        // The row is made for speaking only and is not put into the panel, whose own rows stay as
        // the obstacles. Lines follow each other after 300 ms, well before a quip fades, so this
        // also checks that a new one replaces the text of the last.
        const auto sayAll = [&](const auto& table) {
            for (const std::string_view line : table) {
                row->showQuip(_(line));
                advance(300);
                expectQuipClearOfThePanel(_(line));
            }
        };
        sayAll(mercenaryLines::startQuips);
        sayAll(mercenaryLines::creationQuips);
        sayAll(mercenaryLines::reviveQuips);
        sayAll(mercenaryLines::completeQuips);
        row->dispose();
    }
}

TEST_P(MercenariesPlay, EveryQuipOfATableCanBeSaidTheLastOneToo) {
    // No restart into another language here, so the balloon's texts can be compared with the
    // English lines of the table.
    launchAscended();
    openTab();
    const auto row = std::make_shared<MercenaryEntry>(roster().mercenaries.at(0), user(), ui());
    std::set<std::string> said;
    // Lines are drawn by chance, so there must be many more draws than lines. In an even draw from
    // twenty lines, a given one would stay unsaid with a chance of 0.95 to the power of 400, about
    // one in a billion. A draw that could not reach the last line would leave the set one short.
    for (int quip = 0; quip < 400; ++quip) {
        row->showStartQuip();
        const auto bubble = std::dynamic_pointer_cast<Sprite>(findNode(MercenaryEntry::QUIP_NAME));
        ASSERT_TRUE(bubble);
        said.insert(bubble->find<TextField>("quipText")->text());
    }
    EXPECT_EQ(said.size(), mercenaryLines::startQuips.size());
    EXPECT_TRUE(said.contains("Start composing the ballad.")) << "the table's last line";
    row->dispose();
}

TEST_P(MercenariesPlay, AHireShortOfVoskitesOpensTheWayToMoreAndHiresNobody) {
    // One less than a hire costs, the closest case that must be refused. The refusal comes before
    // the question, so no confirmation opens.
    launchAscended(39);
    openTab();
    tapNode("hireButton");
    EXPECT_FALSE(isOpen("confirm"));
    EXPECT_TRUE(isOpen("buyRubies"));
    EXPECT_EQ(roster().getMercenaryCount(), 1) << "only the free recruit";
    EXPECT_EQ(user().rubies, 39);
}

TEST_P(MercenariesPlay, TheTabIsLockedUntilTheFirstAscension) {
    // A plain launch, since launchAscended would record a world reset and so unlock the tab.
    launch();
    user().highestFinishedZonePersist = 139;
    openTab();
    EXPECT_TRUE(findText("Ascend to unlock Mercenaries!"));
    EXPECT_FALSE(findNode("hireButton"));
    EXPECT_EQ(roster().getMercenaryCount(), 0) << "no free recruit before the first ascension";
    EXPECT_FALSE(findNode("ascensionButton")) << "the ascension is not within reach";
    shot("locked");
}

TEST_P(MercenariesPlay, TheLockedTabLeadsToTheAscensionOnlyWhileItCanBeBought) {
    launch();
    user().highestFinishedZonePersist = 139;
    // The hero, the level and the price come from the upgrade itself, so the test keeps up with
    // changes to the game's data.
    const Upgrade& ascension = user().getAscensionUpgrade();
    user().heroCollection->getById(ascension.heroId()).level = ascension.heroLevelRequired();
    user().gold = BigNumber(ascension.cost());
    openTab();
    ASSERT_TRUE(findNode("ascensionButton"));

    user().gold = BigNumber(0);  // spent while the tab stood open
    // The button was put up while the gold was there, so the tap has to look at the purse again
    // before it opens anything.
    tapNode("ascensionButton");
    advance(500);
    EXPECT_FALSE(isOpen("ascend"));

    // With the gold back, the same button works: the refused tap has not used it up.
    user().gold = BigNumber(ascension.cost());
    tapNode("ascensionButton");
    advance(500);
    EXPECT_TRUE(isOpen("ascend"));
}

}  // namespace ostrevan
