/*
 * Plays a launched game with randomly drawn input and checks that its record stays sound and
 * survives saving and loading. launchAt() brings the game to a starting record; play() then
 * repeats playOne(), which draws an event, notes it, sends it through PlayedGame and runs a few
 * frames. At intervals, and once at the end, checkRecord() reads the record back by two routes and
 * compares balances. The draws share one generator, so adding, removing or reordering one changes
 * the game that a seed plays. Failures are recorded with the running test, and play() learns of
 * them from there.
 */
#include "support/game/Monkey.h"

#include "core/numbers/BigNumber.h"
#include "models/UserData.h"
#include "models/items/Items.h"
#include "models/save/SaveManager.h"
#include "models/save/SaveText.h"
#include "platform/io/Digests.h"
#include "platform/io/LocalStore.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/input/Events.h"
#include "support/models/SampleRecords.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

constexpr std::size_t RECENT_EVENTS = 40;
constexpr double SECOND = 1000;

/// What a player holds, by name.
std::vector<std::pair<std::string, BigNumber>> balancesOf(const UserData& user) {
    // The order is fixed because expectSameBalances() pairs two of these lists by index. A record
    // without items counts as holding 0 salvage points.
    return {{"gold", user.gold},
            {"total gold", user.totalGold},
            {"hero souls", user.heroSouls},
            {"primal souls", user.primalSouls},
            {"rubies", BigNumber(user.rubies)},
            {"ancient souls", BigNumber(user.ancientSouls)},
            {"salvage points", BigNumber(user.items ? user.items->salvagePoints : 0)}};
}

/// The saved text of a big number is rounded a digit at a time, so a reload may differ in the last bit or two.
bool isAlmostTheSame(const BigNumber& loaded, const BigNumber& live) {
    // Equal texts settle the matter first, two zeros included, so the zero test below only meets
    // amounts that differ and keeps the division away from a zero. The rest is a relative
    // comparison: a ratio of 1.0000000000000002 passes, one of 1.000001 is off by 1e-6 and fails.
    if (loaded.toString() == live.toString()) return true;
    if (live.base == 0 || loaded.base == 0) return false;
    return std::fabs(loaded.divide(live).numberValue() - 1) < 1e-12;
}

void expectSameBalances(const UserData& loaded, const UserData& live, std::string_view what) {
    const auto before = balancesOf(live);
    const auto after = balancesOf(loaded);
    for (std::size_t index = 0; index < before.size(); ++index)
        EXPECT_TRUE(isAlmostTheSame(after[index].second, before[index].second))
            << what << " changed the " << before[index].first << " from " << before[index].second.toString() << " to "
            << after[index].second.toString();
}

void expectSound(const UserData& user, std::string_view where) {
    // NaN needs its own test, since a comparison such as NaN < 0 is false and would let it
    // through.
    const auto bad = [](const BigNumber& amount) { return amount.isNaN() || !amount.isFinite() || amount.ltN(0); };
    const auto badPlain = [](double amount) { return !std::isfinite(amount) || amount < 0; };
    EXPECT_FALSE(bad(user.gold)) << where << ": gold " << user.gold.toString();
    EXPECT_FALSE(bad(user.totalGold)) << where << ": total gold " << user.totalGold.toString();
    EXPECT_FALSE(bad(user.heroSouls)) << where << ": hero souls " << user.heroSouls.toString();
    EXPECT_FALSE(bad(user.primalSouls)) << where << ": primal souls " << user.primalSouls.toString();
    EXPECT_FALSE(badPlain(user.rubies)) << where << ": rubies " << user.rubies;
    EXPECT_FALSE(badPlain(user.ancientSouls)) << where << ": ancient souls " << user.ancientSouls;
    // A failed ASSERT leaves only this function, so the caller carries on; here it keeps the next
    // line from following a null pointer.
    ASSERT_TRUE(user.items) << where;
    EXPECT_FALSE(badPlain(user.items->salvagePoints)) << where << ": salvage points " << user.items->salvagePoints;
}

