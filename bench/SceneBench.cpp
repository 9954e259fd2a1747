/*
 * Measures what one crowded stage costs to draw, first as batches gathered into a DrawList, then
 * as a software-painted screenshot. Both benchmarks fill a new TestScene through the same function
 * before their timed loop, so building the stage is not counted and the two times belong to the
 * same picture.
 */
#include "platform/scene/Image.h"
#include "platform/scene/render/DrawList.h"
#include "support/scene/TestScene.h"

#include <benchmark/benchmark.h>

namespace ostrevan {
namespace {

TexturePtr blankPicture(int width, int height) {
    return Texture::fromBitmap(Bitmap(width, height));
}

/// A clipped list of forty rows of pictures and letters, under a shower of turning coins.
void fillBusyStage(Sprite& root) {
    const TexturePtr general = blankPicture(64, 64);
    const TexturePtr portrait = blankPicture(160, 160);
    const TexturePtr letter = blankPicture(20, 30);

    const auto list = root.add<Sprite>();
    list->setClipRect(Rect{0, 0, 640, 1000});
    // Rows lie 100 apart under a clip 1000 high, so rows 0 to 9 show and the other thirty start at
    // or below its lower edge.
    for (int index = 0; index < 40; ++index) {
        const auto row = list->add<Sprite>();
        row->setY(100 * index);
        const auto ground = row->add<Image>(general);
        ground->setSlice({8, 8, 8, 8});
        ground->setSize(620, 96);
        row->add<Image>(portrait);
        for (int column = 0; column < 50; ++column)
            row->add<Image>(letter)->setPosition(100 + 10 * column, 20);
    }
    // The strides share no factor with 640 and 1136, which scatters the coins without a random
    // generator and alike in every run: coin 20 lands at 740 % 640 = 100 across and 1060 down.
    for (int index = 0; index < 500; ++index) {
        const auto coin = root.add<Image>(general);
        coin->setPosition(index * 37 % 640, index * 53 % 1136);
        coin->setRotation(index);
    }
}

void BuildBatchesOfABusyStage(benchmark::State& state) {
    TestScene scene;
    fillBusyStage(scene.gpuRoot());
    DrawList list;
    for (auto _ : state)
        scene.stage().render(list, 1);

    std::size_t vertices = 0;
    for (const DrawList::Batch& batch : list.batches())
        vertices += batch.vertices.size();
    state.counters["quads"] = static_cast<double>(vertices / 4);
    state.counters["drawCalls"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BuildBatchesOfABusyStage)->Unit(benchmark::kMicrosecond);

/// The same stage drawn by the software renderer at twice the design size, as the windowless tests draw it.
void RasteriseABusyStage(benchmark::State& state) {
    TestScene scene;
    fillBusyStage(scene.gpuRoot());
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(scene.screenshot());
}
BENCHMARK(RasteriseABusyStage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrevan
