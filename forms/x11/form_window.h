#pragma once

#include <X11/Xlib.h>

#include <string>

#include "forms/window_description.h"
#include "forms/x11/true_color_visual.h"
#include "forms/x11/x11_connection.h"

namespace forms::x11 {

// The top-level window: a fixed client size, a title bar and a border only, placed by the
// window manager, and a citizen of it: title, class, process, close request, user time.
class FormWindow {
 public:
  FormWindow(X11Connection& connection, const TrueColorVisual& visual,
             const WindowDescription& description, const std::string& programName);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  Window handle() const { return window_; }
  GC gc() const { return gc_; }
  Atom deleteWindowAtom() const { return deleteWindow_; }
  bool isDeleteRequest(const XEvent& event) const;
  // Events to receive besides the window's own (an input method's, say).
  void addEvents(long mask);

  // The server's clock now: the time stamp of a property change on the window.
  Time serverTime();
  // Maps the window, its user time set from the launcher's or the server's clock.
  void map();
  // Once mapped: where the window does not have the focus, asks the window manager for it
  // (or, with none, takes it), with a real time stamp.
  void askForFocus();

 private:
  X11Connection& connection_;
  Display* display_;
  Window window_ = 0;
  Colormap colormap_ = 0;
  GC gc_ = nullptr;
  long events_ = 0;
  Atom protocols_ = 0;
  Atom deleteWindow_ = 0;
  Atom timeStamp_ = 0;
};

}  // namespace forms::x11
