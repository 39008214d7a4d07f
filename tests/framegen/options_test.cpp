// The command line: what framegen accepts, and that every bad value is refused with a reason
// naming it rather than quietly rendering the wrong frames or none.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/framegen/options.h"

namespace framegen {
namespace {

struct AcceptedCase {
  const char* name;
  std::vector<std::string_view> args;
  const char* outDir;
  int threads;
  std::optional<int> only;
};

class AcceptedCommandLine : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedCommandLine, GivesTheseOptions) {
  const AcceptedCase& c = GetParam();
  const ParsedOptions parsed = parseOptions(c.args);
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->outDir, c.outDir);
  EXPECT_EQ(parsed.options->threads, c.threads);
  EXPECT_EQ(parsed.options->only, c.only);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedCommandLine,
    testing::Values(
        AcceptedCase{"FolderOnly", {"out"}, "out", 0, std::nullopt},
        AcceptedCase{"FirstIndex", {"out", "--only", "0"}, "out", 0, 0},
        AcceptedCase{"LastIndex", {"out", "--only", "71"}, "out", 0, 71},
        AcceptedCase{"BothOptions", {"out", "--threads", "8", "--only", "5"}, "out", 8, 5},
        AcceptedCase{"OptionsBeforeFolder", {"--threads", "1", "a/b"}, "a/b", 1, std::nullopt}),
    [](const testing::TestParamInfo<AcceptedCase>& param) {
      return std::string(param.param.name);
    });

struct RefusedCase {
  const char* name;
  std::vector<std::string_view> args;
  const char* reasonMentions;  // the error must name what was wrong
};

class RefusedCommandLine : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandLine, SaysWhy) {
  const RefusedCase& c = GetParam();
  const ParsedOptions parsed = parseOptions(c.args);
  EXPECT_FALSE(parsed.options);
  EXPECT_NE(parsed.error.find(c.reasonMentions), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLine,
    testing::Values(RefusedCase{"Nothing", {}, "output folder"},
                    RefusedCase{"NoFolder", {"--only", "3"}, "output folder"},
                    RefusedCase{"TwoFolders", {"out", "more"}, "'more'"},
                    RefusedCase{"EmptyFolder", {""}, "empty"},
                    RefusedCase{"UnknownOption", {"out", "--fast"}, "'--fast'"},
                    RefusedCase{"SingleDashOption", {"out", "-j", "4"}, "'-j'"},
                    RefusedCase{"MissingValue", {"out", "--only"}, "--only needs a value"},
                    RefusedCase{"IndexPastTheDeck", {"out", "--only", "72"}, "'72'"},
                    RefusedCase{"NegativeIndex", {"out", "--only", "-1"}, "'-1'"},
                    RefusedCase{"IndexNotANumber", {"out", "--only", "x"}, "'x'"},
                    RefusedCase{"IndexTrailingJunk", {"out", "--only", "3x"}, "'3x'"},
                    RefusedCase{"IndexEmpty", {"out", "--only", ""}, "''"},
                    RefusedCase{"IndexLeadingSpace", {"out", "--only", " 3"}, "' 3'"},
                    RefusedCase{
                        "IndexOverflows", {"out", "--only", "99999999999"}, "'99999999999'"},
                    RefusedCase{"IndexTwice", {"out", "--only", "1", "--only", "2"}, "twice"},
                    RefusedCase{"ZeroThreads", {"out", "--threads", "0"}, "'0'"},
                    RefusedCase{"TooManyThreads", {"out", "--threads", "257"}, "'257'"},
                    RefusedCase{"ThreadsNotANumber", {"out", "--threads", "four"}, "'four'"},
                    RefusedCase{"ThreadsFraction", {"out", "--threads", "2.5"}, "'2.5'"}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace framegen
