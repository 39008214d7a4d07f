#pragma once

#include "tools/framegen/vec3.h"

namespace framegen {

// Everything that moves, for one lift setting at one frame.
struct ValveTrainPose {
  double noseAngle = 0;   // radians from +x, counter-clockwise
  double leverAngle = 0;  // radians, counter-clockwise from rest
  Vec2 rollerCentre;
  Vec2 padCentre;
  double wedgeRightX = 0;  // x of the wedge's thin end, set per lift
  double valveLift = 0;    // mm the valves (with bridge and wedge) have moved down
};

ValveTrainPose solvePose(int lift, int frame);

// Gap between roller and cam surface; zero when the roller rides on the cam.
double rollerCamGap(const ValveTrainPose& pose);

}  // namespace framegen
