#include "tests/player/player_fixture.h"

namespace player::testing {
namespace {

class FrameDelayTest : public PlayerTest {};

TEST_F(FrameDelayTest, EachPassCountsToKThenPumpsOnce) {
  runtime.atLoopPump[1] = {Move{7.5f, 7.5f}};
  runtime.atLoopPump[2] = {Click{}, Move{1.0f, 2.0f}};  // scrub mode: 80000
  runtime.atLoopPump[3] = {Click{}, Move{-1.0f, 2.0f}};
  runtime.atLoopPump[4] = {Move{0.0f, 5.0f}};
  runtime.passes = 5;
  run();
  // A move changes the count of the pass after its pump, never the count just made.
  EXPECT_EQ(runtime.counts, (std::vector<std::int64_t>{1000001, 3938, 80001, 0, 1}));
  EXPECT_EQ(runtime.loopPumps, 5);
}

TEST_F(FrameDelayTest, KeyPressedDuringACountActsInTheNextPass) {
  runtime.atLoopPump[1] = keys(u"/");
  runtime.passes = 3;
  run();
  EXPECT_EQ(runtime.loopEntries(), (std::vector<int>{1, 0, 0}));
}

}  // namespace
}  // namespace player::testing
