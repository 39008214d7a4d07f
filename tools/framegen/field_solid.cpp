/*
 * Sphere-traces a distance-field solid. The ray is moved into the solid's local frame and clipped
 * to its local bounding box, then stepped forward by the field's distance until it is within
 * kSurfaceEpsilon of the surface. The normal at that point comes from the field's gradient.
 */
#include "tools/framegen/field_solid.h"

#include <algorithm>

namespace framegen {

namespace {

constexpr double kSurfaceEpsilon = 1e-3;  // mm
constexpr int kMaxSteps = 160;

Vec3 fieldNormal(const DistanceField& field, Vec3 p) {
  // Tetrahedral central differences: four evaluations.
  constexpr double h = 1e-3;
  // The four tetrahedron corners sum to zero, so weighting each sample by its corner leaves a
  // vector along the gradient.
  const Vec3 k0{1, -1, -1};
  const Vec3 k1{-1, -1, 1};
  const Vec3 k2{-1, 1, -1};
  const Vec3 k3{1, 1, 1};
  const Vec3 g = k0 * distanceTo(field, p + k0 * h) + k1 * distanceTo(field, p + k1 * h) +
                 k2 * distanceTo(field, p + k2 * h) + k3 * distanceTo(field, p + k3 * h);
  return normalize(g);
}

}  // namespace

std::optional<SurfaceHit> intersect(const Ray& ray, const FieldSolid& solid, double tMin,
                                    double tMax) {
  const Ray local{solid.axes.toLocal(ray.origin - solid.origin), solid.axes.toLocal(ray.dir)};
  const Span span = clipToBox(local, solid.boundsLo, solid.boundsHi);
  double t = std::max(span.near, tMin);
  const double end = std::min(span.far, tMax);
  if (t > end) return std::nullopt;
  // After kMaxSteps steps, or once past the box's far side, the ray counts as a miss.
  for (int step = 0; step < kMaxSteps && t <= end; ++step) {
    const double d = distanceTo(solid.field, local.at(t));
    if (d < kSurfaceEpsilon) {
      const Vec3 normal = solid.axes.toWorld(fieldNormal(solid.field, local.at(t)));
      // A ray that starts inside (a shadow ray off a neighbouring part) does not hit.
      if (step == 0 && d < -kSurfaceEpsilon) return std::nullopt;
      return SurfaceHit{t, normal};
    }
    // A stepScale below 1 shortens steps where the field overestimates; the floor of half an
    // epsilon keeps those scaled steps from stalling.
    t += std::max(d * solid.stepScale, kSurfaceEpsilon * 0.5);
  }
  return std::nullopt;
}

}  // namespace framegen
