/*
 * Checks the Picture1_Click toggle of scrub mode in nm. Switching on copies n, m and mm into n1,
 * m1 and mm1, and switching off copies them back, Empty values included. Story cases run scheduled
 * clicks, moves and keys and compare the frames shown. Other tests check that k survives a toggle
 * and that a double click ends the run in either mode.
 */
#include "tests/player/player_fixture.h"

namespace player::testing {
namespace {

class ScrubToggleTest : public PlayerTest {};

TEST_F(ScrubToggleTest, SavesOnSwitchOnAndRestoresOnSwitchOffKindsIncluded) {
  form.n = 3;  // a command still pending; m and mm never set
  // Switching on copies n, m and mm as they are, so the Empty m and mm give Empty copies.
  form.Picture1_Click();
  EXPECT_TRUE(form.nm.identical(Variant::integer(1)));
  EXPECT_TRUE(form.n1.identical(Variant::integer(3)));
  EXPECT_TRUE(form.mm1.isEmpty());
  EXPECT_TRUE(form.m1.isEmpty());
  EXPECT_TRUE(form.n.identical(Variant::integer(3)));  // switching on writes no play state

  // Different values now, so the restore below is visible.
  form.n = 0;
  form.m = 1;
  form.mm = 0;
  form.Picture1_Click();
  EXPECT_TRUE(form.nm.identical(Variant::integer(0)));
  EXPECT_TRUE(form.n.identical(Variant::integer(3)));
  EXPECT_TRUE(form.mm.isEmpty());
  // m and mm become Empty again rather than staying at 1 and 0, so the copy back keeps the kind,
  // not just a number.
  EXPECT_TRUE(form.m.isEmpty());
  EXPECT_TRUE(form.n1.identical(Variant::integer(3)));  // the saved copies stay
}

struct ToggleStory {
  const char* name;
  std::map<int, std::vector<script::Event>> atPump;
  std::vector<int> entries;
};

class ToggleStoryTest : public ScrubToggleTest,
                        public ::testing::WithParamInterface<ToggleStory> {};

TEST_P(ToggleStoryTest, ShowsTheseFrames) {
  const ToggleStory& c = GetParam();
  // The whole schedule is replaced, so each story runs only its own events.
  runtime.atLoopPump = c.atPump;
  runtime.passes = static_cast<int>(c.entries.size());
  run();
  EXPECT_EQ(runtime.loopEntries(), c.entries);
}

// In StepKeyThenClickIsAppliedTwice, the click saves n holding the 2 from '*', pass 2 steps to 2
// and stops, and the click at pump 3 restores 2, so pass 4 steps to 3. In
// ReverseRunResumesFromTheScrubbedFrame, the moves hold 22, then step to 23 and to 0. The last
// click then restores the reverse run saved at pump 2, giving 23 and 22.
INSTANTIATE_TEST_SUITE_P(
    Stories, ToggleStoryTest,
    ::testing::Values(
        ToggleStory{"TwoClicksInOnePumpChangeNothing", {{2, {Click{}, Click{}}}}, {1, 2, 3, 4}},
        // The restore overwrites the scrub move's stop command.
        ToggleStory{"ScrubMoveBetweenTwoClicksMovesNoFrame",
                    {{1, {Key{u'*'}}}, {3, {Click{}, Move{1, 3}, Click{}}}},
                    {1, 2, 2, 2, 2}},
        ToggleStory{"SwitchingOnDoesNotStopTheAnimation", {{1, {Click{}}}}, {1, 2, 3, 4}},
        // The command runs once now and, saved with the click, once more after switching off.
        ToggleStory{"StepKeyThenClickIsAppliedTwice",
                    {{1, {Key{u'*'}, Click{}}}, {3, {Click{}}}},
                    {1, 2, 2, 3, 3}},
        ToggleStory{"ReverseRunResumesFromTheScrubbedFrame",
                    {{1, {Key{u'-'}}},
                     {2, {Click{}}},
                     {3, {Move{1, 1}}},
                     {4, {Move{1, 2}}},
                     {5, {Move{1, 3}}},
                     {6, {Click{}}}},
                    {1, 23, 22, 22, 23, 0, 23, 22}}),
    CaseName());

TEST_F(ScrubToggleTest, SwitchingOnAndOffWithoutAMoveKeepsK) {
  runtime.atLoopPump[1] = {Move{2.0f, 3.0f}};
  runtime.atLoopPump[2] = {Click{}, Click{}};
  runtime.passes = 3;
  run();
  // The move at pump 1 gives a count of 421. The on-off pair at pump 2 writes no k, so the third
  // pass counts the same.
  EXPECT_EQ(runtime.counts, (std::vector<std::int64_t>{1000001, 421, 421}));
}

TEST_F(ScrubToggleTest, DoubleClickEndsWhateverTheScrubMode) {
  for (bool scrubbing : {false, true}) {
    // Each mode gets its own runtime and player, so the two runs share no state.
    script::ScriptedRuntime rt;
    Form1 player(rt);
    // When scrubbing, one click turns scrub mode on before the double click; otherwise two clicks
    // leave it off again.
    rt.atLoopPump[2] = scrubbing ? std::vector<script::Event>{Click{}, DblClick{}}
                                 : std::vector<script::Event>{Click{}, Click{}, DblClick{}};
    EXPECT_EQ(rt.run(player).ending, Ending::Ended);
    EXPECT_TRUE(rt.cleared);
    EXPECT_EQ(rt.loopPumps, 2);
  }
}

TEST_F(ScrubToggleTest, FailedClearOnDoubleClickEndsThroughTheErrorReport) {
  // With the clear failing, the double click ends the run through the error report instead of
  // Ended.
  runtime.failClear = true;
  runtime.atLoopPump[1] = {DblClick{}};
  EXPECT_EQ(run().ending, Ending::ErrorReport);
}

}  // namespace
}  // namespace player::testing
