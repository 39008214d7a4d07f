// Screens other than the usual 24-bit one with shared memory.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/support/player_session.h"

namespace e2e {
namespace {

// A screen setup to run the player on; its name labels the instance in test names and output.
struct ScreenCase {
  const char* name;
  ServerOptions server;
};

// Lets GoogleTest print a case by its name rather than by its bytes.
void PrintTo(const ScreenCase& param, std::ostream* out) {
  *out << param.name;
}

ServerOptions ofDepth(int depth) {
  ServerOptions options;
  options.depth = depth;
  return options;
}

ServerOptions without(const std::string& extension) {
  ServerOptions options;
  options.disabledExtensions = {extension};
  return options;
}

class OtherScreenTest : public testing::TestWithParam<ScreenCase> {};

// On each screen the start-up run must show entries 1 then 2. From a stop at full speed, period
// steps one entry forward and slash steps back, and the picture then stays put.
TEST_P(OtherScreenTest, PlaysAndSteps) {
  SessionOptions options;
  options.server = GetParam().server;
  PlayerSession session(options);
  EXPECT_EQ(session.watchStartUpRun(2), (std::vector<int>{1, 2}));
  const std::optional<int> stopped = stopAtFullSpeed(session);
  ASSERT_TRUE(stopped);
  session.key("period");
  ASSERT_TRUE(session.waitForEntry(entryPlus(*stopped, 1)));
  session.key("slash");
  ASSERT_TRUE(session.waitForEntry(*stopped));
  EXPECT_TRUE(session.staysAt(*stopped, 500ms));
}

// Each case changes one thing from the default: a 16- or 30-bit depth, or MIT-SHM disabled so that
// shows must send their pixels.
INSTANTIATE_TEST_SUITE_P(Screens, OtherScreenTest,
                         testing::Values(ScreenCase{"Depth16", ofDepth(16)},
                                         ScreenCase{"Depth30", ofDepth(30)},
                                         ScreenCase{"NoSharedMemory", without("MIT-SHM")}),
                         [](const testing::TestParamInfo<ScreenCase>& param) {
                           return param.param.name;
                         });

// Xvfb's 8-bit screen has a TrueColor visual too, but of 8 bits a pixel.
TEST(EightBitScreenTest, ReportsTheDepthAndFails) {
  XvfbServer server(ofDepth(8));
  ChildProcess program({PLAYER_PROGRAM}, server.environment());
  const std::optional<int> status = program.waitExit(30s);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 1);
  const std::string error = program.standardError();
  EXPECT_NE(error.find("run-time error"), std::string::npos) << error;
  EXPECT_NE(error.find("TrueColor"), std::string::npos) << error;
  // Up to eight non-digits may come between "depth" and 8, and the word boundary keeps a number
  // such as 80 from matching.
  EXPECT_TRUE(std::regex_search(error, std::regex(R"(depth\D{0,8}8\b)"))) << error;
}

}  // namespace
}  // namespace e2e
