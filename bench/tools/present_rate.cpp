// Counts how often a window's contents are redrawn, from outside the program that draws them.
//
//   present_rate WINDOW_ID SECONDS
//
// Prints damage reports per second: one per put or present, so one per pass of a program that
// shows a picture each pass.
#include <cstdio>
#include <cstdlib>

#include "bench/tools/monotonic_clock.h"
#include "bench/tools/window_damage.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: present_rate WINDOW_ID SECONDS\n");
    return 2;
  }
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const double seconds = std::atof(argv[2]);
  Display* display = bench::openDisplayOrExit("present_rate");
  long reports = 0;
  const double start = bench::monotonicNow();
  {
    bench::WindowDamage damage(display, window);
    while (damage.next(start + seconds)) ++reports;
  }
  std::printf("%.1f\n", static_cast<double>(reports) / (bench::monotonicNow() - start));
  XCloseDisplay(display);
  return 0;
}
