#pragma once

#include "vec3.h"

namespace framegen {

// Signed distance in the cam plane from a point to the cam lobe whose nose points at
// noseAngle (radians from +x, counter-clockwise); negative inside. shrink insets the outline.
double camProfileDistance(Vec2 p, double noseAngle, double shrink = 0.0);

}  // namespace framegen
