/*
 * Covers the mouse handlers. Outside scrub mode, a move sets k and leaves n and yyy alone. In
 * scrub mode, a move writes 2 or -2 into n by comparing its y with the last recorded scrub height
 * in yyy, and sets k to 80000. Direct handler calls check the fields; scripted runs check the
 * frames and counts that result.
 */
#include "forms/runtime_error.h"
#include "tests/player/player_fixture.h"

namespace player::testing {
namespace {

class MouseTest : public PlayerTest {};

TEST_F(MouseTest, OutsideScrubModeAMoveSetsTheSpeedProductAlone) {
  form.n = 3;
  form.yyy = 2.0f;
  // An Empty nm and an nm of 0 must both act as scrub mode off and give the same k.
  for (Variant scrubOff : {Variant(), Variant(0)}) {
    form.nm = scrubOff;
    move(7.44140625f, 7.4609375f);
    EXPECT_TRUE(form.k.identical(Variant(3886.390625f))) << form.k.describe();
  }
  move(2.4482815265655518f, 25.499296188354492f);  // off the pixel grid: rounded once
  EXPECT_TRUE(form.k.identical(Variant(4370.06201171875f))) << form.k.describe();
  // This move and the next differ only in the sign of y, and k's sign follows the sign of x times
  // y.
  move(-2.0f, 3.0f);
  EXPECT_TRUE(form.k.identical(Variant(-420.0f)));
  move(-2.0f, -3.0f);
  EXPECT_TRUE(form.k.identical(Variant(420.0f)));
  EXPECT_TRUE(form.n.identical(Variant::integer(3)));
  EXPECT_TRUE(form.yyy.identical(Variant(2.0f)));
}

TEST_F(MouseTest, OverflowingProductLeavesKAndEndsThroughTheErrorReport) {
  // k gets a value first, so the check after the throw shows that the failed move left it
  // unchanged.
  form.k = 1000000;
  EXPECT_THROW(move(3e38f, 1.0f), forms::RuntimeError);
  EXPECT_TRUE(form.k.identical(Variant(1000000)));

  // The same overflow inside a run ends it at pump 2 through the error report, and the error text
  // must mention overflow.
  runtime.atLoopPump[2] = {Move{3e38f, 2.0f}};
  script::Outcome outcome = run();
  EXPECT_EQ(outcome.ending, Ending::ErrorReport);
  EXPECT_NE(outcome.error.find("overflow"), std::string::npos) << outcome.error;
  EXPECT_EQ(runtime.loopPumps, 2);
}

TEST_F(MouseTest, ScrubMovesGiveStopCommandsByHeight) {
  form.nm = 1;
  struct Step {
    float y;
    int command;
  };
  // The first scrub move compares with an Empty height, 0.
  for (Step step : {Step{5.0f, 2}, Step{5.5f, 2}, Step{5.5f, 2}, Step{5.25f, -2}}) {
    // Trace: 5 against Empty (0) gives 2, 5.5 against 5 gives 2, an equal 5.5 also gives 2, and
    // 5.25 against 5.5 gives -2; k is 80000 after each move.
    move(9.0f, step.y);
    EXPECT_TRUE(form.n.identical(Variant::integer(static_cast<std::int16_t>(step.command))));
    EXPECT_TRUE(form.k.identical(Variant(80000)));
  }
  EXPECT_TRUE(form.yyy.identical(Variant(5.25f)));
}

TEST_F(MouseTest, OnlyTheLastOfSeveralScrubMovesInOnePumpIsApplied) {
  runtime.atLoopPump[2] = {Click{}};
  // Each move overwrites n, so only the last one counts: 5.25 against 5.5 gives -2, and pass 4
  // steps back from 3 to 2.
  runtime.atLoopPump[3] = {Move{1, 5.0f}, Move{1, 5.5f}, Move{1, 5.5f}, Move{1, 5.25f}};
  runtime.passes = 4;
  run();
  EXPECT_EQ(runtime.loopEntries(), (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(MouseTest, FirstScrubMoveStopsAKeyRunInPlaceThenMovesStep) {
  // Trace: '+' makes pass 2 show 3. The first scrub move, 1 against Empty, gives 2, which holds 3
  // during the run. Then 2.0 steps to 4 and stops, and 1.5 steps back to 3.
  runtime.atLoopPump[1] = keys(u"+");
  runtime.atLoopPump[2] = {Click{}, Move{1, 1.0f}};
  runtime.atLoopPump[3] = {Move{1, 2.0f}};
  runtime.atLoopPump[5] = {Move{1, 1.5f}};
  runtime.passes = 6;
  run();
  EXPECT_EQ(runtime.loopEntries(), (std::vector<int>{1, 3, 3, 4, 4, 3}));
}

TEST_F(MouseTest, ScrubHeightCarriesAcrossPeriodsOfScrubMode) {
  form.nm = 1;
  move(0, 10.0f);
  form.Picture1_Click();  // off
  move(0, 3.0f);          // outside scrub mode: height not recorded
  form.Picture1_Click();  // on again
  move(0, 3.5f);          // down, but higher than where the last period ended
  EXPECT_TRUE(form.n.identical(Variant::integer(-2)));
}

TEST_F(MouseTest, AfterScrubModeKStaysUntilTheNextMove) {
  runtime.atLoopPump[1] = {Click{}, Move{1, 1}, Click{}};
  runtime.atLoopPump[3] = {Move{0, 0}};
  runtime.passes = 4;
  run();
  // Each count is k plus one. The start state's k of 1000000 gives 1000001. The scrub move's 80000
  // stays after switching off and gives 80001 twice. Move{0,0} then makes k 0, giving 1.
  EXPECT_EQ(runtime.counts, (std::vector<std::int64_t>{1000001, 80001, 80001, 1}));
}

}  // namespace
}  // namespace player::testing
