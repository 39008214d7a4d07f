#pragma once

#include <cstdint>
#include <vector>

namespace framegen {

// 8-bit sRGB, rows top-down, three bytes a pixel.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

}  // namespace framegen
