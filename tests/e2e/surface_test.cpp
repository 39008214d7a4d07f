// Only Picture1's inner area takes the mouse: its 2-px sunken edge is no part of it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/e2e/support/player_session.h"

namespace e2e {
namespace {

TEST(SurfaceTest, ClicksOnTheEdgeDoNotToggleScrubMode) {
  PlayerSession session;
  const std::optional<int> stopped = stopAtFullSpeed(session);
  ASSERT_TRUE(stopped);
  // Left, top and right sides, outer and inner rings.
  for (const auto& [x, y] : {std::pair{0, 200}, std::pair{300, 1}, std::pair{510, 100}}) {
    session.moveTo(x, y);
    session.click();
    // In scrub mode each of these would step.
    session.moveTo(100, 60);
    session.moveTo(100, 120);
    EXPECT_TRUE(session.staysAt(*stopped, 700ms)) << "after a click at " << x << "," << y;
  }
  EXPECT_TRUE(session.program().running());
}

TEST(SurfaceTest, MovesOverTheTopLeftEdgeLeaveTheCountsLong) {
  PlayerSession session;
  ASSERT_EQ(session.learnPace(4).size(), 4u);
  // Over the picture these would make every count (near) zero.
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
    session.moveTo(x, y);
  }
  const auto start = Clock::now();
  const std::vector<int> seen =
      session.watch([](const std::vector<int>& entries) { return entries.size() >= 4; }, 60s);
  const auto took = Clock::now() - start;
  ASSERT_EQ(seen.size(), 4u);
  for (int step : stepsOf(seen)) EXPECT_EQ(step, 1) << testing::PrintToString(seen);
  // Three new frames at least, each of a long count.
  EXPECT_GT(took, session.framePeriod() * 3 / 2)
      << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms for "
      << testing::PrintToString(seen);
}

}  // namespace
}  // namespace e2e
