#pragma once

#include <X11/Xlib.h>

#include <string>

namespace forms::x11 {

// What a key press typed, read through the input method where one can be had, so that dead
// keys and compose sequences work and every keyboard layout types its own characters.
class KeyboardInput {
 public:
  KeyboardInput(Display* display, Window window);
  ~KeyboardInput();
  KeyboardInput(const KeyboardInput&) = delete;
  KeyboardInput& operator=(const KeyboardInput&) = delete;

  // The events the input method needs besides the window's own.
  long eventMask() const { return eventMask_; }
  // True when the input method took the event for itself.
  bool filter(XEvent& event) const;
  void focus(bool in) const;

  struct Typed {
    KeySym keysym = NoSymbol;
    std::string utf8;
  };
  Typed lookup(XKeyEvent& event) const;

 private:
  XIM method_ = nullptr;
  XIC context_ = nullptr;
  long eventMask_ = 0;
};

}  // namespace forms::x11
