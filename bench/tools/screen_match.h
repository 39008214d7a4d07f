#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

namespace bench {

// Pictures expected at one place on the root window, compared with some slack because another
// program's JPEG decoder may round a little differently from ours.
class ScreenMatch {
 public:
  ScreenMatch(Display* display, int left, int top, int width, int height);

  // One more candidate: width x height pixels 0x00RRGGBB, rows top-down.
  void expect(std::vector<std::uint32_t> picture) { expected_.push_back(std::move(picture)); }

  // Which candidate rows [row, row + rows) of the place on the screen show, or -1 for none.
  int rowsShow(int row, int rows) const;
  int showing() const { return rowsShow(0, height_); }

 private:
  Display* display_;
  int left_, top_, width_, height_;
  std::vector<std::vector<std::uint32_t>> expected_;
};

}  // namespace bench
