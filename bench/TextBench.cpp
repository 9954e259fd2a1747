#include "platform/scene/render/DrawList.h"
#include "platform/scene/text/TextField.h"
#include "support/scene/TestScene.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace ostrevan {
namespace {

/// The texts of a full list panel, of which the argument's number change in every frame.
void sixtyRowTexts(benchmark::State& state) {
    TestScene scene;
    std::vector<TextFieldPtr> fields;
    for (int i = 0; i < 60; ++i) {
        const TextFormat format = i % 3 ? TextFormat{.size = 16, .bold = true}
                                        : TextFormat{.font = Fonts::HEADING, .size = 20, .outline = TextOutline{}};
        fields.push_back(scene.gpuRoot().add<TextField>(200, 30, format, "Wren the Tapper"));
        fields.back()->setPosition(i % 3 * 210, i / 3 * 40);
    }
    DrawList list;
    scene.stage().render(list, 1);
    int amount = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            fields[static_cast<std::size_t>(i)]->setText(fmt::format("1.{:03}e45 DPS", ++amount % 1000));
        scene.stage().render(list, 1);
    }
    state.counters["drawCalls"] = static_cast<double>(list.batches().size());
}
BENCHMARK(sixtyRowTexts)->Arg(0)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrevan
