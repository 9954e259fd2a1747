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

}  // namespace
}  // namespace ostrevan
