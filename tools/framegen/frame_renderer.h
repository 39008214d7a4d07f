#pragma once

#include <cstdint>
#include <vector>

#include "shading.h"
#include "stereo_camera.h"

namespace framegen {

// 8-bit sRGB, rows top-down, three bytes a pixel.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

struct RenderSettings {
  StereoCameraSettings camera;
  LightingSettings lighting;
  int samplesPerAxis = 4;  // a regular grid of samples in each pixel, averaged in linear light
  double exposure = 1.0;   // linear scale before the highlight roll-off
  int threads = 0;         // 0: one per hardware thread; the image never depends on it
};

// One side-by-side stereo frame of the given lift setting (0..2) and frame (0..23).
RgbImage renderFrame(int lift, int frame, const RenderSettings& settings);

}  // namespace framegen
