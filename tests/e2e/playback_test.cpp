// What the animation does, seen on screen. The pointer stays off the window unless a case says
// otherwise: the start-up count then makes each frame last long enough to see every one.
// Moving it to the picture's top-left makes the count zero, so that a picture that stays put
// is known to be stopped.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/e2e/support/player_session.h"

namespace e2e {
namespace {

// Makes every later pass as fast as drawing allows.
void fullSpeed(PlayerSession& session) {
  session.moveTo(2, 2);
}

TEST(PlaybackTest, PlaysLiftZeroInOrderFromTheStart) {
  PlayerSession session;
  EXPECT_EQ(session.watchStartUpRun(5), (std::vector<int>{1, 2, 3, 4, 5}));
}

struct StopCase {
  const char* keysym;
  int lastStep;               // the step the key makes before the picture stops
  const char* layout = "us";  // the keyboard layout, switched to while the program runs
};

std::string caseName(const StopCase& param) {
  return std::string(param.keysym) + (std::string(param.layout) == "us" ? "" : param.layout);
}

void PrintTo(const StopCase& param, std::ostream* out) {
  *out << caseName(param);
}

class StopFromStartUpRunTest : public testing::TestWithParam<StopCase> {};

TEST_P(StopFromStartUpRunTest, StepsOnceAndStops) {
  PlayerSession session;
  // Keys act by the character they type in the layout of the moment: under "de", "/" is
  // Shift+7 and "*" Shift and the "+" key.
  if (std::string(GetParam().layout) != "us") {
    session.server().tool({"setxkbmap", "-layout", GetParam().layout});
  }
  std::vector<int> seen = session.learnPace(3);
  ASSERT_EQ(seen.size(), 3u);
  session.key(GetParam().keysym);
  const std::vector<int> after = session.watchUntilRest();
  ASSERT_FALSE(after.empty());
  appendSeen(seen, after);
  // The run may make one more step of its own before the key is handled.
  std::vector<int> steps = stepsOf(seen);
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps.back(), GetParam().lastStep) << testing::PrintToString(seen);
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], 1);
  fullSpeed(session);
  EXPECT_TRUE(session.staysAt(seen.back(), 1500ms)) << "the picture did not stop";
}

INSTANTIATE_TEST_SUITE_P(Keys, StopFromStartUpRunTest,
                         testing::Values(StopCase{"slash", -1}, StopCase{"asterisk", 1},
                                         StopCase{"period", 1}, StopCase{"KP_Divide", -1},
                                         StopCase{"KP_Multiply", 1}, StopCase{"slash", -1, "de"},
                                         StopCase{"asterisk", 1, "de"}),
                         [](const testing::TestParamInfo<StopCase>& param) {
                           return caseName(param.param);
                         });

// A frame is on screen throughout its own count, so a stop key sent as soon as entry N shows
// lands in N's count: the run makes its one last step, to N + 1, and stops there.
TEST(PlaybackTest, StopKeyAsAnEntryAppearsStopsAtTheNext) {
  // On a busy machine sending the key can itself take half a frame; such a try cannot tell
  // and is made again with a new session.
  std::chrono::milliseconds lastLate{0};
  for (int attempt = 0; attempt < 3; ++attempt) {
    PlayerSession session;
    ASSERT_EQ(session.learnPace(4).size(), 4u);
    const std::optional<PlayerSession::Appearance> appeared = session.nextEntry();
    ASSERT_TRUE(appeared);
    session.key("asterisk");
    lastLate =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - appeared->notBefore);
    if (lastLate >= session.framePeriod() / 2) continue;
    std::vector<int> seen{appeared->entry};
    appendSeen(seen, session.watchUntilRest());
    EXPECT_EQ(seen, (std::vector<int>{appeared->entry, entryPlus(appeared->entry, 1)}));
    return;
  }
  FAIL() << "in three tries the key never went early enough in a frame to tell (last "
         << lastLate.count() << " ms)";
}

