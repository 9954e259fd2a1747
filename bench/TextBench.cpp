#include "core/text/Formatters.h"

#include "core/text/Translate.h"
#include "core/utils/CapabilitiesChecker.h"
#include "platform/scene/render/DrawList.h"
#include "platform/scene/text/TextField.h"
#include "platform/scene/text/TextLayout.h"
#include "support/scene/TestScene.h"

#include <benchmark/benchmark.h>

namespace ostrevan {
namespace {

/// What the HUD does for each of its labels, every frame.
void amountLabel(benchmark::State& state) {
    const TestRuntime runtime;
    CapabilitiesChecker::setMobileStrings(true);
    const BigNumber damage = BigNumber::fromParts(1.2345678, static_cast<double>(state.range()));
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(_("%s Click Damage", shortenNumber(damage)));
}

BENCHMARK(amountLabel)->Name("Text/amountLabel")->ArgName("power")->Arg(4)->Arg(40)->Arg(300)->Arg(400);

/// A help page's worth of text in each script, shaped and wrapped to a popup's width: what a new text costs.
void wrapParagraph(benchmark::State& state) {
    static constexpr const char* SENTENCES[] = {
        "Heroes fight beside you while you are away, and their gold waits for your return. ",
        "Герои сражаются рядом с вами, пока вас нет, и их золото ждёт вашего возвращения. ",
        "ฮีโร่ต่อสู้เคียงข้างคุณขณะที่คุณไม่อยู่ และทองของพวกเขารอคุณกลับมา ",
        "あなたが留守の間も英雄たちは戦い、その金貨はあなたの帰りを待っています。",
        "يقاتل الأبطال بجانبك أثناء غيابك، وذهبهم ينتظر عودتك. "};
    const TestScene scene;
    std::string text;
    for (int round = 0; round < 8; ++round)
        text += SENTENCES[state.range()];
    const StyledText styled = literalText(text);
    int lines = 0;
    for ([[maybe_unused]] auto iteration : state)
        lines = static_cast<int>(TextLayout::of(styled, {.size = 22}, 560).lines.size());
    state.counters["lines"] = lines;
    state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(wrapParagraph)
    ->Name("Text/wrapParagraph")
    ->ArgName("script")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMicrosecond);

/// A field that changes its text every frame, as a countdown does: layout and drawing, glyphs already made.
void changingField(benchmark::State& state) {
    TestScene scene;
    const auto field =
        scene.gpuRoot().add<TextField>(300, 40, TextFormat{.size = 26, .color = 0xFFFFFF, .outline = TextOutline{}});
    DrawList list;
    int second = 0;
    for ([[maybe_unused]] auto iteration : state) {
        field->setText("Next recruit in " + std::to_string(second++ % 3600) + "s");
        scene.stage().render(list, 1);
    }
}
BENCHMARK(changingField)->Name("Text/changingField")->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace ostrevan
