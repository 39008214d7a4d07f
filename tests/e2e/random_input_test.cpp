#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/e2e/support/player_session.h"

namespace e2e {
namespace {

// Every key the player knows, and a few it ignores; no Escape.
const char* const kKeys[] = {"plus",  "minus", "slash",  "asterisk",  "period", "comma",
                             "space", "a",     "Return", "BackSpace", "Tab",    "F5",
                             "Left",  "7",     "KP_Add", "KP_Divide"};

// xdotool commands for `count` random events. Clicks alternate between the window's halves,
// so no two are ever close enough to make a double click.
std::vector<std::string> randomEvents(int count, const std::string& window, std::mt19937& random,
                                      bool& clickLeft) {
  std::vector<std::string> commands;
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_int_distribution<std::size_t> key(0, std::size(kKeys) - 1);
  std::uniform_int_distribution<int> x(0, 511), y(0, 383), half(0, 200);
  auto move = [&](int toX, int toY) {
    for (std::string arg : {std::string("mousemove"), std::string("--window"), window,
                            std::to_string(toX), std::to_string(toY)}) {
      commands.push_back(arg);
    }
  };
  for (int i = 0; i < count; ++i) {
    switch (kind(random)) {
      case 0:
        commands.insert(commands.end(), {"key", "--delay", "0", kKeys[key(random)]});
        break;
      case 1:
        move(x(random), y(random));
        break;
      default:
        move(clickLeft ? half(random) : 300 + half(random), y(random));
        clickLeft = !clickLeft;
        commands.insert(commands.end(), {"click", "--delay", "0", "1"});
        break;
    }
  }
  return commands;
}

TEST(RandomInputTest, TenThousandEventsLeaveItRunningAndResponsive) {
  PlayerSession session;
  ASSERT_TRUE(session.waitForEntry(1, 60s));
  std::mt19937 random(20261214);
  bool clickLeft = true;
  for (int batch = 0; batch < 20; ++batch) {
    session.xdotool(randomEvents(500, session.window(), random, clickLeft));
    ASSERT_TRUE(session.program().running())
        << "ended in batch " << batch << ": " << session.program().standardError();
  }
  // Whatever state that left, a forward run at full speed shows new frames.
  session.moveTo(2, 2);
  session.key("plus");
  const std::vector<int> seen =
      session.watch([](const std::vector<int>& entries) { return entries.size() >= 4; }, 60s);
  EXPECT_GE(seen.size(), 4u);
  session.key("Escape");
  EXPECT_EQ(session.waitExit(60s), 0);
  EXPECT_EQ(session.program().standardError(), "");
}

}  // namespace
}  // namespace e2e
