#include "forms/counted_loop.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_runtime.h"

namespace forms {
namespace {

struct CountCase {
  Variant end;
  std::int64_t steps;
};

class CountedLoopTest : public ::testing::TestWithParam<CountCase> {};

// The end is inclusive, a fraction adds no step, and a negative end makes none.
TEST_P(CountedLoopTest, StepsFromZeroByOne) {
  const CountCase& c = GetParam();
  // The scripted runtime works the count out; the real loop must make as many steps.
  EXPECT_EQ(script::countedSteps(0, c.end, 1), c.steps);
  EXPECT_EQ(runCountedLoop(0, c.end, 1), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    DelayCounts, CountedLoopTest,
    ::testing::Values(CountCase{Variant(1000000), 1000001}, CountCase{Variant(80000), 80001},
                      CountCase{Variant(3937.5f), 3938}, CountCase{Variant(0.7f), 1},
                      CountCase{Variant(0), 1}, CountCase{Variant(-0.5f), 0},
                      CountCase{Variant(32767), 32768}, CountCase{Variant(), 1}));

}  // namespace
}  // namespace forms
