#include "platform/io/Files.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/scene/render/Bitmap.h"
#include "support/runtime/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace ostrevan {
namespace {

/// Cuts and decodes the sheets of all monsters in turn, as when each first appears. The upload is not counted.
void loadMonsterSheet(benchmark::State& state) {
    TestRuntime runtime;
    std::vector<std::string> sheets;
    for (const auto& file : std::filesystem::directory_iterator(assetPath("monsters")))
        if (file.path().extension() == ".xml") sheets.push_back(file.path().parent_path() / file.path().stem());

    std::chrono::duration<double, std::milli> slowest{};
    while (state.KeepRunningBatch(std::ssize(sheets))) {
        for (const std::string& sheet : sheets) {
            const auto start = std::chrono::steady_clock::now();
            if (!TextureAtlas::load(sheet + ".xml") || !Bitmap::load(sheet + ".png"))
                state.SkipWithError("a sheet did not load");
            slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
        }
    }
    state.counters["slowest_ms"] = slowest.count();
}
BENCHMARK(loadMonsterSheet)->Unit(benchmark::kMillisecond);

/// The sheet of the most pixels, loaded again and again: the longest wait for a new monster.
void loadLargestMonsterSheet(benchmark::State& state) {
    TestRuntime runtime;
    std::string largest;
    std::size_t mostPixels = 0;
    for (const auto& file : std::filesystem::directory_iterator(assetPath("monsters"))) {
        if (file.path().extension() != ".png") continue;
        if (const auto sheet = Bitmap::load(file.path()); sheet && sheet->pixels.size() > mostPixels) {
            mostPixels = sheet->pixels.size();
            largest = file.path().parent_path() / file.path().stem();
        }
    }
    for (auto _ : state)
        if (!TextureAtlas::load(largest + ".xml") || !Bitmap::load(largest + ".png"))
            state.SkipWithError("the sheet did not load");
    state.SetLabel(std::filesystem::path(largest).filename().string());
}
BENCHMARK(loadLargestMonsterSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrevan
