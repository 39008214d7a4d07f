#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <utility>

namespace bench {

// Damage reports of one window, as another client sees them: each drawing request on the
// window (one put or present) is one report of one or more rectangles. Reports from before
// the construction are dropped.
class WindowDamage {
 public:
  // Exits with a message when the display has no damage extension.
  WindowDamage(Display* display, Window window);
  ~WindowDamage();
  WindowDamage(const WindowDamage&) = delete;
  WindowDamage& operator=(const WindowDamage&) = delete;

  // Where the connection's other events go while reports are waited for (dropped events
  // excepted); by default they are ignored.
  void onOtherEvent(std::function<void(const XEvent&)> handler) {
    otherEvent_ = std::move(handler);
  }

  // Waits for the next report until `deadline` (monotonic seconds); false when none came.
  bool next(double deadline);
  // Drops the reports queued so far, after a round trip so that all the server sent is in.
  void drop();
  // Takes the reports that have arrived by now, read or not; how many.
  int takeArrived() { return take(QueuedAfterReading); }
  // Takes the reports already read, as those that came in with a reply; how many.
  int takeRead() { return take(QueuedAlready); }

 private:
  int take(int mode);
  // Reads one event; true when it ends a report.
  bool endsReport();

  Display* display_;
  int eventBase_ = 0;
  unsigned long damage_ = 0;
  std::function<void(const XEvent&)> otherEvent_;
};

// The display named by $DISPLAY, or exit with a message naming the tool.
Display* openDisplayOrExit(const char* tool);

}  // namespace bench
