#include "forms/counted_loop.h"

#include <cmath>

namespace forms {
namespace {

// Busy work per counting step, in rounds of a dependent multiply-add. Sized so that a count of
// 1000000 lasts about half a second on the development machine: the start-up pace is then about
// two frames a second and the pointer's speed range (counts up to ~15474) stays visible.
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

std::int64_t countedSteps(const Variant& start, const Variant& end, const Variant& step) {
  if (!(step.number() > 0) || end < start) return 0;
  return static_cast<std::int64_t>(std::floor((end.number() - start.number()) / step.number())) + 1;
}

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
