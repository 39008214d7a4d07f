#pragma once

#include <array>
#include <optional>

#include "tools/framegen/ray.h"

namespace framegen {

// Inside where dot(normal, p) <= offset.
struct Plane {
  Vec3 normal;
  double offset = 0;
};

// Intersection of up to eight half-spaces: the wedge.
struct ConvexSolid {
  std::array<Plane, 8> planes{};
  int count = 0;
};

// Solid cylinder with flat end caps.
struct Cylinder {
  Vec3 centre;
  Vec3 axis;  // unit
  double radius = 0;
  double halfLength = 0;
};

// Cylinder with a coaxial bore: the valve seat rings.
struct Tube {
  Vec3 centre;
  Vec3 axis;  // unit
  double outerRadius = 0;
  double innerRadius = 0;
  double halfLength = 0;
};

std::optional<SurfaceHit> intersect(const Ray& ray, const ConvexSolid& solid, double tMin,
                                    double tMax);
std::optional<SurfaceHit> intersect(const Ray& ray, const Cylinder& cylinder, double tMin,
                                    double tMax);
std::optional<SurfaceHit> intersect(const Ray& ray, const Tube& tube, double tMin, double tMax);

}  // namespace framegen
