#pragma once

namespace framegen {

constexpr int kFrameWidth = 512;
constexpr int kFrameHeight = 384;
constexpr int kViewWidth = kFrameWidth / 2;

// Half-open pixel rectangle.
struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Where each eye may draw at all; everything else stays exactly black. The edges fall on
// 8-pixel luma block boundaries so the black blocks code exactly.
constexpr PixelRect kDrawArea[2] = {{40, 8, 256, 368}, {280, 8, 480, 368}};

// Where each eye may show colour. The edges fall on 16-pixel chroma block boundaries with a
// block's margin to the black area, so chroma ringing and upsampling never reach it.
constexpr PixelRect kColourArea[2] = {{48, 16, 240, 352}, {288, 16, 464, 352}};

// 1 inside the colour area, fading to 0 (pure grey) over the band next to its edges.
double colourWeight(int eye, int x, int y);

}  // namespace framegen
