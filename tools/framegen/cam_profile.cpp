#include "cam_profile.h"

#include <cmath>

#include "valve_train_layout.h"

namespace framegen {

double camProfileDistance(Vec2 p, double noseAngle, double shrink) {
  // Work in the cam's own frame with the nose along +y and use the mirror symmetry.
  const Vec2 q = rotated(p, degrees(90.0) - noseAngle);
  const Vec2 s{std::abs(q.x), q.y};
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
