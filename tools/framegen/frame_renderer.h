#pragma once

#include "tools/framegen/rgb_image.h"
#include "tools/framegen/shading.h"
#include "tools/framegen/stereo_camera.h"

namespace framegen {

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
