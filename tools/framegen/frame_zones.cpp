/*
 * Gives each pixel a weight for how much colour it may show, based on its distance to the nearest
 * edge of that eye's colour area.
 */
#include "tools/framegen/frame_zones.h"

#include <algorithm>

namespace framegen {

namespace {

constexpr double kFadeBand = 10.0;  // pixels

}  // namespace

double colourWeight(int eye, int x, int y) {
  const PixelRect& area = kColourArea[eye];
  if (!area.contains(x, y)) return 0.0;
  const double cx = x + 0.5;
  const double cy = y + 0.5;
  const double inset =
      std::min(std::min(cx - area.x0, area.x1 - cx), std::min(cy - area.y0, area.y1 - cy));
  // A pixel on the edge has its centre 0.5 in, so it gets 0. For eye 0, x = 53 gives an inset of
  // 5.5 and a weight of 0.5; the weight reaches 1 at 10.5.
  return std::clamp((inset - 0.5) / kFadeBand, 0.0, 1.0);
}

}  // namespace framegen