TEST(PlaybackTest, WhileStoppedEachKeyStepsOnce) {
  PlayerSession session;
  const std::optional<int> stopped = stopAtFullSpeed(session);
  ASSERT_TRUE(stopped);
  struct Step {
    const char* keysym;
    int frames;
  };
  int expected = *stopped;
  for (const Step step : {Step{"asterisk", 1}, Step{"asterisk", 1}, Step{"slash", -1},
                          Step{"slash", -1}, Step{"slash", -1}, Step{"period", 1}}) {
    session.key(step.keysym);
    expected = entryPlus(expected, step.frames);
    ASSERT_TRUE(session.waitForEntry(expected)) << step.keysym;
    EXPECT_TRUE(session.staysAt(expected, 700ms)) << step.keysym << " did not leave it stopped";
  }
}

// One key of a scenario and the steps it should cause: possibly more steps of the run that was
// going (`carry`), then its own first step (`first`), then either steps of the new run
// (`steady`) or rest.
struct RunStep {
  const char* keysym;
  std::optional<int> carry;
  std::optional<int> first;
  std::optional<int> steady;
};

// Checks `steps` against the pattern; with `complete`, demands at least two steady steps.
testing::AssertionResult follows(const std::vector<int>& steps, const RunStep& pattern) {
  std::size_t i = 0;
  if (pattern.carry) {
    while (i < steps.size() && steps[i] == *pattern.carry) ++i;
  }
  if (pattern.first) {
    if (i == steps.size() || steps[i] != *pattern.first) {
      return testing::AssertionFailure() << "no first step of " << *pattern.first;
    }
    ++i;
  }
  for (; i < steps.size(); ++i) {
    if (!pattern.steady || steps[i] != *pattern.steady) {
      return testing::AssertionFailure() << "unexpected step " << steps[i];
    }
  }
  return testing::AssertionSuccess();
}

std::size_t steadyStepsIn(const std::vector<int>& steps, const RunStep& pattern) {
  std::size_t count = 0;
  for (std::size_t i = steps.size(); i > 0 && steps[i - 1] == *pattern.steady; --i) ++count;
  return count;
}

TEST(PlaybackTest, RunsStartAndStopWithTheKeys) {
  const RunStep scenario[] = {
      {"asterisk", 1, std::nullopt, std::nullopt},  // stops the start-up run
      {"plus", std::nullopt, 2, 1},
      {"minus", 1, -2, -1},
      {"plus", -1, 2, 1},
      {"asterisk", 1, std::nullopt, std::nullopt},  // stops a run where it is
      {"minus", std::nullopt, -2, -1},
      {"slash", -1, std::nullopt, std::nullopt},
      {"comma", std::nullopt, 2, 1},
      {"period", 1, std::nullopt, std::nullopt},
  };
  PlayerSession session;
  const std::vector<int> start = session.learnPace(3);
  ASSERT_EQ(start.size(), 3u);
  int shown = start.back();
  for (const RunStep& step : scenario) {
    session.key(step.keysym);
    std::vector<int> seen{shown};
    if (step.steady) {
      const std::vector<int> more = session.watch(
          [&](const std::vector<int>& entries) {
            std::vector<int> all{shown};
            appendSeen(all, entries);
            return steadyStepsIn(stepsOf(all), step) >= 2 && stepsOf(all).size() >= 3;
          },
          120s);
      appendSeen(seen, more);
    } else {
      const std::vector<int> more = session.watchUntilRest();
      appendSeen(seen, more);
    }
    ASSERT_TRUE(follows(stepsOf(seen), step))
        << "after " << step.keysym << ": " << testing::PrintToString(seen);
    shown = seen.back();
  }
}

