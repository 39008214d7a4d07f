#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/support/player_session.h"

namespace e2e {
namespace {

// One short session under valgrind: any memory error, or memory definitely lost, fails it.
TEST(MemcheckTest, ShortSessionIsClean) {
#ifdef PLAYER_SANITIZE
  GTEST_SKIP() << "a sanitizer build checks itself; valgrind cannot run it";
#endif
  SessionOptions options;
  options.launcher = {"valgrind",
                      "--error-exitcode=99",
                      "--leak-check=full",
                      "--show-leak-kinds=definite",
                      "--errors-for-leak-kinds=definite",
                      "--num-callers=40"};
  options.startTimeout = 300s;
  PlayerSession session(options);
  // The first pass counts a million steps, slowly under valgrind; after it the pointer's
  // position makes every count zero.
  session.moveTo(2, 2);
  ASSERT_TRUE(session.waitForEntry(1, 300s));
  session.key("plus");
  session.key("space");
  ASSERT_TRUE(session.waitForEntry([](int entry) { return entry >= 24; }, 120s));
  session.click();
  session.moveTo(2, 100);
  session.click();
  session.key("slash");
  session.key("Escape");
  const std::optional<int> status = session.waitExit(300s);
  const std::string report = session.program().standardError();
  EXPECT_EQ(status, 0) << report;
  EXPECT_NE(report.find("ERROR SUMMARY: 0 errors"), std::string::npos) << report;
  for (auto at = report.find("definitely lost: "); at != std::string::npos;
       at = report.find("definitely lost: ", at + 1)) {
    EXPECT_EQ(report.compare(at, 19, "definitely lost: 0 "), 0) << report;
  }
}

}  // namespace
}  // namespace e2e