/// Candidates for a tap that a player would aim: shown, taking input, and smaller than half the stage.
void collectTargets(const NodePtr& node, double stageArea, std::vector<NodePtr>& targets) {
    // Returning here drops the whole subtree, so a child of a hidden or untouchable node is not a
    // target either.
    if (!node->visible() || !node->touchable() || !node->mouseEnabled()) return;
    const Rect bounds = node->globalBounds();
    // Too large a node is left out, but its children are still visited: on a stage of 700,000
    // square units, a panel of 400,000 is skipped while the buttons in it are collected.
    if (!bounds.isEmpty() && bounds.width * bounds.height < stageArea / 2) targets.push_back(node);
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node))
        for (const NodePtr& child : sprite->children())
            collectTargets(child, stageArea, targets);
}

}  // namespace

std::string_view nameOf(Start start) {
    return start == Start::New ? "new" : start == Start::Middle ? "middle" : "late";
}

std::string_view nameOf(Device device) {
    return device == Device::Android ? "android" : device == Device::IOS ? "ios" : "desktop";
}

void launchAt(PlayedGame& game, Start start) {
    // Set before the launch, so that requests made while the game starts fail too.
    game.http().responder = [](const HttpRequest&) { return HttpReply{.error = "Connection refused"}; };
    game.launch();
    if (start == Start::New) return;
    game.runtime().dispatch([&] { start == Start::Middle ? makeMiddleGame(game.user()) : makeLateGame(game.user()); });
    // The restart saves the record just made and loads it into a new game, so user() has to be
    // asked again afterwards; a reference taken before would dangle.
    game.restart();
    EXPECT_GT(game.user().numWorldResets, 0) << "the " << nameOf(start) << " save did not load";
    EXPECT_EQ(game.user().transcendent, start == Start::Late);
}

Monkey::Monkey(PlayedGame& game, std::uint64_t seed) : _game(game), _random(seed) {}

bool Monkey::play(long events) {
    for (long event = 0; event < events; ++event) {
        playOne();
        if (_played % checkEvery == 0) checkRecord();
        if (testing::Test::HasFailure()) return false;
    }
    // Covers the events since the last interval: with 250 events and a check every 100, checks
    // come at 100, 200 and here.
    checkRecord();
    return !testing::Test::HasFailure();
}

void Monkey::playOne() {
    ++_played;
    // The thresholds are cumulative, so a branch's share is its bound less the one before: a roll
    // of 72 passes 70, stops at 75 and presses the back key, a 5 in 100 chance. Restarts get the
    // last 0.05, about one event in 2000, which goes to waiting when mayRestart is off.
    const double roll = uniform(0, 100);
    if (roll < 30) {
        tapButton();
    } else if (roll < 48) {
        const Point place = anywhere();
        note(fmt::format("tap {:.0f},{:.0f}", place.x, place.y));
        ++_tally.taps;
        _game.tap(place);
    } else if (roll < 63) {
        note("tap the monster");
        ++_tally.monsterTaps;
        _game.tapMonster();
    } else if (roll < 70) {
        dragSomewhere();
    } else if (roll < 75) {
        note("back key");
        ++_tally.backKeys;
        _game.pressKey(Key::BACK);
    } else if (roll < 80) {
        const int digit = 1 + below(9);
        note(fmt::format("key {}", digit));
        ++_tally.digits;
        _game.pressKey('0' + digit);
    } else if (roll < 81) {
        note("console key");
        ++_tally.consoleKeys;
        _game.pressKey(Key::BACKQUOTE);
    } else if (roll < 83) {
        const double away = logUniform(SECOND, maxJumpMs);
        note(fmt::format("to the background for {:.0f} s", away / SECOND));
        ++_tally.trips;
        _game.goToBackground();
        // The jump has to fall between the two calls for the time to pass while the game is in the
        // background.
        _game.jump(away);
        _game.comeBack();
    } else if (roll < 88) {
        stall(logUniform(SECOND, maxJumpMs));
    } else if (roll < 99.95 || !mayRestart) {
        const double ms = uniform(100, 1.5 * SECOND);
        note(fmt::format("wait {:.0f} ms", ms));
        ++_tally.waits;
        _game.advance(ms);
    } else {
        note("restart");
        ++_tally.restarts;
        _game.restart();
    }
    _game.stepFrames(1 + below(6));
}

