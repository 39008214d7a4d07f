/*
 * Runs the playback loop on the scripted runtime and checks the deck entry shown each pass, which
 * the tests expect to be l plus 24 times hl. A table of single passes writes l, n, m, mm and hl
 * after the first pass, then checks the next frame and the state left behind. Other tests cover
 * wrapping, stopping, keys combined in one pump, out-of-range entries and a failed show.
 */
#include <optional>

#include "tests/player/player_fixture.h"

namespace player::testing {
namespace {

class PlaybackLoopTest : public PlayerTest {};

TEST_F(PlaybackLoopTest, RunsForwardThroughLiftZeroAndWraps) {
  runtime.passes = 26;
  run();
  std::vector<int> expected;
  // Pass p shows p mod 24: entries 1 to 23, then 0 at pass 24, then 1 and 2.
  for (int pass = 1; pass <= 26; ++pass) expected.push_back(pass % 24);
  EXPECT_EQ(runtime.loopEntries(), expected);
  EXPECT_EQ(runtime.counts.size(), 26u);
}

// One pass from a chosen state: the state is written at the pump before it, as a handler would.
struct PassCase {
  const char* name;
  int l;
  std::optional<int> n;  // nullopt: never set
  int m;
  int mm;
  int hl;
  int shownFrame;  // l after the pass
  // State expected after the pass: the command in n is consumed, so n is left at 1 or 0.
  int nAfter;
  int mAfter;
  int mmAfter;
};

class PassTableTest : public PlayerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassTableTest, MovesTheFrameAndLeavesTheRunState) {
  const PassCase& c = GetParam();
  runtime.passes = 2;
  // Setting the state after pass 1 means pass 2 starts from exactly this state, as if a handler
  // had written it.
  runtime.afterPass = [&](int pass) {
    // Only after pass 1; the run ends after pass 2.
    if (pass != 1) return;
    form.l = c.l;
    // nullopt leaves n as an Empty Variant, the state before any command.
    form.n = c.n ? Variant(*c.n) : Variant();
    form.m = c.m;
    form.mm = c.mm;
    form.hl = c.hl;
  };
  run();
  ASSERT_EQ(runtime.loopEntries().size(), 2u);
  // Example: in ForwardRunAt23Wraps, moving two forward from 23 wraps to 1, and hl 2 makes the
  // entry 1 + 48 = 49.
  EXPECT_EQ(runtime.loopEntries()[1], c.shownFrame + 24 * c.hl);
  EXPECT_TRUE(form.l.identical(Variant::integer(static_cast<std::int16_t>(c.shownFrame))))
      << form.l.describe();
  EXPECT_TRUE(form.n == c.nAfter);
  EXPECT_TRUE(form.m == c.mAfter);
  EXPECT_TRUE(form.mm == c.mmAfter);
}

// In BackwardRunFromStartupRun, 5 goes back two to 3 and leaves n 1, m 1, mm 0. In
// StopBackAtZeroWraps, 0 steps back to 23 and everything is left at 0. In NeverSetStandsStill,
// frame 9 is kept and n is left at 0.
INSTANTIATE_TEST_SUITE_P(Rows, PassTableTest,
                         ::testing::Values(
                             // name, l, n, m, mm, hl -> shown l, n, m, mm
                             PassCase{"BackwardRunFromStartupRun", 5, -1, 0, 0, 0, 3, 1, 1, 0},
                             PassCase{"BackwardRunFromForwardRun", 5, -1, 0, 1, 1, 3, 1, 1, 0},
                             PassCase{"BackwardRunAtZeroWraps", 0, -1, 0, 0, 0, 22, 1, 1, 0},
                             PassCase{"ForwardRunFromReverseRun", 5, 3, 1, 0, 0, 7, 1, 0, 1},
                             PassCase{"ForwardRunAt23Wraps", 23, 3, 0, 0, 2, 1, 1, 0, 1},
                             PassCase{"StopBackWhileNotRunning", 5, -2, 0, 0, 0, 4, 0, 0, 0},
                             PassCase{"StopBackAtZeroWraps", 0, -2, 0, 0, 1, 23, 0, 0, 0},
                             PassCase{"StopBackDuringReverseRun", 5, -2, 1, 0, 0, 5, 0, 0, 0},
                             PassCase{"StopBackDuringForwardRun", 5, -2, 0, 1, 0, 5, 0, 0, 0},
                             PassCase{"StopForwardWhileNotRunning", 23, 2, 0, 0, 0, 0, 0, 0, 0},
                             PassCase{"StopForwardDuringReverseRun", 5, 2, 1, 0, 2, 5, 0, 0, 0},
                             PassCase{"StopForwardDuringForwardRun", 0, 2, 0, 1, 0, 0, 0, 0, 0},
                             PassCase{"StartupRunStep", 23, 1, 0, 0, 1, 0, 1, 0, 0},
                             PassCase{"ForwardRunStep", 7, 1, 0, 1, 0, 8, 1, 0, 1},
                             PassCase{"ReverseRunStep", 0, 1, 1, 0, 0, 23, 1, 1, 0},
                             PassCase{"Stopped", 9, 0, 0, 0, 2, 9, 0, 0, 0},
                             PassCase{"NeverSetStandsStill", 9, std::nullopt, 0, 0, 1, 9, 0, 0, 0}),
                         CaseName());

TEST_F(PlaybackLoopTest, StoppedLoopStillAssignsThePictureEveryPass) {
  // '*' at pump 2 makes pass 3 step to 3 and stop, yet every later pass still records a show of
  // entry 3.
  runtime.atLoopPump[2] = keys(u"*");
  runtime.passes = 6;
  run();
  EXPECT_EQ(runtime.loopEntries(), (std::vector<int>{1, 2, 3, 3, 3, 3}));
}

TEST_F(PlaybackLoopTest, StepKeyAndSpaceInOnePumpMoveThenChangeLift) {
  // '+' moves pass 3 two frames to 4, and the space raises hl to 1, so the entry becomes 24 + 4
  // and then 24 + 5.
  runtime.atLoopPump[2] = keys(u"+ ");
  runtime.passes = 4;
  run();
  EXPECT_EQ(runtime.loopEntries(), (std::vector<int>{1, 2, 24 + 4, 24 + 5}));
}

struct BadIndexCase {
  const char* name;
  int l;
  int hl;
};

class BadIndexTest : public PlayerTest, public ::testing::WithParamInterface<BadIndexCase> {};

// Only a corrupted state reaches these, but then the run ends through the error report.
TEST_P(BadIndexTest, DeckIndexOutsideTheDeckIsASubscriptError) {
  // This runs after every pass with n 0, so the frame stays put, and pass 2 then asks for an entry
  // outside 0 to 71.
  runtime.afterPass = [&](int) {
    form.l = GetParam().l;
    form.hl = GetParam().hl;
    form.n = 0;
  };
  script::Outcome outcome = run();
  EXPECT_EQ(outcome.ending, Ending::ErrorReport);
  EXPECT_NE(outcome.error.find("subscript out of range"), std::string::npos) << outcome.error;
  // The run fails in pass 2, after only the first pump.
  EXPECT_EQ(runtime.loopPumps, 1);
}

// The entries asked for are 0 + 72 = 72, -1, and 24 + 48 = 72.
INSTANTIATE_TEST_SUITE_P(Indexes, BadIndexTest,
                         ::testing::Values(BadIndexCase{"Past71", 0, 3},
                                           BadIndexCase{"Below0", -1, 0},
                                           BadIndexCase{"JustPast", 24, 2}),
                         CaseName());

// The first show happens during startup, before the loop, so this run ends after two pumps with an
// error naming Picture1.
TEST_F(PlaybackLoopTest, FailedShowEndsThroughTheErrorReport) {
  runtime.failShowNumber = 4;  // the loop's third pass
  script::Outcome outcome = run();
  EXPECT_EQ(outcome.ending, Ending::ErrorReport);
  EXPECT_NE(outcome.error.find("Picture1"), std::string::npos);
  EXPECT_EQ(runtime.loopPumps, 2);
}

}  // namespace
}  // namespace player::testing
