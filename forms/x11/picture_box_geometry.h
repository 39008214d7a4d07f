#pragma once

#include <algorithm>

#include "forms/window_description.h"

namespace forms::x11 {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  bool operator==(const Rect&) const = default;
};

inline Rect intersect(const Rect& a, const Rect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Where the picture box lies in the window's client area, whatever size the window has been
// given: its outline, its inner area inside the sunken edge, and the part of each that the
// client area shows.
class PictureBoxGeometry {
 public:
  PictureBoxGeometry(const PictureBoxDescription& box, int clientWidth, int clientHeight)
      : box_(box), client_{0, 0, clientWidth, clientHeight} {}

  // True when the size changed.
  bool resize(int clientWidth, int clientHeight) {
    const Rect client{0, 0, clientWidth, clientHeight};
    const bool changed = !(client == client_);
    client_ = client;
    return changed;
  }

  const PictureBoxDescription& box() const { return box_; }
  Rect client() const { return client_; }
  Rect outline() const { return {box_.left, box_.top, box_.width, box_.height}; }
  Rect inner() const {
    const int border = box_.sunkenBorder;
    return {box_.left + border, box_.top + border, box_.width - 2 * border,
            box_.height - 2 * border};
  }
  Rect visibleInner() const { return intersect(inner(), client_); }
  // Where a picture of this size is drawn: unscaled from the inner top-left, clipped to the
  // inner area and to the client area.
  Rect pictureArea(int width, int height) const {
    const Rect in = inner();
    return intersect(Rect{in.x, in.y, width, height}, visibleInner());
  }

  // The surface is the inner area only: the sunken edge is the box's frame.
  bool onSurface(int x, int y) const { return inner().contains(x, y); }
  bool inClient(int x, int y) const { return client_.contains(x, y); }

 private:
  PictureBoxDescription box_;
  Rect client_;
};

}  // namespace forms::x11
