// How the program ends: the user's ways out end it with status 0; failures give the error
// report and a non-zero status.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <string>
#include <thread>

#include "tests/e2e/support/player_session.h"

namespace e2e {
namespace {

struct ExitCase {
  const char* name;
  std::function<void(PlayerSession&)> act;
};

void PrintTo(const ExitCase& param, std::ostream* out) {
  *out << param.name;
}

class UserEndsTest : public testing::TestWithParam<ExitCase> {};

TEST_P(UserEndsTest, EndsWithStatusZero) {
  PlayerSession session;
  ASSERT_TRUE(session.waitForEntry(1, 60s));
  GetParam().act(session);
  EXPECT_EQ(session.waitExit(), 0);
  EXPECT_EQ(session.program().standardError(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UserEndsTest,
    testing::Values(ExitCase{"Escape", [](PlayerSession& s) { s.key("Escape"); }},
                    ExitCase{"DoubleClick",
                             [](PlayerSession& s) {
                               s.moveTo(100, 100);
                               s.click(2, 100ms);
                             }},
                    ExitCase{"CloseRequest",
                             [](PlayerSession& s) {
                               s.server().tool({CLOSE_REQUEST_TOOL, s.window()});
                             }},
                    ExitCase{"Interrupt", [](PlayerSession& s) { s.program().signal(SIGINT); }},
                    ExitCase{"Terminate", [](PlayerSession& s) { s.program().signal(SIGTERM); }}),
    [](const testing::TestParamInfo<ExitCase>& param) { return param.param.name; });

// Clicks during the start-up run land while a long count runs: both presses are handled in
// the same pump or close together, long after they happened. Only the server's times tell a
// double click from two single ones.
struct ClickPairCase {
  const char* name;
  std::chrono::milliseconds apart;
  bool ends;
};

void PrintTo(const ClickPairCase& param, std::ostream* out) {
  *out << param.name;
}

class ClicksDuringLongCountsTest : public testing::TestWithParam<ClickPairCase> {};

TEST_P(ClicksDuringLongCountsTest, JudgedByWhenTheyHappened) {
  SessionOptions options;
  options.pointerInWindowAtStart = true;
  PlayerSession session(options);
  // Every frame seen in turn: the counts are long ones.
  ASSERT_EQ(session.watchStartUpRun(2), (std::vector<int>{1, 2}));
  session.click(2, GetParam().apart);
  if (GetParam().ends) {
    EXPECT_EQ(session.waitExit(), 0);
    return;
  }
  // Two clicks: scrub mode on and off again, and the start-up run goes on.
  const std::vector<int> later =
      session.watch([](const std::vector<int>& entries) { return entries.size() >= 3; }, 60s);
  EXPECT_TRUE(session.program().running());
  ASSERT_EQ(later.size(), 3u);
  for (int step : stepsOf(later)) EXPECT_EQ(step, 1) << testing::PrintToString(later);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ClicksDuringLongCountsTest,
                         testing::Values(ClickPairCase{"SlowPairStaysTwoClicks", 600ms, false},
                                         ClickPairCase{"QuickPairIsADoubleClick", 100ms, true}),
                         [](const testing::TestParamInfo<ClickPairCase>& param) {
                           return param.param.name;
                         });

struct NoDisplayCase {
  const char* name;
  std::string display;  // empty: unset
  std::string message;
};

void PrintTo(const NoDisplayCase& param, std::ostream* out) {
  *out << param.name;
}

class NoDisplayTest : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, ReportsItAndFails) {
  ChildProcess program({PLAYER_PROGRAM},
                       environmentWith({{"DISPLAY", GetParam().display}, {"WAYLAND_DISPLAY", ""}}));
  const std::optional<int> status = program.waitExit(30s);
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  const std::string error = program.standardError();
  EXPECT_NE(error.find("run-time error"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, NoDisplayTest,
    testing::Values(NoDisplayCase{"Unset", "", "DISPLAY is not set"},
                    // A display number far above those the tests' servers take.
                    NoDisplayCase{"NoServer", ":4093", "cannot open display ':4093'"}),
    [](const testing::TestParamInfo<NoDisplayCase>& param) { return param.param.name; });

TEST(LostServerTest, EndsWithAReportInsteadOfHanging) {
  PlayerSession session;
  ASSERT_TRUE(session.waitForEntry(1, 60s));
  session.server().kill();
  const std::optional<int> status = session.waitExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 1);
  EXPECT_NE(session.program().standardError().find("lost the connection to the X server"),
            std::string::npos)
      << session.program().standardError();
}

}  // namespace
}  // namespace e2e
