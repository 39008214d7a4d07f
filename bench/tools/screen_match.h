#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

namespace bench {

// A picture expected somewhere on the root window, compared with some slack because another
// program's JPEG decoder may round a little differently from ours.
class ScreenMatch {
 public:
  ScreenMatch(Display* display, int left, int top, int width, int height,
              std::vector<std::uint32_t> expected);

  // Reads rows [row, row + rows) of the picture's place from the screen and compares them.
  bool rowsMatch(int row, int rows) const;
  bool allMatch() const { return rowsMatch(0, height_); }

 private:
  Display* display_;
  int left_, top_, width_, height_;
  std::vector<std::uint32_t> expected_;  // 0x00RRGGBB
};

}  // namespace bench
