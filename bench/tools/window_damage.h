#pragma once

#include <X11/Xlib.h>

namespace bench {

// Damage reports of one window, as another client sees them: each drawing request on the
// window (one put or present) is one report of one or more rectangles. Reports from before
// the construction are dropped.
class WindowDamage {
 public:
  // Exits with a message when the display has no damage extension.
  WindowDamage(Display* display, Window window);

  // Waits for the next report until `deadline` (monotonic seconds); false when none came.
  bool next(double deadline);
  // Drops the reports queued so far, after a round trip so that all the server sent is in.
  void drop();

 private:
  Display* display_;
  int eventBase_ = 0;
};

// The display named by $DISPLAY, or exit with a message naming the tool.
Display* openDisplayOrExit(const char* tool);

}  // namespace bench
