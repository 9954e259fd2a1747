#include "layout/LayoutPlay.h"

#include "app/SkarvinMain.h"
#include "core/data/StaticData.h"
#include "core/numbers/BigNumber.h"
#include "framework/console/Console.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/skills/ActionBar.h"
#include "platform/native/local/SystemScreen.h"
#include "platform/scene/Stage.h"
#include "support/game/ListEnds.h"
#include "support/game/Untranslated.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/popups/PopupManager.h"

#include <fmt/format.h>
#include <gtest/gtest-spi.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

namespace ostrevan {

namespace {

/// What the game's layouts mean to lie on something else, each with its reason.
const LayoutRules& gameRules() {
    static const LayoutRules rules{
        .tapGrounds = {{"clicker", "the monster's tap area spans the battle: its names, life and messages stand on it, "
                                   "and a tap on them strikes the monster all the same"}},
        // The price of "Get 3 Equipments" stands on its button, inside the button's face.
        .overlays = {{.node = "priceTag", .owner = "getMoreButton", .inside = true}},
        .edgeBars = {{"topBar", "the top bar hangs from the screen's top edge: above it lies only more of its fill"}},
        // The tab panels' lists scroll under the tab bar.
        .bars = {"mainPanel"},
        // The achievements and the symbols fill the screen, and their rows come and go at its edges.
        .scrollingLists = {"achievementRows", "symbolRows"},
        // An item's tooltip stands over the items of the pile, or the row of chests, that it tells about, but not
        // over the pile's own buttons.
        .tooltipGrounds = {"slot", "chestRow"},
        // The GPU and the classic popups: each popup is a screen in front of the battle.
        .screenLayers = {"popups", "overlay_popup"},
        // The attention mark stands on its button's corner, and an off switch's red line is struck through its label.
        .badges = {"attention", "redStrike"}};
    return rules;
}

/// What the game shows in the test language as it was given: the names of the clans' players and their messages, the
/// languages on the language screen, the names in the games service's lists and the static data.
const TranslationExemptions& gameExemptions() {
    static const TranslationExemptions exemptions{
        .playersWords = {"nickname", "boardMessage"},
        .ownNames = {"flags/label"},
        .servicesWords = {"systemSheet/name"},
        // as the clan moments' players and guilds write them
        .playersNames = {"Ekaterina Wolkonskaja", "Al-Rashid", "Knights of Andalus"},
        .englishData = englishDataTexts()};
    return exemptions;
}

}  // namespace

std::vector<LayoutCase> everyLayoutCase() {
    return {
        {Device::Android, "en"}, {Device::Desktop, "en"}, {Device::Android, "testlang"}, {Device::Desktop, "testlang"}};
}

std::string layoutCaseName(const LayoutCase& layoutCase) {
    return std::string(layoutCase.device == Device::Desktop ? "Stage853" : "Stage1136") + "_" + layoutCase.language;
}

LegibleStage::~LegibleStage() {
    EXPECT_GT(_textsChecked, 0) << "no text was checked";
}

void LegibleStage::speakFromNextLaunch() {
    _game.user().language = _case.language;
}

void LegibleStage::expectLegible(const std::string& moment, const std::string& shows) {
    const std::string where = moment + " (" + layoutCaseName(_case) + ")";
    EXPECT_FALSE(shows.empty()) << where << ": the moment names nothing that it shows";
    const LayoutReport report = checkLayout(_game.stage(), gameRules(), shows);
    _textsChecked += report.textsChecked;
    EXPECT_GT(report.textsChecked, 0) << where << ": no text on the stage";
    for (const std::string& fault : report.faults)
        ADD_FAILURE() << where << ": " << fault;
    const std::vector<std::string> untranslated = std::string_view(_case.language) == "testlang"
                                                      ? untranslatedTexts(_game.stage(), gameExemptions())
                                                      : std::vector<std::string>{};
    for (const std::string& text : untranslated)
        ADD_FAILURE() << where << ": not translated: " << text;
    if (!report.faults.empty() || !untranslated.empty() || std::getenv("OSTREVAN_LAYOUT_SHOTS"))
        _game.saveShot("layout_" + moment + "_" + layoutCaseName(_case));
}

void LayoutPlay::launchInLanguage() {
    launch();
    if (std::string_view(GetParam().language) != "en") {
        _stage.speakFromNextLaunch();
        restart();
    }
    user().persistentVars->nextRatePromptTime = 1e15;  // the rate question would stand over the screens
    closeAll();
}

PopupManager& LayoutPlay::popups() {
    return ui().popupManager();
}

GpuUI& LayoutPlay::hud() {
    return ui().gpuUI();
}

void LayoutPlay::arrangeLateGame() {
    game().console().processInput("goto 120");
    UserData& player = user();
    for (const auto& [uid, hero] : player.heroCollection->heroes) {
        hero->level = 975;
        hero->epicLevel = 12;
    }
    for (const Skill& skill : ActionBar::skills())
        player.unlockSkill(skill.id);
    // Every card that a Transcend can summon, at high levels
    player.heroSouls = BigNumber(1e12);
    for (const auto& [id, row] : StaticData::instance().rows<AncientRow>())
        if (!row.nonTranscendent && !player.ancients->has(id)) player.ancients->purchaseAncient(id);
    for (auto& [id, card] : player.ancients->ancients)
        card->level = BigNumber::fromParts(3.7, 6 + id % 5);
    player.gold = BigNumber("2.852e27");
    player.totalGold = BigNumber("9.9e91");
    player.heroSouls = BigNumber("3.1e22");
    player.totalHeroSoulsFromAscensions = BigNumber("8e22");
    player.primalSouls = BigNumber("7e19");
    player.rubies = 123456;
    player.totalClicks = 98'765'432;
    player.totalKills = 4'321'098.5;
    player.totalBossKills = 43'210;  // no goal of boss kills is left to reach, and to announce, during the moments
    player.totalHeroLevels = 1'234'567;
    player.numWorldResets = 321;
    player.highestFinishedZone = 2875;
    player.highestFinishedZonePersist = 2875;
    player.purchasedGilds = 240;
    player.attributes().recalculate();
    advance(1000);
    closeAll();
}

void LayoutPlay::closeAll() {
    popups().clear();
    hud().clearPopups();
    TooltipManager::instance().hide();
    SystemScreen::instance().close();
    advance(1000);
}

Point LayoutPlay::monster() {
    return centerOf(findNode("clicker"));
}

void LayoutPlay::tapMonsterUntil(const std::function<bool()>& done, int maxTaps) {
    const Point place = monster();
    for (int taps = 0; taps < maxTaps && !done(); ++taps) {
        tap(place);
        advance(200);
    }
    ASSERT_TRUE(done()) << "still not done after " << maxTaps << " taps";
}

void dragListsToTheirEnds(PlayedGame& game, const std::string& moment) {
    const std::vector<ListOnStage> atRest = listsOnStage(game.stage(), gameRules().bars);
    for (const ListOnStage& list : atRest)
        dragToItsEnd(game, list);
    // At once: a list that grows as it is shown (the statistics) is measured anew at the next touch only.
    const std::vector<std::string> faults = checkListEnds(game.stage(), gameRules().bars, atRest);
    for (const std::string& fault : faults)
        ADD_FAILURE() << moment << ": " << fault;
    if (!faults.empty()) game.saveShot("layout_" + moment + "_list_ends");
    game.advance(3000);  // what the drags set off settles before the moment is checked
}

std::vector<LayoutPlay::Moment> LayoutPlay::scrolledToTheirEnds(std::vector<Moment> moments) {
    for (Moment& moment : moments) {
        moment.sameButtonsAs = moment.name;
        moment.name += "_end";
        moment.bringAbout = [this, bringAbout = std::move(moment.bringAbout), settle = moment.settleMs,
                             name = moment.name + "_" + layoutCaseName(GetParam())] {
            bringAbout();
            advance(settle);
            dragListsToTheirEnds(*this, name);
        };
    }
    return moments;
}

std::vector<LayoutPlay::Moment> LayoutPlay::renamed(std::vector<Moment> moments, const std::string& prefix) {
    for (Moment& moment : moments)
        moment.name = prefix + moment.name;
    return moments;
}

std::vector<LayoutPlay::Moment> LayoutPlay::joined(std::vector<Moment> first, std::vector<Moment> then) {
    std::ranges::move(then, std::back_inserter(first));
    return first;
}

void LayoutPlay::expectLegible(const std::vector<Moment>& moments) {
    // What a button does depends neither on the stage's height nor on the language.
    const bool pressesEveryButton = GetParam().device == Device::Android && GetParam().language == std::string("en");
    std::vector<std::vector<ButtonInFront>> buttons;
    for (const Moment& moment : moments) {
        moment.bringAbout();
        advance(moment.settleMs);
        expectLegible(moment.name, moment.shows);
        if (pressesEveryButton) buttons.push_back(buttonsToPress());
        closeAll();
        for (const Press& press : moment.presses) {
            moment.bringAbout();
            advance(moment.settleMs);
            tapNode(press.button);
            advance(moment.settleMs);
            EXPECT_TRUE(showsInFront(stage(), press.answer))
                << moment.name << " (" << layoutCaseName(GetParam()) << "): a press on " << press.button
                << " does not show \"" << press.answer << "\" in front";
            closeAll();
        }
    }
    if (pressesEveryButton) expectEveryPressAnswers(moments, buttons);
}

std::vector<ButtonInFront> LayoutPlay::buttonsToPress() {
    std::vector<ButtonInFront> buttons = buttonsInFront(stage(), gameRules());
    // The battle's own buttons open the screens that moments of their own check.
    const Node* panels = hud().panelHolder().get();
    const auto isOnTheOpenPanel = [panels](const ButtonInFront& button) {
        for (const Node* above = button.node; above; above = above->parent())
            if (above == panels) return true;
        return false;
    };
    std::erase_if(buttons, [&](const ButtonInFront& button) {
        return button.scrolls || !(button.onAPopup || isOnTheOpenPanel(button));
    });
    return buttons;
}

bool LayoutPlay::bringAboutAfresh(const Moment& moment) {
    ui().battleUI().mainPanel().selectNoTab();
    closeAll();
    // A moment that no longer comes about says so by failing on its way; here that fails nothing.
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter quiet(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        moment.bringAbout();
        advance(moment.settleMs);
    }
    return failures.size() == 0 && showsInFront(stage(), moment.shows);
}

LayoutPlay::Fingerprint LayoutPlay::fingerprint(const Node* leaving) {
    Fingerprint parts = shownFingerprint(stage(), leaving);
    // What went out to the network, which no screen need show at once
    parts.emplace("requests", std::to_string(http().requests.size()));
    Json record = user().toJsonObject();
    // What every press counts, wherever it lands
    record.erase("activityCount");
    record.erase("unixTimestamp");
    const Json fields = record.flatten();
    for (const auto& [pointer, value] : fields.items())
        parts.emplace("record" + pointer, value.dump());
    return parts;
}

namespace {

/// A press that may answer with nothing, and why.
struct QuietPress {
    std::string moment;
    std::string button;
    std::string reason;
};
bool isQuietByDesign(const std::string& moment, const std::string& button) {
    static const std::string GREYED_LEVEL_BUTTON =
        "a level button greyed for want of drell takes the press and refuses it, as its pale face says it will";
    static const std::vector<QuietPress> quiet{
        {"redeem_code_sent", "overlay_popup/Dialog/okButton",
         "a code on its way to the service is not sent again before its answer comes, so that it is never spent "
         "twice"},
        {"redeem_code_typed", "overlay_popup/Dialog/okButton",
         "the code that the moment after it sends, and that the service never answers, is still on its way"},
        {"tab0", "panelHolder/heroPanel/list/rows/hero1/actionButton", GREYED_LEVEL_BUTTON},
        {"heroes_with_the_gild_button_end", "panelHolder/heroPanel/list/rows/hero41/actionButton", GREYED_LEVEL_BUTTON},
        {"heroes_with_both_long_buttons_end", "panelHolder/heroPanel/list/rows/hero41/actionButton",
         GREYED_LEVEL_BUTTON},
        {"tab1", "panelHolder/skillPanel/list/rows/actionBar/skill1",
         "a skill still locked shows the press on its parchment, which is its own look, and refuses it: its text says "
         "which upgrade unlocks it"}};
    return std::ranges::any_of(
        quiet, [&](const QuietPress& press) { return press.moment == moment && press.button == button; });
}

/// The names down to a button without the numbers at their ends, which tell like rows of a list apart: the buttons
/// of all the rows are one, made by one piece of code.
std::string likeButtons(const std::string& path) {
    std::string like;
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string_view name = std::string_view(path).substr(from, to - from);
        like += std::string(name.substr(0, name.find_last_not_of("0123456789") + 1)) + "/";
        from = to + 1;
    }
    return like;
}

/// The parts that differ between the two, or that one of them has alone.
std::set<std::string> changedParts(const std::map<std::string, std::string>& earlier,
                                   const std::map<std::string, std::string>& later) {
    std::vector<std::pair<std::string, std::string>> differing;
    std::ranges::set_symmetric_difference(earlier, later, std::back_inserter(differing));
    std::set<std::string> parts;
    for (const auto& [part, look] : differing)
        parts.insert(part);
    return parts;
}

}  // namespace

