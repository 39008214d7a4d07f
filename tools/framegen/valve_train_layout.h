#pragma once

#include "tools/framegen/vec3.h"

// Dimensions of the valve train in millimetres. The cam axis runs along z through the origin,
// x points right and y up; the lever and the cam move in the x-y plane.
namespace framegen::layout {

// Cam lobe: convex hull of the base circle and the nose circle.
constexpr double kBaseRadius = 20.0;
constexpr double kNoseRadius = 10.0;
constexpr double kNoseOffset = 17.5;  // nose circle centre from the axis: 7.5 mm lift
constexpr double kCamHalfWidth = 6.0;
constexpr double kShaftRadius = 9.0;

// Roller follower, resting on the base circle down-left of the cam.
constexpr double kFollowerAngleDeg = 232.5;
constexpr double kRollerRadius = 7.0;
constexpr double kRollerRestDistance = kBaseRadius + kRollerRadius;
constexpr double kRollerHalfWidth = 4.0;

// Finger lever on a fixed post; the pad arm runs straight left from the pivot at rest.
constexpr Vec2 kPivot{13.7, -44.6};
constexpr double kPadArmLength = 50.0;
constexpr double kPadRadius = 6.0;  // pad underside is a cylinder about z

// Valve bridge (yellow) spans both stems; the wedge (grey) slides along x on top of it.
constexpr double kBridgeTop = -67.0;
constexpr double kBridgeHeight = 10.0;
constexpr double kBridgeLeft = -66.0;
constexpr double kBridgeRight = -8.0;
constexpr double kBridgeHalfDepth = 7.0;

// The wedge's thick end is on the left; its top face falls to the right.
constexpr double kWedgeSlopeDeg = 26.565051177077990;  // rise of 1 in 2
constexpr double kWedgeLength = 30.0;
constexpr double kWedgeThinHeight = 2.0;
constexpr double kWedgeHalfDepth = 6.0;
constexpr double kWedgeThickHeight = kWedgeThinHeight + kWedgeLength / 2;

// Clearance between pad and wedge at rest, per lift setting.
constexpr double kClearances[3] = {0.3, 4.0, 12.0};

// Valves stand vertically under the bridge, one each side of the pad.
constexpr double kValveSpacing = 28.0;
constexpr double kStemRadius = 3.5;
constexpr double kHeadBottom = -126.0;  // closed
constexpr double kHeadRadius = 11.5;
constexpr double kHeadDiscHeight = 2.0;
constexpr double kHeadConeHeight = 8.0;

}  // namespace framegen::layout
