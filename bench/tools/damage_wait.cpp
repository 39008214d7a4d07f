// Waits until a window has been drawn on a given number of times, counted from the start: how
// a benchmark script knows that a program has got past a stage (its first frame, a pass taken
// with new input) without sleeping for a guessed time.
//
//   damage_wait WINDOW_ID REPORTS [TIMEOUT_SECONDS]
//
// Exits 0 once REPORTS damage reports came, 1 with a message at the timeout (default 10 s).
#include <cstdio>
#include <cstdlib>

#include "bench/tools/monotonic_clock.h"
#include "bench/tools/window_damage.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: damage_wait WINDOW_ID REPORTS [TIMEOUT_SECONDS]\n");
    return 2;
  }
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const long wanted = std::atol(argv[2]);
  const double deadline = bench::monotonicNow() + (argc == 4 ? std::atof(argv[3]) : 10.0);
  Display* display = bench::openDisplayOrExit("damage_wait");
  long seen = 0;
  {
    bench::WindowDamage damage(display, window);
    while (seen < wanted && damage.next(deadline)) ++seen;
  }
  XCloseDisplay(display);
  if (seen == wanted) return 0;
  std::fprintf(stderr, "damage_wait: window %s drawn %ld of %ld times before the timeout\n",
               argv[1], seen, wanted);
  return 1;
}
