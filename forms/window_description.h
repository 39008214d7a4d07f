#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace forms {

// An image holder: its name and the JPEG stream it carries.
struct HolderDescription {
  std::string name;
  std::span<const std::uint8_t> jpeg;
};

// The picture box on the window: its outer geometry in client pixels, the width of its sunken
// 3-D border, and its coordinate scale: `scaleWidth` units span `scalePixelsWide` pixels across,
// `scaleHeight` units span `scalePixelsHigh` pixels down, counted from the inner top-left.
struct PictureBoxDescription {
  std::string name;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int sunkenBorder = 0;
  float scaleWidth = 0;
  float scaleHeight = 0;
  int scalePixelsWide = 1;
  int scalePixelsHigh = 1;
};

// Everything the runtime needs to build a window: a fixed client area, one picture box and the
// holders in the order the window stores them.
struct WindowDescription {
  std::string title;
  int clientWidth = 0;
  int clientHeight = 0;
  PictureBoxDescription picture1;
  std::vector<HolderDescription> holders;
};

}  // namespace forms
