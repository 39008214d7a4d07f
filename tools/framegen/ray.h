#pragma once

#include "tools/framegen/vec3.h"

namespace framegen {

struct Ray {
  Vec3 origin;
  Vec3 dir;  // unit length

  Vec3 at(double t) const { return origin + dir * t; }
};

// Nearest surface crossing along a ray; the normal faces out of the solid.
struct SurfaceHit {
  double t = 0;
  Vec3 normal;
};

// Parameter interval where a ray is inside an axis-aligned box; empty when near > far.
struct Span {
  double near = 0;
  double far = -1;
};

Span clipToBox(const Ray& ray, Vec3 lo, Vec3 hi);

}  // namespace framegen
