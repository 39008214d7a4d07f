// The stereo pair: parallel eyes with the same intrinsics, and a comfortable depth budget.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/framegen/kinematics.h"
#include "tools/framegen/stereo_camera.h"
#include "tools/framegen/valve_train_scene.h"

namespace framegen {
namespace {

const StereoCameraSettings kRig{};

double disparity(const std::array<PinholeCamera, 2>& eyes, Vec3 p) {
  return eyes[0].project(p).x - eyes[1].project(p).x;
}

TEST(StereoRig, EyesAreParallelWithTheSameIntrinsics) {
  const auto eyes = makeStereoPair(kRig);
  EXPECT_NEAR(length(eyes[0].forward - eyes[1].forward), 0.0, 1e-12) << "toed in";
  EXPECT_EQ(eyes[0].focalPx, eyes[1].focalPx);
  EXPECT_EQ(eyes[0].principalX, eyes[1].principalX);
  EXPECT_EQ(eyes[0].principalY, eyes[1].principalY);
  // The left eye is on the left, and the eyes differ only sideways.
  const Vec3 baseline = eyes[1].eye - eyes[0].eye;
  EXPECT_GT(dot(baseline, eyes[0].right), 0.0);
  EXPECT_NEAR(length(baseline), dot(baseline, eyes[0].right), 1e-9);
}

TEST(StereoRig, DisparityAtTheMechanismsCentreAndItsSpreadStayComfortable) {
  const auto eyes = makeStereoPair(kRig);
  const double centre = disparity(eyes, kRig.target);
  EXPECT_GE(centre, 12.0);
  EXPECT_LE(centre, 20.0);
  // Spread between the nearest and farthest visible surface, on a coarse grid of two poses.
  double nearest = centre;
  double farthest = centre;
  for (const int frame : {0, 4}) {
    const Scene scene = buildValveTrainScene(solvePose(0, frame));
    for (int y = 0; y < 384; y += 4) {
      for (int x = 0; x < 256; x += 4) {
        const Ray ray = eyes[0].rayThrough(x + 0.5, y + 0.5);
        if (const auto hit = traceScene(scene, ray, 0.0, 1e9)) {
          const double d = disparity(eyes, ray.at(hit->surface.t));
          nearest = std::max(nearest, d);
          farthest = std::min(farthest, d);
        }
      }
    }
  }
  EXPECT_LE(nearest - farthest, 8.0);
  EXPECT_GT(nearest - farthest, 2.0) << "too little depth to read as stereo";
}

}  // namespace
}  // namespace framegen
