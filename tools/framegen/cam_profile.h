#pragma once

#include "tools/framegen/vec3.h"

namespace framegen {

// Signed distance in the cam plane from a point to the cam lobe whose nose points along the
// unit vector noseDir; negative inside. shrink insets the outline.
double camProfileDistance(Vec2 p, Vec2 noseDir, double shrink = 0.0);

inline Vec2 noseDirection(double noseAngle) {
  return {std::cos(noseAngle), std::sin(noseAngle)};
}

}  // namespace framegen