TEST(PlaybackTest, SpaceChangesLiftAtTheSameFrame) {
  PlayerSession session;
  const std::optional<int> stopped = stopAtFullSpeed(session);
  ASSERT_TRUE(stopped);
  const int frame = *stopped % 24;
  // Lifts 0, 1, 2, 1, 0 and on to 1 again.
  for (int lift : {1, 2, 1, 0, 1}) {
    session.key("space");
    ASSERT_TRUE(session.waitForEntry(frame + 24 * lift)) << "lift " << lift;
    EXPECT_TRUE(session.staysAt(frame + 24 * lift, 500ms));
  }
}

TEST(PlaybackTest, ScrubModeStepsOnVerticalMoves) {
  PlayerSession session;
  const std::optional<int> stopped = stopAtFullSpeed(session);
  ASSERT_TRUE(stopped);
  session.click();
  struct Move {
    int x, y, frames;
  };
  int expected = *stopped;
  // Down or level steps forward, up steps back; each waits for the last to show.
  for (const Move move : {Move{2, 60, 1}, Move{2, 120, 1}, Move{2, 30, -1}, Move{200, 30, 1},
                          Move{200, 300, 1}, Move{100, 100, -1}}) {
    session.moveTo(move.x, move.y);
    expected = entryPlus(expected, move.frames);
    ASSERT_TRUE(session.waitForEntry(expected)) << move.x << "," << move.y;
    EXPECT_TRUE(session.staysAt(expected, 500ms));
  }
  // Leaving scrub mode brings back the stop it started from: moves no longer step.
  session.click();
  ASSERT_TRUE(session.staysAt(expected, 500ms));
  session.moveTo(2, 300);
  session.moveTo(2, 20);
  EXPECT_TRUE(session.staysAt(expected, 1s));
}

TEST(PlaybackTest, WithAButtonHeldMovesOutsideTheWindowArrive) {
  PlayerSession session;
  const std::optional<int> stopped = stopAtFullSpeed(session);
  ASSERT_TRUE(stopped);
  session.moveTo(100, 100);
  session.click();
  // Pressed well away from the click, so the two make no double click. Getting there is a
  // level move: a step forward.
  session.moveTo(300, 100);
  ASSERT_TRUE(session.waitForEntry(entryPlus(*stopped, 1)));
  session.xdotool({"mousedown", "1"});
  // Above the window: a move up, so scrubbing steps back.
  session.moveTo(300, -60);
  ASSERT_TRUE(session.waitForEntry(*stopped));
  EXPECT_TRUE(session.staysAt(*stopped, 500ms));
  // Below it: down, a step forward.
  session.moveTo(300, 500);
  ASSERT_TRUE(session.waitForEntry(entryPlus(*stopped, 1)));
  EXPECT_TRUE(session.staysAt(entryPlus(*stopped, 1), 500ms));
  session.xdotool({"mouseup", "1"});
  EXPECT_TRUE(session.program().running());
}

TEST(PlaybackTest, ScrubModeStopsARunAndGivesItBack) {
  PlayerSession session;
  ASSERT_TRUE(session.waitForEntry(1, 60s));
  fullSpeed(session);
  session.key("plus");
  session.click();
  // The first scrub move only stops the run.
  session.moveTo(2, 60);
  const std::optional<int> stopped = session.settle(2s);
  ASSERT_TRUE(stopped);
  session.moveTo(2, 120);
  ASSERT_TRUE(session.waitForEntry(entryPlus(*stopped, 1)));
  session.moveTo(2, 90);
  ASSERT_TRUE(session.waitForEntry(*stopped));
  EXPECT_TRUE(session.staysAt(*stopped, 500ms));
  // The forward run comes back.
  session.click();
  const std::vector<int> seen =
      session.watch([](const std::vector<int>& entries) { return entries.size() >= 4; }, 30s);
  ASSERT_EQ(seen.size(), 4u);
  for (int step : stepsOf(seen)) EXPECT_GT(step, 0) << testing::PrintToString(seen);
}

}  // namespace
}  // namespace e2e
