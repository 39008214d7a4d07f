#pragma once

#include <optional>

#include "tools/framegen/distance_fields.h"
#include "tools/framegen/ray.h"

namespace framegen {

// A distance field placed in the world, traced only inside its tight local bounds.
struct FieldSolid {
  DistanceField field;
  Vec3 origin;
  Basis axes;
  Vec3 boundsLo;           // local
  Vec3 boundsHi;           // local
  double stepScale = 1.0;  // below 1 where the field overestimates a little
};

std::optional<SurfaceHit> intersect(const Ray& ray, const FieldSolid& solid, double tMin,
                                    double tMax);

}  // namespace framegen
