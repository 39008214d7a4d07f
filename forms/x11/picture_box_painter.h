#pragma once

#include <X11/Xlib.h>

#include "forms/x11/picture_box_geometry.h"
#include "forms/x11/pixel_layout.h"
#include "forms/x11/x11_picture.h"

namespace forms::x11 {

// Draws the picture box on the window: its sunken 3-D edge, and inside it the assigned picture,
// unscaled from the inner top-left and clipped to the inner area, or the box's background.
// Nothing is drawn outside the box.
class PictureBoxPainter {
 public:
  PictureBoxPainter(Display* display, Drawable window, GC gc, const PixelLayout& layout,
                    const PictureBoxGeometry& geometry);

  void paintEdge() const;
  // `picture` may be null: the inner area then shows the background.
  void paintInside(const X11Picture* picture) const;

 private:
  void fill(const Rect& rect, unsigned long pixel) const;

  Display* display_;
  Drawable window_;
  GC gc_;
  const PictureBoxGeometry& geometry_;
  unsigned long outerShadow_, innerShadow_, outerLight_, innerLight_, background_;
};

}  // namespace forms::x11
