// The program under real window managers: it manages itself as a fixed-size window should.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/support/player_session.h"
#include "tests/e2e/support/x_connection.h"

namespace e2e {
namespace {

// One window manager setup; its name labels the test and prints it.
struct ManagerCase {
  const char* name;
  std::vector<std::string> command;
  ServerOptions server;
  // Actions the manager must not offer on the window.
  std::vector<std::string> refused;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const ManagerCase& param, std::ostream* out) {
  *out << param.name;
}

// Actions that neither manager may offer on a window of fixed size.
const std::vector<std::string> kNoResizing{"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                           "_NET_WM_ACTION_MAXIMIZE_VERT"};

// list is taken by value, so kNoResizing itself stays unchanged.
std::vector<std::string> with(std::vector<std::string> list, const std::vector<std::string>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

// Used for Metacity, for the reason given at its case below.
ServerOptions withoutComposite() {
  ServerOptions options;
  options.disabledExtensions = {"Composite"};
  return options;
}

class WindowManagerTest : public testing::TestWithParam<ManagerCase> {
 protected:
  void SetUp() override {
    const std::string& program = GetParam().command.front();
    // A manager missing from the PATH skips the test before any session is built, so session_
    // stays empty.
    if (!WindowManager::installed(program)) GTEST_SKIP() << program << " is not installed";
    SessionOptions options;
    options.server = GetParam().server;
    options.windowManager = GetParam().command;
    // Emplacing starts the server, then the manager, then the program.
    session_.emplace(options);
  }

  std::string property(const std::string& name) {
    // xprop's whole output, including its trailing newline, is returned for exact comparison.
    return session_->server().tool({"xprop", "-id", session_->window(), name});
  }
  std::string hexWindow() const {
    char text[32];
    // The id is rewritten as lowercase hex: this form is handed to wmctrl -i and searched for in
    // the manager's complaints.
    std::snprintf(text, sizeof text, "0x%lx", windowId(session_->window()));
    return text;
  }
  // Words in the manager's standard error that show it found fault with this client.
  std::vector<std::string> complaintWords() {
    std::string said = session_->windowManager()->standardError();
    // Lowercasing makes the search case-blind; hexWindow is already lowercase because of %lx.
    std::transform(said.begin(), said.end(), said.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> found;
    for (const std::string& word : {std::string("buggy"), std::string("timestamp"), hexWindow()}) {
      if (said.find(word) != std::string::npos) found.push_back(word);
    }
    return found;
  }

  std::optional<PlayerSession> session_;
};

TEST_P(WindowManagerTest, PlaysByItselfAndClosesWithStatusZero) {
  EXPECT_EQ(property("_NET_WM_NAME"), "_NET_WM_NAME(UTF8_STRING) = \"" + kWindowTitle + "\"\n");
  EXPECT_EQ(property("WM_NAME"), "WM_NAME(STRING) = \"" + kWindowTitle + "\"\n");
  // No input at all: the focus the manager gives it starts the player.
  EXPECT_EQ(session_->watchStartUpRun(2), (std::vector<int>{1, 2}));
  EXPECT_EQ(complaintWords(), std::vector<std::string>{})
      << session_->windowManager()->standardError();
  // wmctrl -c asks the manager to close the window, and the program must then end with status 0
  // and an empty standard error.
  session_->server().tool({"wmctrl", "-i", "-c", hexWindow()});
  EXPECT_EQ(session_->waitExit(), 0);
  EXPECT_EQ(session_->program().standardError(), "");
}

TEST_P(WindowManagerTest, CanBeMovedButNotResized) {
  // The temporary connection closes at the end of the statement, so none is held afterwards.
  const std::vector<std::string> actions =
      XConnection(session_->server().display())
          .atomList(windowId(session_->window()), "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_NE(std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_MOVE"), actions.end())
      << testing::PrintToString(actions);
  for (const std::string& action : GetParam().refused) {
    EXPECT_EQ(std::find(actions.begin(), actions.end(), action), actions.end())
        << action << " in " << testing::PrintToString(actions);
  }
  // A title bar on top.
  const std::string extents = property("_NET_FRAME_EXTENTS");
  unsigned left = 0, right = 0, top = 0, bottom = 0;
  // sscanf returns 4 only when all four extents were read.
  ASSERT_EQ(std::sscanf(extents.c_str(), "_NET_FRAME_EXTENTS(CARDINAL) = %u, %u, %u, %u", &left,
                        &right, &top, &bottom),
            4)
      << extents;
  // A top extent larger than the bottom one shows there is a title bar.
  EXPECT_GT(top, bottom) << extents;

  // Asked to, the manager neither maximizes nor resizes it.
  session_->server().tool(
      {"wmctrl", "-i", "-r", hexWindow(), "-b", "add,maximized_vert,maximized_horz"});
  session_->server().tool({"wmctrl", "-i", "-r", hexWindow(), "-e", "0,-1,-1,700,600"});
  // A fixed pause gives the manager time to act on both requests before the size is read.
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(XConnection(session_->server().display()).sizeOf(windowId(session_->window())),
            (std::pair{512, 384}));
  EXPECT_EQ(property("_NET_WM_STATE").find("MAXIMIZED"), std::string::npos);
  EXPECT_TRUE(session_->program().running());
}

TEST_P(WindowManagerTest, UncoveredItShowsTheSamePicture) {
  // The picture is first brought to rest, so comparing screenshots means something.
  const std::optional<int> stopped = stopAtFullSpeed(*session_);
  ASSERT_TRUE(stopped);
  const Screenshot before = session_->screenshot();
  ChildProcess cover({COVER_TOOL, session_->window(), "300"}, session_->server().environment());
  const auto deadline = Clock::now() + 10s;
  // Polls until the cover tool reports "covered", exits or 10 s pass.
  while (cover.standardOutput() != "covered\n" && cover.running() && Clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(cover.standardOutput(), "covered\n") << cover.standardError();
  // The window must look different while covered, or the check after uncovering would prove
  // nothing.
  EXPECT_FALSE(session_->screenshot() == before) << "the cover did not cover the window";
  ASSERT_EQ(cover.waitExit(10s), 0) << cover.standardError();
  // Waits up to the default 3 s for a screenshot identical to the one taken before.
  const Screenshot after =
      session_->screenshotWhen([&](const Screenshot& shot) { return shot == before; });
  EXPECT_TRUE(after == before) << "the picture is not whole again";
}

// Each test's name ends in its case's name, e.g.
// Managers/WindowManagerTest.CanBeMovedButNotResized/Openbox.
INSTANTIATE_TEST_SUITE_P(
    Managers, WindowManagerTest,
    testing::Values(
        // Openbox offers closing and minimizing on every normal window, whatever it asks.
        ManagerCase{"Openbox", {"openbox", "--sm-disable"}, {}, kNoResizing},
        // With Composite, its frames are 32-bit and the server keeps what they hold off screen:
        // covering the window would then take none of its pixels.
        ManagerCase{"Metacity",
                    {"metacity", "--sm-disable"},
                    withoutComposite(),
                    with(kNoResizing, {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE"})}),
    [](const testing::TestParamInfo<ManagerCase>& param) { return param.param.name; });

}  // namespace
}  // namespace e2e
