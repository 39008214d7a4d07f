/*
 * Counts a window's damage reports. The constructor registers raw-rectangle damage and drops what
 * is already queued. next reads events until one ends a report or the deadline passes, handing
 * other events to the handler, and take counts the reports among events already queued.
 */
#include "bench/tools/window_damage.h"

#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>

#include "bench/tools/monotonic_clock.h"

namespace bench {

Display* openDisplayOrExit(const char* tool) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display '%s'\n", tool, XDisplayName(nullptr));
    std::exit(2);
  }
  return display;
}

WindowDamage::WindowDamage(Display* display, Window window) : display_(display) {
  int errorBase = 0;
  if (!XDamageQueryExtension(display, &eventBase_, &errorBase)) {
    std::fprintf(stderr, "the X server has no damage extension\n");
    std::exit(2);
  }
  damage_ = XDamageCreate(display, window, XDamageReportRawRectangles);
  drop();
}

WindowDamage::~WindowDamage() {
  XDamageDestroy(display_, damage_);
  XFlush(display_);
}

bool WindowDamage::endsReport() {
  XEvent event;
  XNextEvent(display_, &event);
  if (event.type == eventBase_ + XDamageNotify) {
    // A report arrives as several notify events; only the one whose more flag is clear ends it.
    return !reinterpret_cast<const XDamageNotifyEvent*>(&event)->more;
  }
  if (otherEvent_) otherEvent_(event);
  return false;
}

bool WindowDamage::next(double deadline) {
  for (;;) {
    while (XPending(display_) > 0) {
      if (endsReport()) return true;
    }
    const double now = monotonicNow();
    if (now >= deadline) return false;
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    // The timeout rounds down to milliseconds, so one is added to avoid waking just before the
    // deadline; with 0.4 ms left it waits 1 ms.
    poll(&fd, 1, static_cast<int>((deadline - now) * 1e3) + 1);
  }
}

int WindowDamage::take(int mode) {
  int reports = 0;
  while (XEventsQueued(display_, mode) > 0) {
    if (endsReport()) ++reports;
  }
  return reports;
}

void WindowDamage::drop() {
  // Events dropped here never reach the other-event handler.
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
  }
}

}  // namespace bench
