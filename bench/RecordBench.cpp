#include "models/save/SaveManager.h"
#include "support/models/HeadlessGame.h"
#include "support/models/SampleRecords.h"
#include "support/runtime/TestRuntime.h"

#include <benchmark/benchmark.h>

namespace ostrevan {
namespace {

/// A late-game player on the game's own tables.
struct LateGame : TestRuntime {
    UserData& user = startHeadlessGame(realStaticData());

    explicit LateGame(benchmark::State& state) {
        makeLateGame(user);
        state.counters["zone"] = user.highestFinishedZone;
        state.counters["bytes"] = static_cast<double>(user.toJson().size());
    }
};

/// Up to and including the flush to disk.
void recordSave(benchmark::State& state) {
    const LateGame game(state);
    for (auto _ : state)
        SaveManager::save();
}
BENCHMARK(recordSave)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The record's own share of a save: its text, without the disk.
void recordSaveText(benchmark::State& state) {
    const LateGame game(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveManager::getUserDataAsString());
}
BENCHMARK(recordSaveText)->Unit(benchmark::kMillisecond);

/// From the file to a repaired and migrated record.
void recordLoad(benchmark::State& state) {
    const LateGame game(state);
    SaveManager::save();
    for (auto _ : state)
        SaveManager::loadData();
}
BENCHMARK(recordLoad)->Unit(benchmark::kMillisecond);

void recordRecalculate(benchmark::State& state) {
    const LateGame game(state);
    for (auto _ : state)
        game.user.attributes().recalculate();
}
BENCHMARK(recordRecalculate)->Unit(benchmark::kMicrosecond);

void recordCheckAchievements(benchmark::State& state) {
    const LateGame game(state);
    for (auto _ : state)
        game.user.checkAchievements();
}
BENCHMARK(recordCheckAchievements)->Unit(benchmark::kMicrosecond);

/// The worst case for that many days away: late-game heroes with every zone still before them.
void recordOfflineDays(benchmark::State& state) {
    const LateGame game(state);
    for (auto _ : state) {
        game.user.highestFinishedZone = game.user.lastPrimalLevelChecked = 0;
        game.user.finishedPrimals.clear();
        state.counters["zonesBeaten"] = game.user.doTimeLapse(24.0 * static_cast<double>(state.range(0))).zonesBeaten;
    }
}
BENCHMARK(recordOfflineDays)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrevan
