/*
 * Drives the key handler in two ways: directly through Picture1_KeyPress and through scripted
 * runs. The direct checks look at which fields each key writes, and the runs look at which frames
 * the loop then shows. Table cases start from a known state, so any stray write shows up. Story
 * cases schedule characters at loop pumps, and a key at pump p first shows in pass p+1. Esc must
 * clear and end the run, or end it through the error report when clearing fails.
 */
#include <optional>

#include "tests/player/player_fixture.h"

namespace player::testing {
namespace {

class KeyboardTest : public PlayerTest {};

// The code is a signed 16-bit value, so wide and negative codes can be tried next to plain
// characters.
struct KeyCase {
  const char* name;
  std::int16_t code;
  std::optional<int> command;  // what the key writes into n; nullopt: nothing
};

class KeyTableTest : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTableTest, WritesOnlyItsCommandAndKeepsTheCode) {
  const KeyCase& c = GetParam();
  // Every field the handler could touch starts at its own non-Empty value, so a write to the wrong
  // one fails a check below, while m and mm are left Empty and must stay so.
  form.n = 1;
  form.hl = 1;
  form.updo = -1;
  form.l = 5;
  std::int16_t code = c.code;
  // The code is passed by reference, so the next check also proves the handler leaves it
  // unchanged.
  form.Picture1_KeyPress(code);
  EXPECT_EQ(code, c.code);
  if (c.command) {
    EXPECT_TRUE(form.n.identical(Variant::integer(static_cast<std::int16_t>(*c.command))))
        << form.n.describe();
  } else {
    // A key with no command must leave n at the 1 set above.
    EXPECT_TRUE(form.n.identical(Variant::integer(1)));
  }
  EXPECT_TRUE(form.hl.identical(Variant::integer(1)));
  EXPECT_TRUE(form.updo.identical(Variant::integer(-1)));
  EXPECT_TRUE(form.l.identical(Variant::integer(5)));
  EXPECT_TRUE(form.m.isEmpty());
  EXPECT_TRUE(form.mm.isEmpty());
  // No key in this table may trigger the clearing that Esc does.
  EXPECT_FALSE(runtime.cleared);
}

// '+' and ',' write the same command, and so do '*' and '.'; the story cases below confirm this by
// showing identical frames for each pair.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    ::testing::Values(KeyCase{"Minus", u'-', -1}, KeyCase{"Plus", u'+', 3},
                      KeyCase{"Comma", u',', 3}, KeyCase{"Slash", u'/', -2},
                      KeyCase{"Star", u'*', 2}, KeyCase{"Period", u'.', 2},
                      KeyCase{"Letter", u'a', std::nullopt}, KeyCase{"Digit", u'7', std::nullopt},
                      KeyCase{"Enter", 13, std::nullopt}, KeyCase{"Backspace", 8, std::nullopt},
                      KeyCase{"Nul", 0, std::nullopt},
                      // A wide code is its own character, not its low byte ('-' + 256).
                      KeyCase{"WideCodeWithMinusLowByte", 0x012D, std::nullopt},
                      KeyCase{"NegativeCode", -1, std::nullopt}),
    CaseName());

TEST_F(KeyboardTest, SpaceTakesTheLiftBackAndForthAndTouchesNothingElse) {
  form.hl = 0;
  form.updo = 1;
  form.n = 0;
  struct Lift {
    int hl;
    int updo;
  };
  // These pairs show hl moving by updo, with updo flipping when hl reaches 2 or 0. From 0,1 they
  // run 1,1 then 2,-1, 1,-1 and 0,1, and then repeat every four presses.
  const Lift expected[] = {{1, 1}, {2, -1}, {1, -1}, {0, 1}, {1, 1}, {2, -1}};
  for (const Lift& lift : expected) {
    press(u' ');
    EXPECT_TRUE(form.hl.identical(Variant::integer(static_cast<std::int16_t>(lift.hl))));
    EXPECT_TRUE(form.updo.identical(Variant::integer(static_cast<std::int16_t>(lift.updo))));
  }
  // Space touches neither n, left at 0, nor l, which was never set and stays Empty.
  EXPECT_TRUE(form.n.identical(Variant::integer(0)));
  EXPECT_TRUE(form.l.isEmpty());
}

TEST_F(KeyboardTest, SpaceBeforeTheStartStateStartsFromEmpty) {
  // With hl and updo still Empty, the press must land on 0 and 1, not on the 1 and 1 that pressing
  // from 0 and 1 gives.
  press(u' ');
  EXPECT_TRUE(form.hl.identical(Variant::integer(0)));
  EXPECT_TRUE(form.updo.identical(Variant::integer(1)));
}

TEST_F(KeyboardTest, EscClearsThenEnds) {
  // Esc and '+' share pump 3, and the run must end there. Handling the '+' would have written 3
  // into n, which the last check rules out.
  runtime.atLoopPump[3] = {Key{kEsc}, Key{u'+'}};
  EXPECT_EQ(run().ending, Ending::Ended);
  EXPECT_TRUE(runtime.cleared);
  EXPECT_EQ(runtime.loopPumps, 3);
  EXPECT_TRUE(form.n.identical(Variant::integer(1)));  // the key after ESC never ran
}

TEST_F(KeyboardTest, FailedClearOnEscEndsThroughTheErrorReport) {
  // failClear makes the scripted clear fail; the error report must then mention clearing.
  runtime.failClear = true;
  runtime.atLoopPump[1] = {Key{kEsc}};
  script::Outcome outcome = run();
  EXPECT_EQ(outcome.ending, Ending::ErrorReport);
  EXPECT_NE(outcome.error.find("clearing"), std::string::npos) << outcome.error;
}

// What the keys do to the running animation, pass by pass.
struct StoryCase {
  const char* name;
  // Characters handled at each loop pump; within one string, a later character is handled after an
  // earlier one.
  std::map<int, std::u16string> keysAtPump;
  std::vector<int> entries;
};

class KeyStoryTest : public KeyboardTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(KeyStoryTest, ShowsTheseFrames) {
  const StoryCase& c = GetParam();
  // keys turns every character into a Key event, so all characters of a string arrive in that one
  // pump.
  for (const auto& [pump, characters] : c.keysAtPump) runtime.atLoopPump[pump] = keys(characters);
  // One pass per expected entry, so the run stops exactly when the list is used up.
  runtime.passes = static_cast<int>(c.entries.size());
  run();
  EXPECT_EQ(runtime.loopEntries(), c.entries);
}

// In MinusMovesTwoBackThenOne, '-' at pump 3 makes pass 4 go from 3 back two to 1, then step to 0
// and wrap to 23. In SpaceWhileStoppedKeepsTheFrame, '*' steps to 2 and stops, and each space adds
// 24 to the entry, giving 26 and then 50. In LaterKeyInOnePumpWins, "-+" gives the 3 that '+'
// alone would.
INSTANTIATE_TEST_SUITE_P(
    Stories, KeyStoryTest,
    ::testing::Values(StoryCase{"PlusMovesTwoThenOne", {{2, u"+"}}, {1, 2, 4, 5, 6}},
                      StoryCase{"CommaActsAsPlus", {{2, u","}}, {1, 2, 4, 5, 6}},
                      StoryCase{"MinusMovesTwoBackThenOne", {{3, u"-"}}, {1, 2, 3, 1, 0, 23}},
                      StoryCase{"StarFromStartupRunStepsThenStops", {{2, u"*"}}, {1, 2, 3, 3}},
                      StoryCase{"PeriodActsAsStar", {{2, u"."}}, {1, 2, 3, 3}},
                      StoryCase{"SlashFromStartupRunStepsBackThenStops", {{2, u"/"}}, {1, 2, 1, 1}},
                      StoryCase{"StopDuringKeyRunHoldsThenSteps",
                                {{1, u"+"}, {3, u"*"}, {5, u"*"}, {6, u"/"}, {7, u"/"}},
                                {1, 3, 4, 4, 4, 5, 4, 3}},
                      StoryCase{
                          "SlashStopsReverseRunInPlace", {{1, u"-"}, {2, u"/"}}, {1, 23, 23, 23}},
                      StoryCase{"LaterKeyInOnePumpWins", {{1, u"-+"}}, {1, 3, 4}},
                      StoryCase{"SpaceWhileStoppedKeepsTheFrame",
                                {{1, u"*"}, {2, u" "}, {3, u" "}},
                                {1, 2, 26, 50, 50}}),
    CaseName());

}  // namespace
}  // namespace player::testing
