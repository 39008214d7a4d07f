#include <benchmark/benchmark.h>

#include <cstdint>

#include "forms/counted_loop.h"

namespace {

using forms::Variant;

// For counter = 0 To k - 1 Step 1: exactly k steps. The per_step counter is the time of one
// step; comparing it across k shows whether the count is linear.
void countedLoop(benchmark::State& state) {
  const auto steps = static_cast<int>(state.range(0));
  std::int64_t made = 0;
  for (auto _ : state) {
    made = forms::runCountedLoop(Variant(0), Variant(steps - 1), Variant(1));
    benchmark::DoNotOptimize(made);
  }
  if (made != steps) state.SkipWithError("the loop made a different number of steps");
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

BENCHMARK(countedLoop)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
