#include <string>

#include "tests/player/player_fixture.h"

namespace player::testing {
namespace {

class StartupTest : public PlayerTest {};

TEST_F(StartupTest, FillsTheDeckInOrderShowingEntryZeroBeforeAnyPump) {
  runtime.passes = 1;
  EXPECT_EQ(run().ending, Ending::ScriptDone);

  std::vector<std::string> expected;
  for (int holder = 1; holder <= 72; ++holder) expected.push_back("Image" + std::to_string(holder));
  EXPECT_EQ(runtime.holdersAsked, expected);

  ASSERT_GE(runtime.shows.size(), 2u);
  EXPECT_EQ(runtime.shows[0].deckEntry, 0);
  EXPECT_EQ(runtime.shows[0].pumpsBefore, 0);
  EXPECT_EQ(runtime.loadingPumps, 71);
  // One pump after each further entry: the first after entry 1, the last after entry 71.
  std::vector<std::size_t> askedAtPump;
  for (std::size_t asked = 2; asked <= 72; ++asked) askedAtPump.push_back(asked);
  EXPECT_EQ(runtime.holdersAskedAtLoadingPump, askedAtPump);
  // The loop's first pass shows entry 1 with no count before it.
  EXPECT_EQ(runtime.shows[1].deckEntry, 1);
  EXPECT_EQ(runtime.shows[1].pumpsBefore, 71);
}

TEST_F(StartupTest, EveryDeckEntryIsTheHolderNumberedOneHigher) {
  // Frames 1..23 of lift 0, then a space at the end of each lift: pass p shows entry p, so
  // entries 10, 11 and 12 must be Image11, Image12 and Image13 and so on for all of them.
  runtime.passes = 71;
  runtime.atLoopPump[23] = keys(u" ");
  runtime.atLoopPump[47] = keys(u" ");
  run();
  std::vector<int> expected;
  for (int entry = 1; entry <= 71; ++entry) expected.push_back(entry);
  EXPECT_EQ(runtime.loopEntries(), expected);
}

TEST_F(StartupTest, StartStateOverridesLoadingInput) {
  runtime.atLoadingPump[3] = keys(u"- +/* ,.");
  runtime.atLoadingPump[10] = {Move{3.0f, 4.0f}, Key{u' '}};
  runtime.passes = 1;
  run();
  EXPECT_TRUE(form.n.identical(Variant::integer(1)));
  EXPECT_TRUE(form.k.identical(Variant::longInteger(1000000)));
  EXPECT_TRUE(form.hl.identical(Variant::integer(0)));
  EXPECT_TRUE(form.updo.identical(Variant::integer(1)));
  EXPECT_TRUE(form.l.identical(Variant::integer(1)));  // only the first pass has written it
  EXPECT_TRUE(form.m.isEmpty());
  EXPECT_TRUE(form.mm.isEmpty());
  EXPECT_EQ(runtime.counts.front(), 1000001);
}

struct LoadingInputCase {
  const char* name;
  std::vector<script::Event> duringLoading;
  std::vector<script::Event> atFirstLoopPump;
  std::vector<int> entries;  // what the first passes show
};

class LoadingInputTest : public PlayerTest,
                         public ::testing::WithParamInterface<LoadingInputCase> {};

TEST_P(LoadingInputTest, LeavesOnlyWhatTheStartStateDoesNotWrite) {
  const LoadingInputCase& c = GetParam();
  runtime.atLoadingPump[40] = c.duringLoading;
  runtime.atLoopPump[1] = c.atFirstLoopPump;
  runtime.passes = static_cast<int>(c.entries.size());
  EXPECT_EQ(run().ending, Ending::ScriptDone);
  EXPECT_EQ(runtime.loopEntries(), c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoadingInputTest,
    ::testing::Values(
        LoadingInputCase{"StepKeysLeaveNoTrace", keys(u"-/"), {}, {1, 2, 3}},
        // The first space after loading goes to lift 1.
        LoadingInputCase{"SpacesLeaveNoTrace", keys(u"  "), keys(u" "), {1, 26, 27}},
        LoadingInputCase{"MoveDoesNotChangeTheSpeed", {Move{1, 1}}, {}, {1, 2, 3}},
        // Scrub mode is on when the loop starts, but the start state still runs it forward;
        // the click that ends it puts back the Empty run step saved during loading.
        LoadingInputCase{"ClickStartsInScrubModeStillRunning", {Click{}}, {Click{}}, {1, 1, 1}},
        // A step key before the loading click is saved with it and comes back with the next
        // click: "+" then moves two frames and runs forward.
        LoadingInputCase{
            "SavedStepKeyReturnsWithTheNextClick", {Key{u'+'}, Click{}}, {Click{}}, {1, 3, 4}},
        LoadingInputCase{"ScrubMoveDuringLoadingIsOverridden", {Click{}, Move{1, 9}}, {}, {1, 2}}),
    CaseName());

TEST_F(StartupTest, ScrubHeightSetDuringLoadingIsWhatTheFirstScrubMoveComparesWith) {
  runtime.atLoadingPump[5] = {Click{}, Move{0, 9.0f}};
  runtime.atLoopPump[2] = {Move{0, 8.0f}};  // higher than the loading move: steps back
  runtime.passes = 3;
  run();
  EXPECT_EQ(runtime.loopEntries(), (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(form.yyy.identical(Variant(8.0f)));
}

struct EndingCase {
  const char* name;
  script::Event event;
};

class LoadingEndTest : public PlayerTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(LoadingEndTest, EndsInsideTheLoadingPump) {
  runtime.atLoadingPump[5] = {GetParam().event, Key{u'+'}};
  EXPECT_EQ(run().ending, Ending::Ended);
  EXPECT_TRUE(runtime.cleared);
  EXPECT_EQ(runtime.loadingPumps, 5);
  EXPECT_EQ(runtime.holdersAsked.size(), 6u);
  EXPECT_TRUE(runtime.counts.empty());
  EXPECT_TRUE(form.n.isEmpty());  // neither the start state nor the later key ran
}

INSTANTIATE_TEST_SUITE_P(Ways, LoadingEndTest,
                         ::testing::Values(EndingCase{"Esc", Key{kEsc}},
                                           EndingCase{"DoubleClick", DblClick{}}),
                         CaseName());

TEST_F(StartupTest, HolderWithoutPictureEndsThroughTheErrorReport) {
  runtime.holderWithoutPicture = 12;
  script::Outcome outcome = run();
  EXPECT_EQ(outcome.ending, Ending::ErrorReport);
  EXPECT_NE(outcome.error.find("Image12"), std::string::npos);
  EXPECT_EQ(runtime.loadingPumps, 10);
  EXPECT_TRUE(runtime.counts.empty());
  EXPECT_TRUE(form.n.isEmpty());
}

TEST_F(StartupTest, FailedShowOfEntryZeroEndsBeforeAnyPump) {
  runtime.failShowNumber = 1;
  script::Outcome outcome = run();
  EXPECT_EQ(outcome.ending, Ending::ErrorReport);
  EXPECT_NE(outcome.error.find("Picture1"), std::string::npos);
  EXPECT_EQ(runtime.loadingPumps, 0);
  EXPECT_EQ(runtime.holdersAsked.size(), 1u);
}

TEST_F(StartupTest, InputBeforeActivateIsHandledAndOverriddenLikeLoadingInput) {
  runtime.beforeActivate = {Key{u' '}, Click{}};
  runtime.passes = 1;
  run();
  EXPECT_TRUE(form.nm.identical(Variant::integer(1)));
  EXPECT_TRUE(form.n1.isEmpty());
  EXPECT_TRUE(form.hl.identical(Variant::integer(0)));
}

}  // namespace
}  // namespace player::testing