void Monkey::checkRecord() {
    ++_tally.checks;
    const auto where = fmt::format("after event {}", _played);
    // Attached to each failure until this method returns, including those raised in the helpers.
    SCOPED_TRACE(where + "; the last ones: " + recentEvents());
    UserData& user = _game.user();
    expectSound(user, where);

    ASSERT_TRUE(SaveManager::save()) << where << ": the save was not written";
    const Json slot = StoreSlot("OstrevanSO").read();
    ASSERT_TRUE(slot.contains("json") && slot.at("json").is_string()) << where << ": the slot holds no record";

    // Declared outside the try so that it outlives it. FAIL() returns from the method, so the
    // record is used below only when reading did not throw.
    std::unique_ptr<UserData> fromSlot;
    try {
        fromSlot = SaveManager::readRecord(slot.at("json").get<std::string>());
    } catch (const std::exception& error) {
        FAIL() << where << ": the save does not load: " << error.what();
    }
    expectSound(*fromSlot, where + ", loaded");
    expectSameBalances(*fromSlot, user, where + ": the save");

    std::unique_ptr<UserData> fromText;
    try {
        const std::string text = SaveText::exportRecord(user);
        // Undoes the export in reverse: the anti-cheat format comes off first, then base64, and
        // what remains is read like the slot's record.
        fromText = SaveManager::readRecord(base64Decode(SaveText::fromAntiCheatFormat(text)).value_or(""));
    } catch (const std::exception& error) {
        FAIL() << where << ": the export text does not load: " << error.what();
    }
    expectSameBalances(*fromText, user, where + ": the export text");
}

std::string Monkey::recentEvents() const {
    std::string list;
    for (const std::string& event : _recent)
        list += (list.empty() ? "" : "; ") + event;
    return list;
}

double Monkey::logUniform(double low, double high) {
    // Both bounds must be above zero. Between 1 second and 3 days the midpoint is about 509
    // seconds, where an even draw would centre on 36 hours and hardly ever give a short stall.
    return std::exp(uniform(std::log(low), std::log(high)));
}

Point Monkey::anywhere() {
    // Braces evaluate left to right, so x is always drawn before y and a seed gives the same
    // point.
    return {uniform(0, _game.stage().width()), uniform(0, _game.stage().height())};
}

void Monkey::note(std::string event) {
    // Called before the event acts, so an event that fails is already the last in the list.
    _recent.push_back(fmt::format("{}: {}", _played, std::move(event)));
    if (_recent.size() > RECENT_EVENTS) _recent.pop_front();
}

void Monkey::tapButton() {
    const double stageArea = _game.stage().width() * _game.stage().height();
    std::vector<NodePtr> targets;
    // The classic tree lies on top, so a classic popup is what a player would tap most.
    collectTargets(_game.stage().classicRoot(), stageArea, targets);
    // The chance is drawn only when the classic tree offers a target. If the other tree joins in,
    // the pick below is even over both.
    if (targets.empty() || chance(0.5)) collectTargets(_game.stage().gpuRoot(), stageArea, targets);
    // below() needs a count of at least 1, as its range ends at count - 1.
    if (targets.empty()) {
        note("no button");
        return;
    }
    const NodePtr& target = targets[below(static_cast<int>(targets.size()))];
    const Point place = PlayedGame::centerOf(target);
    note(fmt::format("tap \"{}\" at {:.0f},{:.0f}", target->name(), place.x, place.y));
    ++_tally.buttonTaps;
    _game.tap(place);
}

void Monkey::dragSomewhere() {
    const Point from = anywhere();
    // Mostly up and down, as a list is scrolled; now and then across, as coins are swept.
    const Point to = chance(0.7) ? Point{from.x, uniform(0, _game.stage().height())} : anywhere();
    const double ms = uniform(50, 600);
    note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {:.0f} ms", from.x, from.y, to.x, to.y, ms));
    ++_tally.drags;
    _game.drag(from, to, ms);
}

void Monkey::stall(double ms) {
    // Unlike a trip, the time passes with the game still in the foreground.
    note(fmt::format("stall {:.0f} s", ms / SECOND));
    ++_tally.jumps;
    _game.jump(ms);
}

}  // namespace ostrevan
