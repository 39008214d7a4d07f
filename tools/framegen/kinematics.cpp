#include "tools/framegen/kinematics.h"

#include <cmath>

#include "tools/framegen/cam_profile.h"
#include "tools/framegen/deck.h"
#include "tools/framegen/valve_train_layout.h"

namespace framegen {

namespace {

Vec2 rollerRestCentre() {
  const double a = radians(layout::kFollowerAngleDeg);
  return Vec2{std::cos(a), std::sin(a)} * layout::kRollerRestDistance;
}

Vec2 leverPoint(Vec2 restPoint, double leverAngle) {
  return layout::kPivot + rotated(restPoint - layout::kPivot, leverAngle);
}

Vec2 padRestCentre() {
  return layout::kPivot + Vec2{-layout::kPadArmLength, 0.0};
}

double gapAt(double noseAngle, double leverAngle) {
  return camProfileDistance(leverPoint(rollerRestCentre(), leverAngle), noseDirection(noseAngle)) -
         layout::kRollerRadius;
}

// The lever rests on the base circle; where the nose reaches the roller, turn the lever
// counter-clockwise until the roller just touches the cam again.
double solveLeverAngle(double noseAngle) {
  if (gapAt(noseAngle, 0.0) >= -1e-12) return 0.0;
  double lo = 0.0;
  double hi = 0.5;
  for (int i = 0; i < 64; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (gapAt(noseAngle, mid) < 0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return hi;
}

// Unit normal of the wedge's top face, which falls to the right.
Vec2 wedgeTopNormal() {
  const double slope = radians(layout::kWedgeSlopeDeg);
  return {std::sin(slope), std::cos(slope)};
}

double wedgeThinTop() {
  return layout::kBridgeTop + layout::kWedgeThinHeight;
}

// Places the wedge so the pad clears it by the lift setting's clearance at rest.
double wedgeRightXFor(int lift) {
  const Vec2 n = wedgeTopNormal();
  const double reach = dot(n, padRestCentre()) - n.y * wedgeThinTop() - layout::kPadRadius -
                       layout::kClearances[lift];
  return reach / n.x;
}

}  // namespace

ValveTrainPose solvePose(int lift, int frame) {
  ValveTrainPose pose;
  const int turn = ((frame % kFramesPerLift) + kFramesPerLift) % kFramesPerLift;
  pose.noseAngle = radians(180.0 + 15.0 * turn);
  pose.leverAngle = solveLeverAngle(pose.noseAngle);
  pose.rollerCentre = leverPoint(rollerRestCentre(), pose.leverAngle);
  pose.padCentre = leverPoint(padRestCentre(), pose.leverAngle);
  pose.wedgeRightX = wedgeRightXFor(lift);
  // The pad pushes the wedge, bridge and valves down once it has taken up the clearance.
  const Vec2 n = wedgeTopNormal();
  const double padToFace = dot(n, pose.padCentre - Vec2{pose.wedgeRightX, wedgeThinTop()});
  const double overlap = layout::kPadRadius - padToFace;
  pose.valveLift = overlap > 0 ? overlap / n.y : 0.0;
  return pose;
}

double rollerCamGap(const ValveTrainPose& pose) {
  return camProfileDistance(pose.rollerCentre, noseDirection(pose.noseAngle)) -
         layout::kRollerRadius;
}

}  // namespace framegen
