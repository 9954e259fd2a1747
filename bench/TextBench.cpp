#include "core/text/Formatters.h"

#include "core/text/Translate.h"
#include "core/utils/CapabilitiesChecker.h"
#include "support/runtime/TestRuntime.h"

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

}  // namespace

}  // namespace ostrevan
