#pragma once

#include "tools/framegen/kinematics.h"
#include "tools/framegen/scene.h"

namespace framegen {

// The whole mechanism in the given pose: camshaft, roller lever on its post, wedge, bridge
// and the two valves with springs, guides and seat rings.
Scene buildValveTrainScene(const ValveTrainPose& pose);

}  // namespace framegen
