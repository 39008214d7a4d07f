#include "forms/x11/double_click.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Press {
  std::uint32_t timeMs;
  int x;
  int y;
};

struct Case {
  const char* name;
  std::vector<Press> presses;
  std::vector<bool> doubles;  // the judgement of each press
};

void PrintTo(const Case& param, std::ostream* out) {
  *out << param.name;
}

class DoubleClickTest : public testing::TestWithParam<Case> {};

TEST_P(DoubleClickTest, JudgesEachPress) {
  forms::x11::DoubleClickJudge judge;
  std::vector<bool> doubles;
  for (const Press& press : GetParam().presses) {
    doubles.push_back(judge.press(press.timeMs, press.x, press.y));
  }
  EXPECT_EQ(doubles, GetParam().doubles);
}

INSTANTIATE_TEST_SUITE_P(
    ServerTimes, DoubleClickTest,
    testing::Values(
        Case{"QuickSecondPress", {{1000, 10, 10}, {1200, 10, 10}}, {false, true}},
        Case{"AtTheLimit", {{1000, 10, 10}, {1500, 10, 10}}, {false, true}},
        // Two slow clicks stay single however late they are handled.
        Case{"SlowSecondPress", {{1000, 10, 10}, {1600, 10, 10}}, {false, false}},
        Case{"JustTooSlow", {{1000, 10, 10}, {1501, 10, 10}}, {false, false}},
        Case{"SmallDrift", {{1000, 10, 10}, {1100, 14, 6}}, {false, true}},
        Case{"FarApart", {{1000, 10, 10}, {1100, 60, 10}}, {false, false}},
        // The third press of a quick triple starts a new pair.
        Case{"Triple",
             {{1000, 5, 5}, {1100, 5, 5}, {1200, 5, 5}, {1300, 5, 5}},
             {false, true, false, true}},
        // A slow first pair: the second press may pair with a quick third.
        Case{"SlowThenQuick", {{1000, 5, 5}, {2000, 5, 5}, {2100, 5, 5}}, {false, false, true}},
        Case{"ClockWraps", {{0xFFFFFF00u, 3, 3}, {0x00000010u, 3, 3}}, {false, true}},
        // A clock that went back is no quick second press.
        Case{"EarlierStamp", {{5000, 3, 3}, {4900, 3, 3}}, {false, false}}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
