/*
 * Ray intersection for closed-form solids: convex sets of planes, solid cylinders and bored tubes.
 * Each function returns the nearest point within [tMin, tMax] where the ray enters the material,
 * together with the outward normal there. Cylinders and tubes gather candidates from their curved
 * walls and flat caps into one running best through consider.
 */
#include "tools/framegen/analytic_solids.h"

#include <cmath>
#include <limits>

namespace framegen {

std::optional<SurfaceHit> intersect(const Ray& ray, const ConvexSolid& solid, double tMin,
                                    double tMax) {
  // Slab clipping: enter tracks the latest crossing into a half-space and exit the earliest
  // crossing out of one, and the ray is inside every plane between the two.
  double enter = -std::numeric_limits<double>::infinity();
  double exit = std::numeric_limits<double>::infinity();
  Vec3 enterNormal;
  for (int i = 0; i < solid.count; ++i) {
    const Plane& plane = solid.planes[i];
    const double denom = dot(plane.normal, ray.dir);
    const double dist = plane.offset - dot(plane.normal, ray.origin);
    // A ray parallel to a plane never crosses it, so it is either outside for its whole length,
    // which is a miss, or inside throughout, which sets no limit.
    if (denom == 0) {
      if (dist < 0) return std::nullopt;
      continue;
    }
    const double t = dist / denom;
    // Moving against the normal means the ray is entering that half-space.
    if (denom < 0) {
      if (t > enter) {
        enter = t;
        enterNormal = plane.normal;
      }
    } else if (t < exit) {
      exit = t;
    }
  }
  // A ray that starts inside has enter below tMin and counts as a miss. So does a solid with no
  // planes, for any finite tMin, because its enter stays at minus infinity.
  if (enter > exit || enter < tMin || enter > tMax) return std::nullopt;
  return SurfaceHit{enter, enterNormal};
}

namespace {

// Keeps the nearer of the current best and a candidate crossing.
void consider(std::optional<SurfaceHit>& best, double t, Vec3 normal, double tMin, double tMax) {
  if (t < tMin || t > tMax) return;
  if (!best || t < best->t) best = SurfaceHit{t, normal};
}

// Crossings of an infinite wall of the given radius, within the axial extent.
void considerWall(std::optional<SurfaceHit>& best, const Ray& ray, Vec3 centre, Vec3 axis,
                  double radius, double halfLength, bool inward, double tMin, double tMax) {
  const Vec3 oc = ray.origin - centre;
  // Removing the axial parts reduces the wall to a circle in the plane across the axis.
  const Vec3 dPerp = ray.dir - axis * dot(ray.dir, axis);
  const Vec3 oPerp = oc - axis * dot(oc, axis);
  const double a = dot(dPerp, dPerp);
  // A ray running along the axis never meets the wall.
  if (a == 0) return;
  const double b = dot(dPerp, oPerp);
  const double c = dot(oPerp, oPerp) - radius * radius;
  // b is half the linear coefficient, so the roots are (-b ± sqrt(b² - ac)) / a.
  const double disc = b * b - a * c;
  if (disc < 0) return;
  const double root = std::sqrt(disc);
  for (double t : {(-b - root) / a, (-b + root) / a}) {
    const Vec3 p = oc + ray.dir * t;
    const double along = dot(p, axis);
    if (std::abs(along) > halfLength) continue;
    // p lies on the wall, so its distance from the axis is radius, and dividing by radius gives a
    // unit normal. For a bore the normal is flipped to point toward the axis, out of the material.
    Vec3 normal = (p - axis * along) / radius;
    if (inward) normal = -normal;
    // Only count the crossing where the ray enters the material.
    if (dot(normal, ray.dir) >= 0) continue;
    consider(best, t, normal, tMin, tMax);
  }
}

// Crossings of both end caps, an annulus between the two radii.
void considerCaps(std::optional<SurfaceHit>& best, const Ray& ray, Vec3 centre, Vec3 axis,
                  double innerRadius, double outerRadius, double halfLength, double tMin,
                  double tMax) {
  const double denom = dot(ray.dir, axis);
  if (denom == 0) return;
  for (double side : {-1.0, 1.0}) {
    const Vec3 capCentre = centre + axis * (side * halfLength);
    // The plane crossing of each cap, at ±halfLength along the axis; the cap's normal points away
    // from the centre.
    const double t = dot(capCentre - ray.origin, axis) / denom;
    const Vec3 normal = axis * side;
    if (dot(normal, ray.dir) >= 0) continue;
    const Vec3 offset = ray.at(t) - capCentre;
    const double r2 = dot(offset, offset);
    // Crossings inside the bore or beyond the rim miss the cap; a solid cylinder passes
    // innerRadius 0.
    if (r2 > outerRadius * outerRadius || r2 < innerRadius * innerRadius) continue;
    consider(best, t, normal, tMin, tMax);
  }
}

}  // namespace

std::optional<SurfaceHit> intersect(const Ray& ray, const Cylinder& cylinder, double tMin,
                                    double tMax) {
  std::optional<SurfaceHit> best;
  considerWall(best, ray, cylinder.centre, cylinder.axis, cylinder.radius, cylinder.halfLength,
               false, tMin, tMax);
  considerCaps(best, ray, cylinder.centre, cylinder.axis, 0, cylinder.radius, cylinder.halfLength,
               tMin, tMax);
  return best;
}

std::optional<SurfaceHit> intersect(const Ray& ray, const Tube& tube, double tMin, double tMax) {
  std::optional<SurfaceHit> best;
  considerWall(best, ray, tube.centre, tube.axis, tube.outerRadius, tube.halfLength, false, tMin,
               tMax);
  // The bore wall faces inward, so a ray entering through the hole meets it with a normal pointing
  // toward the axis.
  considerWall(best, ray, tube.centre, tube.axis, tube.innerRadius, tube.halfLength, true, tMin,
               tMax);
  considerCaps(best, ray, tube.centre, tube.axis, tube.innerRadius, tube.outerRadius,
               tube.halfLength, tMin, tMax);
  return best;
}

}  // namespace framegen
