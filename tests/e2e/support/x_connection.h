#pragma once

#include <X11/Xlib.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/screen_match.h"

namespace e2e {

// The tests' own connection to a server, for what the command line tools do slowly or not at
// all. Short-lived: a test that kills the server must not hold one.
class XConnection {
 public:
  explicit XConnection(const std::string& displayName);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  Display* display() const { return display_; }

  // The window's top-left on the screen, through any frame a window manager put around it.
  std::pair<int, int> originOnScreen(Window window) const;
  std::pair<int, int> sizeOf(Window window) const;
  // The names of the atoms a window's ATOM property lists.
  std::vector<std::string> atomList(Window window, const char* property) const;
  // A picture of the window as it is on screen now, its channels widened to 8 bits.
  Screenshot capture(Window window) const;

 private:
  // Throws, naming `what`, when the server refused a request since the last check.
  void checkErrors(const std::string& what) const;

  Display* display_;
};

// A window id as xdotool prints it.
Window windowId(const std::string& text);

}  // namespace e2e
