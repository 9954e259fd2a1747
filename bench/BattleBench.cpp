#include "core/time/ServerTimeKeeper.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/ItemDropManager.h"
#include "models/UserData.h"
#include "models/heroes/HeroCollection.h"
#include "models/skills/ActionBar.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "support/game/Play.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace ostrevan {
namespace {

/// A player far into the game: every hero hired and levelled, the skills that tap and shake out gold running, so a
/// monster falls every few taps and coins pour out, with the heroes tab open over the battle.
void startBusyLateGame(PlayedGame& game) {
    game.launch();
    UserData& user = game.user();
    user.highestFinishedZone = user.highestFinishedZonePersist = 177;
    user.currentZoneHeight = 177;
    user.zoneManager().setCurZoneByHeight(177);
    user.gold = BigNumber::fromParts(1, 60);
    for (const auto& [id, hero] : user.heroCollection->heroes)
        hero->level = 150;
    user.attributes().recalculate();
    game.advance(1000);

    // A monster takes about eight taps, and the heroes do a tenth of its life a second.
    const double life = game.battle().curMonster()->maxLife().numberValue();
    user.allDpsMultiplier = life / 10 / user.attributes().currentAttack().numberValue();
    user.attributes().recalculate();
    user.clickDpsPercent = 125;
    for (const int skill : {1, 6})
        user.unlockSkill(skill);
    game.tapNode("tab0");
    game.advance(1000);
}

/// Keeps the tapping and the gold skills running for as long as the benchmark does.
void keepSkillsRunning(UserData& user) {
    const double now = serverTime();
    if (user.skillFreeClicksEnd > now + 10'000) return;
    user.skillFreeClicks = 20;
    user.skillFreeClicksEnd = now + 60'000;
    user.actionBar->onSkillClick(6, false);
}

/// Skips the boss zones, whose timers and hints would take the heroes tab away.
int nextZone(const UserData& user, int leap) {
    int next = user.zoneManager().curZone()->height + leap;
    if (next > user.highestFinishedZone) next -= 120;
    return Zone::isBossLevel(next) ? next + 1 : next;
}

/// The time that this thread has run, which other work on a busy machine does not stretch.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// One frame of the game's own work: the step of the loop (battle, HUD, panels, tweens) and the batching of the
/// stage into draw calls, without rasterising them. Every second the player moves on: to the next zone, as the zone
/// strip allows, or with a leap of many, as a reset or the time away makes.
void StepAndBatchABusyLateGameBattle(benchmark::State& state) {
    PlayedGame game;
    startBusyLateGame(game);
    std::vector<double> frameMs;
    double worstOnArrival = 0;
    double worstCpuOnArrival = 0;
    int drawCalls = 0;
    int frame = 0;

    for (auto _ : state) {
        keepSkillsRunning(game.user());
        const bool isZoneChange = ++frame % 60 == 0;
        const std::shared_ptr<Monster> before = game.battle().curMonster();

        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        if (isZoneChange) game.user().zoneManager().setCurZoneByHeight(nextZone(game.user(), state.range(0)));
        game.jump(Runtime::FRAME_MS);
        drawCalls = std::max(drawCalls, game.drawCalls());
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpuMs = threadCpuMs() - cpuStart;

        frameMs.push_back(ms);
        if (isZoneChange || game.battle().curMonster() != before) {
            worstOnArrival = std::max(worstOnArrival, ms);
            worstCpuOnArrival = std::max(worstCpuOnArrival, cpuMs);
        }
    }

    state.counters["medianMs"] = percentile(frameMs, 0.5);
    state.counters["p99Ms"] = percentile(frameMs, 0.99);
    state.counters["worstArrivalMs"] = worstOnArrival;
    state.counters["worstArrivalCpuMs"] = worstCpuOnArrival;
    state.counters["drawCalls"] = drawCalls;
    state.counters["coins"] = static_cast<double>(game.battle().itemDropManager().itemDrops().size());
    state.counters["kills"] = game.user().totalKills;
}
BENCHMARK(StepAndBatchABusyLateGameBattle)->Arg(1)->Arg(37)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
}  // namespace ostrevan
