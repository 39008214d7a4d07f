#include <benchmark/benchmark.h>

#include "forms/variant.h"

namespace {

using forms::Variant;

// One add and one compare, as each step of a counted loop makes them. The counter wraps before
// the end value so the compare keeps seeing both outcomes' inputs of the same kind.
void addAndCompare(benchmark::State& state, Variant start, Variant step, Variant last) {
  Variant counter = start;
  for (auto _ : state) {
    counter = counter + step;
    bool inside = counter <= last;
    benchmark::DoNotOptimize(inside);
    if (!inside) counter = start;
  }
}

BENCHMARK_CAPTURE(addAndCompare, integer, Variant::integer(0), Variant::integer(1),
                  Variant::integer(30000));
BENCHMARK_CAPTURE(addAndCompare, long, Variant::longInteger(0), Variant::longInteger(1),
                  Variant::longInteger(1000000));
BENCHMARK_CAPTURE(addAndCompare, single, Variant::single(0), Variant::single(1),
                  Variant::single(1000000));
// The player's own loop: 0 To k Step 1 with k a 32-bit integer; the counter widens at 32768.
BENCHMARK_CAPTURE(addAndCompare, integer_to_long, Variant::integer(0), Variant::integer(1),
                  Variant::longInteger(1000000));

}  // namespace
