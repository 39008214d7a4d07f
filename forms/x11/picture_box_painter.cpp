#include "forms/x11/picture_box_painter.h"

#include <X11/extensions/XShm.h>

namespace forms::x11 {

PictureBoxPainter::PictureBoxPainter(Display* display, Drawable window, GC gc,
                                     const PixelLayout& layout, const PictureBoxGeometry& geometry)
    : display_(display),
      window_(window),
      gc_(gc),
      geometry_(geometry),
      // The classic sunken edge: light falls from the top-left, so the top and left sides are
      // in shadow and the bottom and right sides catch the light.
      outerShadow_(layout.pixel(128, 128, 128)),
      innerShadow_(layout.pixel(64, 64, 64)),
      outerLight_(layout.pixel(255, 255, 255)),
      innerLight_(layout.pixel(212, 208, 200)),
      background_(layout.pixel(212, 208, 200)) {}

void PictureBoxPainter::fill(const Rect& rect, unsigned long pixel) const {
  const Rect visible = intersect(rect, geometry_.client());
  if (visible.empty()) return;
  XSetForeground(display_, gc_, pixel);
  XFillRectangle(display_, window_, gc_, visible.x, visible.y, static_cast<unsigned>(visible.width),
                 static_cast<unsigned>(visible.height));
}

void PictureBoxPainter::paintEdge() const {
  const Rect outline = geometry_.outline();
  const int border = geometry_.box().sunkenBorder;
  // One ring a pixel wide, `inset` pixels in from the outline.
  const auto ring = [&](int inset, unsigned long shadow, unsigned long light) {
    const int left = outline.x + inset;
    const int top = outline.y + inset;
    const int right = outline.x + outline.width - 1 - inset;
    const int bottom = outline.y + outline.height - 1 - inset;
    fill({left, top, right - left, 1}, shadow);
    fill({left, top, 1, bottom - top}, shadow);
    fill({right, top, 1, bottom - top + 1}, light);
    fill({left, bottom, right - left + 1, 1}, light);
  };
  if (border >= 1) ring(0, outerShadow_, outerLight_);
  if (border >= 2) ring(1, innerShadow_, innerLight_);
}

void PictureBoxPainter::paintInside(const X11Picture* picture) const {
  const Rect visible = geometry_.visibleInner();
  if (visible.empty()) return;
  const Rect drawn =
      picture != nullptr ? geometry_.pictureArea(picture->width(), picture->height()) : Rect{};
  // The background only where the picture does not reach: right of it and below it.
  if (drawn.empty()) {
    fill(visible, background_);
  } else {
    fill({drawn.x + drawn.width, visible.y, visible.x + visible.width - drawn.x - drawn.width,
          visible.height},
         background_);
    fill({visible.x, drawn.y + drawn.height, drawn.x + drawn.width - visible.x,
          visible.y + visible.height - drawn.y - drawn.height},
         background_);
  }
  if (drawn.empty()) return;
  const Rect inner = geometry_.inner();
  const int sourceX = drawn.x - inner.x;
  const int sourceY = drawn.y - inner.y;
  const auto width = static_cast<unsigned>(drawn.width);
  const auto height = static_cast<unsigned>(drawn.height);
  if (picture->segment() != nullptr) {
    // Straight from the deck: frames are never written once decoded, so there is no copy to
    // make and no completion to wait for.
    XShmPutImage(display_, window_, gc_, picture->image(), sourceX, sourceY, drawn.x, drawn.y,
                 width, height, False);
  } else {
    XPutImage(display_, window_, gc_, picture->image(), sourceX, sourceY, drawn.x, drawn.y, width,
              height);
  }
}

}  // namespace forms::x11
