#include "core/numbers/BigNumber.h"

#include <array>
#include <cstdlib>
#include <new>
#include <random>

#include <benchmark/benchmark.h>

namespace {

/// Every allocation of the program, so that the arithmetic can show that it makes none.
std::size_t allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// The compiler takes these for frees of memory that the standard `new` gave, which they never see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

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
    const std::size_t allocationsBefore = allocationCount;
    for ([[maybe_unused]] auto iteration : state) {
        const BigNumber a = operands[at];
        at = (at + 1) % OPERAND_COUNT;
        auto result = (a.*Operation)(operands[at]);
        benchmark::DoNotOptimize(result);
    }
    // Counted before the framework writes its report, which allocates.
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocationCount - allocationsBefore),
                                                       benchmark::Counter::kAvgIterations);
}

BENCHMARK(measure<&BigNumber::add>)->Name("BigNumber/add");
BENCHMARK(measure<&BigNumber::multiply>)->Name("BigNumber/multiply");
BENCHMARK(measure<&BigNumber::divide>)->Name("BigNumber/divide");
BENCHMARK(measure<&BigNumber::gte>)->Name("BigNumber/compare");

}  // namespace

}  // namespace ostrevan
