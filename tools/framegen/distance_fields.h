#pragma once

#include <variant>

#include "tools/framegen/vec3.h"

// Signed distance functions in an object's local frame, for the shapes that have no simple
// closed-form ray intersection. Each is exact or a lower bound, so sphere tracing is safe.
namespace framegen {

// The cam lobe extruded along local z, its nose along local +y, its edges rounded.
struct CamLobeField {
  double halfWidth = 0;
  double edgeRadius = 0;
};

// Box centred on the origin with rounded edges.
struct RoundedBoxField {
  Vec3 halfSize;
  double edgeRadius = 0;
};

// Coil spring about local y, from y = 0 to y = height.
struct HelixSpringField {
  double coilRadius = 0;
  double wireRadius = 0;
  double height = 0;
  double turns = 0;
};

// Valve head about local y: a disc from y = 0 and a cone narrowing up to the neck.
struct ValveHeadField {
  double headRadius = 0;
  double discHeight = 0;
  double coneHeight = 0;
  double neckRadius = 0;
};

using DistanceField = std::variant<CamLobeField, RoundedBoxField, HelixSpringField, ValveHeadField>;

double distanceTo(const DistanceField& field, Vec3 p);

}  // namespace framegen
