#pragma once

#include <X11/Xlib.h>

#include "forms/x11/pixel_layout.h"

namespace forms::x11 {

// The visual the window is made with: TrueColor always, so that a frame's pixels are their
// colours with no colormap in between.
struct TrueColorVisual {
  Visual* visual = nullptr;
  int depth = 0;
  bool isDefault = false;  // else the window needs a colormap of its own
  PixelLayout layout;
};

// The screen's default visual where it is TrueColor, else its best TrueColor visual. Raises a
// RuntimeError naming the screen's depth when it has none.
TrueColorVisual chooseTrueColorVisual(Display* display, int screen);

}  // namespace forms::x11
