#pragma once

#include <cstdint>
#include <vector>

#include "tools/framegen/rgb_image.h"

namespace framegen {

// Baseline JFIF 1.01 at 96 dpi, 4:2:0, quality 90 with the standard Huffman tables and no
// other markers. Throws std::runtime_error if the encoder fails.
std::vector<std::uint8_t> encodeJpeg(const RgbImage& image);

}  // namespace framegen
