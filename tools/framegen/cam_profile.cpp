#include "tools/framegen/cam_profile.h"

#include <cmath>

#include "tools/framegen/valve_train_layout.h"

namespace framegen {

double camProfileDistance(Vec2 p, Vec2 noseDir, double shrink) {
  // Work in the cam's own frame with the nose along +y and use the mirror symmetry.
  const Vec2 s{std::abs(p.x * noseDir.y - p.y * noseDir.x), dot(p, noseDir)};
  const double r1 = layout::kBaseRadius - shrink;
  const double r2 = layout::kNoseRadius - shrink;
  const double h = layout::kNoseOffset;
  // Tangent flank direction: (a, b) is the flank normal, the hull is exact for both arcs.
  const double b = (r1 - r2) / h;
  const double a = std::sqrt(1.0 - b * b);
  const double k = -b * s.x + a * s.y;
  if (k < 0.0) return length(s) - r1;
  if (k > a * h) return length(s - Vec2{0.0, h}) - r2;
  return a * s.x + b * s.y - r1;
}

}  // namespace framegen
