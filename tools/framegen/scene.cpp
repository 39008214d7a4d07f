/*
 * Finds what a ray hits in a scene. Both queries first clip the ray to the scene's box, then test
 * each object's bounding sphere before its exact shape. traceScene keeps the nearest hit, while
 * isOccluded stops at the first one.
 */
#include "tools/framegen/scene.h"

#include <cmath>

namespace framegen {

namespace {

std::optional<SurfaceHit> intersectShape(const Ray& ray, const Shape& shape, double tMin,
                                         double tMax) {
  return std::visit([&](const auto& s) { return intersect(ray, s, tMin, tMax); }, shape);
}

bool mayHit(const Ray& ray, const BoundingSphere& sphere, double tMin, double tMax) {
  const Vec3 oc = sphere.centre - ray.origin;
  const double along = dot(oc, ray.dir);
  const double r2 = sphere.radius * sphere.radius;
  // The first test uses the squared distance from the centre to the ray's line; beyond the radius,
  // the line misses. The second checks that the sphere's t range, along ± radius, overlaps [tMin,
  // tMax].
  if (dot(oc, oc) - along * along > r2) return false;
  return along + sphere.radius >= tMin && along - sphere.radius <= tMax;
}

}  // namespace

BoundingSphere boundingSphere(const Cylinder& cylinder) {
  // The far corner of the cylinder lies at hypot(radius, halfLength) from the centre; for example,
  // 3 and 4 give 5.
  return {cylinder.centre, std::hypot(cylinder.radius, cylinder.halfLength)};
}

BoundingSphere boundingSphere(const Tube& tube) {
  return {tube.centre, std::hypot(tube.outerRadius, tube.halfLength)};
}

BoundingSphere boundingSphere(const FieldSolid& solid) {
  const Vec3 middle = (solid.boundsLo + solid.boundsHi) * 0.5;
  return {solid.origin + solid.axes.toWorld(middle), 0.5 * length(solid.boundsHi - solid.boundsLo)};
}

std::optional<SceneHit> traceScene(const Scene& scene, const Ray& ray, double tMin, double tMax) {
  const Span span = clipToBox(ray, scene.boundsLo, scene.boundsHi);
  if (span.near > span.far || span.far < tMin) return std::nullopt;
  std::optional<SceneHit> best;
  for (const SceneObject& object : scene.objects) {
    // Later objects are searched only up to the nearest hit so far, so any new hit replaces a
    // farther one.
    const double limit = best ? best->surface.t : tMax;
    if (!mayHit(ray, object.bounds, tMin, limit)) continue;
    if (auto hit = intersectShape(ray, object.shape, tMin, limit)) {
      best = SceneHit{*hit, object.finish};
    }
  }
  return best;
}

bool isOccluded(const Scene& scene, const Ray& ray, double tMin, double tMax) {
  const Span span = clipToBox(ray, scene.boundsLo, scene.boundsHi);
  if (span.near > span.far || span.far < tMin) return false;
  for (const SceneObject& object : scene.objects) {
    if (!mayHit(ray, object.bounds, tMin, tMax)) continue;
    if (intersectShape(ray, object.shape, tMin, tMax)) return true;
  }
  return false;
}

}  // namespace framegen