void LayoutPlay::expectEveryPressAnswers(const std::vector<Moment>& moments,
                                         const std::vector<std::vector<ButtonInFront>>& buttons) {
    // A press answers at once, or with what it opens beginning to come in; by then the bounce that every tapped
    // button gives has ended too, so that it does not pass for an answer.
    constexpr double ANSWER_MS = 400;
    for (std::size_t index = 0; index < moments.size(); ++index) {
        const Moment& moment = moments[index];
        const std::string& screen = moment.sameButtonsAs.empty() ? moment.name : moment.sameButtonsAs;
        for (const ButtonInFront& button : buttons[index]) {
            const std::pair<std::string, std::string> pressed{screen, likeButtons(button.path)};
            if (_pressed.contains(pressed)) continue;
            if (!bringAboutAfresh(moment)) {
                ++_changedForGood;
                break;
            }
            // An earlier press moved it, or took it away.
            const std::vector<ButtonInFront> shown = buttonsInFront(stage(), gameRules());
            const auto now = std::ranges::find_if(shown, [&](const ButtonInFront& some) {
                return some.path == button.path && (some.centre - button.centre).length() < 1;
            });
            if (now == shown.end()) {
                ++_changedForGood;
                continue;
            }
            // What changes by itself as the battle goes on behind tells nothing about the press.
            // A finger leaves nothing under it as a pointer does: no button shows itself hovered.
            constexpr Point AWAY{-100, -100};
            moveTo(AWAY);
            battle().stop();
            // Looked at several times over as long as a press is given to answer: what moves to and fro (a badge
            // bouncing) may stand where it stood at the two ends.
            const Fingerprint settled = fingerprint();
            std::set<std::string> byItself;
            Fingerprint before;
            for (int look = 0; look < 4; ++look) {
                advance(ANSWER_MS / 4);
                before = fingerprint();
                byItself.merge(changedParts(settled, before));
            }
            const Fingerprint others = fingerprint(now->node);
            // As a player's tap, held for a frame: what the press alone does elsewhere counts too (it hides the
            // tooltip that its release shows again), but not how the button itself looks pressed.
            press(button.centre);
            stepFrames();
            std::set<std::string> answer = changedParts(others, fingerprint(now->node));
            release();
            moveTo(AWAY);
            advance(ANSWER_MS);
            answer.merge(changedParts(before, fingerprint()));
            battle().start();
            std::erase_if(answer, [&](const std::string& part) { return byItself.contains(part); });
            EXPECT_TRUE(!answer.empty() || isQuietByDesign(moment.name, button.path))
                << moment.name << " (" << layoutCaseName(GetParam()) << "): a press on " << button.path
                << " answers with nothing";
            _pressed.insert(pressed);
        }
    }
    ui().battleUI().mainPanel().selectNoTab();
    closeAll();
}

}  // namespace ostrevan
