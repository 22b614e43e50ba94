#include "calc/stepped_rate_search.h"
#include "tests/literal_stepping.h"

#include <benchmark/benchmark.h>

namespace {

using kalmoren::steppedRateReaching;
using kalmoren::reference::literalStepping;

// Arguments: the ratio and the years, ×10000 (so 1.1111 is 11111).
void literalLoop(benchmark::State& state)
{
    const double ratio = double(state.range(0)) / 10000;
    const double years = double(state.range(1)) / 10000;
    for (auto _ : state)
        benchmark::DoNotOptimize(literalStepping(ratio, years));
}

void search(benchmark::State& state)
{
    const double ratio = double(state.range(0)) / 10000;
    const double years = double(state.range(1)) / 10000;
    for (auto _ : state)
        benchmark::DoNotOptimize(steppedRateReaching(ratio, years));
}

// A ratio of 1.1111 over 3 years (a 3.6 % yield, some 36,000 steps), 5.38 over
// 1.01 years (the slowest the stepping was meant for, 4.3 million steps) and
// 1e8 over 1.01 years (0.01 yen against 999,999 yen, some 8e13 steps).
BENCHMARK(literalLoop)->Args({11111, 30000})->Args({53800, 10100})->Unit(benchmark::kMicrosecond);
BENCHMARK(search)
    ->Args({11111, 30000})
    ->Args({53800, 10100})
    ->Args({1'000'000'000'000, 10100})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
