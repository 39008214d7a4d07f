#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "forms/form_events.h"
#include "forms/x11/double_click.h"
#include "forms/x11/picture_box_geometry.h"

namespace forms::x11 {

// Turns the window's input into the form's handler calls: Activate the first time the window
// gets the focus, Click and DblClick judged on the server's times, KeyPress for every character
// typed, MouseMove in Picture1's scale. Only the inner area is Picture1's surface; the pointer
// over its sunken edge reaches no handler. Handlers may throw; that unwinds out of route.
class FormEventRouter {
 public:
  // The character codes a key press gives the key handler.
  using KeyCodes = std::function<std::vector<std::int16_t>(XKeyEvent&)>;

  FormEventRouter(FormEvents& form, const PictureBoxGeometry& geometry, KeyCodes keyCodes);

  void route(XEvent& event);

 private:
  void onFocusIn(const XFocusChangeEvent& event);
  void onButtonPress(const XButtonEvent& event);
  void onButtonRelease(const XButtonEvent& event);
  void onMotion(const XMotionEvent& event);
  // Over the inner area, or outside the window while a button holds the pointer.
  bool reachesSurface(int x, int y) const;

  FormEvents& form_;
  const PictureBoxGeometry& geometry_;
  KeyCodes keyCodes_;
  bool activated_ = false;
  DoubleClickJudge doubleClicks_;
  bool leftHeld_ = false;
  bool pressWasDouble_ = false;
  std::optional<std::pair<int, int>> lastMove_;  // where the last MouseMove said the pointer was
};

}  // namespace forms::x11
