// The valve train's motion: when the valves open for each lift setting, that the roller
// rides on the cam, and that each lift loops seamlessly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tools/framegen/deck.h"
#include "tools/framegen/kinematics.h"
#include "tools/framegen/stereo_camera.h"
#include "tools/framegen/valve_train_layout.h"

namespace framegen {
namespace {

constexpr double kOpen = 1e-9;  // mm: anything above counts as open

struct LiftCase {
  int lift;
  int firstOpen;  // -1: never opens
  int lastOpen;
};

class ValveTiming : public testing::TestWithParam<LiftCase> {};

TEST_P(ValveTiming, OpensOverItsFramesAndPeaksInThreeAndFour) {
  const LiftCase c = GetParam();
  double peak = 0;
  int peakFrame = -1;
  for (int frame = 0; frame < kFramesPerLift; ++frame) {
    const double lift = solvePose(c.lift, frame).valveLift;
    const bool shouldOpen = c.firstOpen >= 0 && frame >= c.firstOpen && frame <= c.lastOpen;
    EXPECT_EQ(lift > kOpen, shouldOpen) << "frame " << frame << " lift " << lift;
    if (lift > peak) {
      peak = lift;
      peakFrame = frame;
    }
  }
  if (c.firstOpen >= 0) {
    EXPECT_TRUE(peakFrame == 3 || peakFrame == 4) << "peak in frame " << peakFrame;
    // Frames 3 and 4 straddle the nose, so they open about equally far.
    EXPECT_NEAR(solvePose(c.lift, 3).valveLift, solvePose(c.lift, 4).valveLift, 0.1 * peak);
  }
}

INSTANTIATE_TEST_SUITE_P(Lifts, ValveTiming,
                         testing::Values(LiftCase{0, 1, 6}, LiftCase{1, 2, 5}, LiftCase{2, -1, -1}),
                         [](const testing::TestParamInfo<LiftCase>& param) {
                           return "Lift" + std::to_string(param.param.lift);
                         });

TEST(ValveTiming, SecondLiftOpensAboutHalfAsFarAsTheFirst) {
  const double full = solvePose(0, 4).valveLift;
  const double half = solvePose(1, 4).valveLift;
  EXPECT_GT(full, 7.0);
  EXPECT_NEAR(half / full, 0.5, 0.1);
}

TEST(Kinematics, RollerStaysOnTheCamSurface) {
  for (int lift = 0; lift < kLiftCount; ++lift) {
    for (int frame = 0; frame < kFramesPerLift; ++frame) {
      EXPECT_NEAR(rollerCamGap(solvePose(lift, frame)), 0.0, 1e-6)
          << "lift " << lift << " frame " << frame;
    }
  }
}

TEST(Kinematics, OnlyTheWedgeAndValvesDependOnTheLiftSetting) {
  for (int frame = 0; frame < kFramesPerLift; ++frame) {
    const ValveTrainPose first = solvePose(0, frame);
    for (int lift = 1; lift < kLiftCount; ++lift) {
      const ValveTrainPose other = solvePose(lift, frame);
      EXPECT_EQ(other.noseAngle, first.noseAngle);
      EXPECT_EQ(other.leverAngle, first.leverAngle);
      EXPECT_NE(other.wedgeRightX, first.wedgeRightX);
    }
  }
}

TEST(Kinematics, EachLiftLoopsWithPeriodTwentyFour) {
  for (int lift = 0; lift < kLiftCount; ++lift) {
    double largestStep = 0;
    for (int frame = 0; frame + 1 < kFramesPerLift; ++frame) {
      largestStep = std::max(largestStep, std::abs(solvePose(lift, frame + 1).leverAngle -
                                                   solvePose(lift, frame).leverAngle));
    }
    const ValveTrainPose last = solvePose(lift, kFramesPerLift - 1);
    const ValveTrainPose wrapped = solvePose(lift, kFramesPerLift);
    const ValveTrainPose first = solvePose(lift, 0);
    EXPECT_EQ(wrapped.leverAngle, first.leverAngle);
    EXPECT_EQ(wrapped.valveLift, first.valveLift);
    // From the last frame to the first the cam turns the same 15 degrees as everywhere else.
    const double turn = std::remainder(first.noseAngle - last.noseAngle, 2 * std::numbers::pi);
    EXPECT_NEAR(turn, 15.0 * std::numbers::pi / 180.0, 1e-12);
    EXPECT_LE(std::abs(first.leverAngle - last.leverAngle), largestStep);
  }
}

// Where the nose tip appears relative to the cam axis in the left eye's picture.
Vec2 noseOnScreen(int frame) {
  const auto camera = makeStereoPair(StereoCameraSettings{})[0];
  const ValveTrainPose pose = solvePose(0, frame);
  const double reach = layout::kNoseOffset + layout::kNoseRadius;
  const Vec3 tip{reach * std::cos(pose.noseAngle), reach * std::sin(pose.noseAngle), 0};
  return camera.project(tip) - camera.project(Vec3{});
}

TEST(Kinematics, CamTurnsCounterClockwiseOnScreenFromNoseLeft) {
  const Vec2 left = noseOnScreen(0);
  const Vec2 down = noseOnScreen(6);
  const Vec2 right = noseOnScreen(12);
  const Vec2 up = noseOnScreen(18);
  // Image y grows downwards.
  EXPECT_LT(left.x, -std::abs(left.y));
  EXPECT_GT(down.y, std::abs(down.x));
  EXPECT_GT(right.x, std::abs(right.y));
  EXPECT_LT(up.y, -std::abs(up.x));
}

}  // namespace
}  // namespace framegen
