#include "forms/counted_loop.h"

namespace forms {
namespace {

// Busy work per counting step, in rounds of a dependent multiply-add. Sized for a start-up pace
// of about two frames a second on a current processor, so that the pointer's speed range
// (counts up to ~15474) stays visible; bench/README.md gives the measured time of a step.
constexpr int kRoundsPerStep = 450;

// Keeps the compiler from folding or dropping work whose result nobody reads.
template <typename T>
inline void keep(T& value) {
  asm volatile("" : "+m"(value) : : "memory");
}

inline void stepWork() {
  std::uint32_t x = 1;
  for (int round = 0; round < kRoundsPerStep; ++round) {
    x = x * 1664525u + 1013904223u;
    asm volatile("" : "+r"(x));
  }
}

}  // namespace

std::int64_t runCountedLoop(const Variant& start, const Variant& end, const Variant& step) {
  std::int64_t steps = 0;
  if (!(step.number() > 0)) return steps;
  const Variant last = end;
  for (Variant counter = start; counter <= last; counter = counter + step) {
    stepWork();
    ++steps;
    keep(counter);
  }
  return steps;
}

}  // namespace forms
