/*
 * Clips a ray to an axis-aligned box by the slab method, narrowing one parameter interval axis by
 * axis.
 */
#include "tools/framegen/ray.h"

#include <algorithm>
#include <limits>

namespace framegen {

namespace {

void clipAxis(double origin, double dir, double lo, double hi, Span& span) {
  if (dir == 0) {
    // A ray parallel to a slab never crosses it. If it starts outside, the span becomes empty; if
    // inside, this axis adds no limit.
    if (origin < lo || origin > hi) span.far = -std::numeric_limits<double>::infinity();
    return;
  }
  double t0 = (lo - origin) / dir;
  double t1 = (hi - origin) / dir;
  if (t0 > t1) std::swap(t0, t1);
  span.near = std::max(span.near, t0);
  span.far = std::min(span.far, t1);
}

}  // namespace

Span clipToBox(const Ray& ray, Vec3 lo, Vec3 hi) {
  Span span{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  clipAxis(ray.origin.x, ray.dir.x, lo.x, hi.x, span);
  clipAxis(ray.origin.y, ray.dir.y, lo.y, hi.y, span);
  clipAxis(ray.origin.z, ray.dir.z, lo.z, hi.z, span);
  return span;
}

}  // namespace framegen
