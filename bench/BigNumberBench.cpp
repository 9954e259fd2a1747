#include "core/numbers/BigNumber.h"

#include <array>
#include <random>

#include <benchmark/benchmark.h>

namespace ostrevan {
namespace {

constexpr std::size_t OPERAND_COUNT = 4096;

/// Unpredictable operands within eight orders of each other, so that no sum takes the short cut of dropping one.
std::array<BigNumber, OPERAND_COUNT> makeOperands() {
    std::mt19937_64 engine(1);
    std::array<BigNumber, OPERAND_COUNT> operands;
    for (BigNumber& operand : operands) {
        const double base = std::uniform_real_distribution(1.0, 10.0)(engine);
        operand = BigNumber::fromParts(base, std::uniform_int_distribution(400, 408)(engine));
    }
    return operands;
}

template <auto Operation>
void measure(benchmark::State& state) {
    const auto operands = makeOperands();
    std::size_t at = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const BigNumber a = operands[at];
        at = (at + 1) % OPERAND_COUNT;
        auto result = (a.*Operation)(operands[at]);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(measure<&BigNumber::add>)->Name("BigNumber/add");
BENCHMARK(measure<&BigNumber::multiply>)->Name("BigNumber/multiply");
BENCHMARK(measure<&BigNumber::divide>)->Name("BigNumber/divide");
BENCHMARK(measure<&BigNumber::gte>)->Name("BigNumber/compare");

}  // namespace

}  // namespace ostrevan
