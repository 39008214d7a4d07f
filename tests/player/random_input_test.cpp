#include <random>

#include "tests/player/player_fixture.h"

namespace player::testing {
namespace {

bool isWholeIn(const Variant& v, int low, int high) {
  return v.kind() == Variant::Kind::Integer && v.number() >= low && v.number() <= high;
}

// Seeded random input of every kind but the two ways out, a few events per pump. Whatever
// arrives, the loop's state stays inside the ranges its arithmetic relies on.
TEST(RandomInputTest, StateStaysInRangeAfterEveryPass) {
  constexpr int kEvents = 100000;
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> code(-32768, 32767);
  std::uniform_real_distribution<float> coordinate(-200.0f, 400.0f);
  std::uniform_int_distribution<int> burst(0, 9);
  const char16_t commandKeys[] = u"-+,/*. ";

  script::ScriptedRuntime runtime;
  Form1 form(runtime);
  int events = 0;
  int pass = 0;
  while (events < kEvents) {
    std::vector<script::Event>& pump = runtime.atLoopPump[++pass];
    for (int i = burst(random); i > 0; --i, ++events) {
      switch (kind(random)) {
        case 0:
        case 1: {
          std::int16_t c = static_cast<std::int16_t>(code(random));
          if (c == 27) c = 28;
          pump.push_back(script::Key{c});
          break;
        }
        case 2:
        case 3:
        case 4:
          pump.push_back(script::Key{static_cast<std::int16_t>(commandKeys[code(random) & 7])});
          break;
        case 5:
          pump.push_back(script::Click{});
          break;
        default:
          pump.push_back(script::Move{coordinate(random), coordinate(random)});
      }
    }
  }
  runtime.passes = pass;

  int checked = 0;
  runtime.afterPass = [&](int) {
    ASSERT_TRUE(isWholeIn(form.l, 0, 23)) << form.l.describe();
    ASSERT_TRUE(isWholeIn(form.hl, 0, 2)) << form.hl.describe();
    ASSERT_TRUE(form.m.isEmpty() || isWholeIn(form.m, 0, 1));
    ASSERT_TRUE(form.mm.isEmpty() || isWholeIn(form.mm, 0, 1));
    ASSERT_FALSE(form.m == 1 && form.mm == 1);
    // A pass consumes any command: what is left is the run step, or nothing ever set.
    ASSERT_TRUE(form.n.isEmpty() || isWholeIn(form.n, 0, 1)) << form.n.describe();
    const int shown = runtime.shows.back().deckEntry;
    ASSERT_EQ(shown, static_cast<int>(form.l.number() + 24 * form.hl.number()));
    ++checked;
  };
  EXPECT_EQ(runtime.run(form).ending, Ending::ScriptDone);
  EXPECT_EQ(checked, pass);
}

}  // namespace
}  // namespace player::testing
