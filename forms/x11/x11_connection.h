#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace forms::x11 {

// The connection to the X server for as long as the runtime lives. Opening it says which
// display failed and why. Losing it later ends the program with the error report. An X error
// caused by one of our requests is kept and raised as a RuntimeError at the next check, so no
// failure passes unseen.
class X11Connection {
 public:
  explicit X11Connection(const std::string& programName);
  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  Display* display() const { return display_; }
  int screen() const { return DefaultScreen(display_); }
  Window root() const { return RootWindow(display_, screen()); }
  Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

  // The major opcode of an extension whose errors should name it, once it is known to exist.
  void nameExtension(int majorOpcode, const char* name);

  // Raises the first X error since the last check, naming the request that failed.
  void checkErrors();
  // Takes the first error since the last check without raising it: for a request that the
  // server may refuse, and that has another way.
  std::optional<XErrorEvent> takeError();
  std::string describe(const XErrorEvent& error) const;

 private:
  Display* display_ = nullptr;
  int namedMajor_ = -1;
  std::string namedExtension_;
};

}  // namespace forms::x11
