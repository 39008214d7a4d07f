// Counts how often a window's contents are redrawn, from outside the program that draws them.
//
//   present_rate WINDOW_ID SECONDS
//
// Prints redraws per second. Each drawing request on the window (one per present of an SDL
// window) is one damage report made of one or more rectangles; reports are counted, not
// rectangles.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>

#include "bench/tools/monotonic_clock.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: present_rate WINDOW_ID SECONDS\n");
    return 2;
  }
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const double seconds = std::atof(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  int eventBase = 0, errorBase = 0;
  if (display == nullptr || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
    std::fprintf(stderr, "present_rate: no display with the damage extension\n");
    return 2;
  }
  XDamageCreate(display, window, XDamageReportRawRectangles);
  XSync(display, False);
  // Reports already queued belong to before the start.
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
  }

  long reports = 0;
  const double start = bench::monotonicNow();
  const double stop = start + seconds;
  for (double now = start; now < stop; now = bench::monotonicNow()) {
    if (XPending(display) == 0) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, static_cast<int>((stop - now) * 1e3) + 1);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == eventBase + XDamageNotify &&
        !reinterpret_cast<XDamageNotifyEvent*>(&event)->more) {
      ++reports;
    }
  }
  std::printf("%.1f\n", static_cast<double>(reports) / (bench::monotonicNow() - start));
  XCloseDisplay(display);
  return 0;
}
