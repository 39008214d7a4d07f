/*
 * Checks the player's X window from outside, using X tools run through the session's server: the
 * exact title in both name properties, a fixed 512 x 384 client area with matching size hints, the
 * Picture1 layout on screen, and the redraw when another client forces a size. Each TEST_F gets
 * its own fixture and so its own PlayerSession. The property helper returns the tool's raw text,
 * so comparisons include the property type and the trailing newline. ForcedSizeTest builds its own
 * session on a larger screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/support/picture1_layout.h"
#include "tests/e2e/support/player_session.h"

namespace e2e {
namespace {

class WindowTest : public testing::Test {
 protected:
  // Returns the whole xprop text for one property of the session's window, e.g. `WM_NAME(STRING) =
  // "title"` followed by a newline.
  std::string property(const std::string& name) {
    return session_.server().tool({"xprop", "-id", session_.window(), name});
  }
  PlayerSession session_;
};

TEST_F(WindowTest, TitleIsExact) {
  // Exact equality on both names, so a different property type, extra characters or a missing
  // newline each fail.
  EXPECT_EQ(property("_NET_WM_NAME"), "_NET_WM_NAME(UTF8_STRING) = \"" + kWindowTitle + "\"\n");
  EXPECT_EQ(property("WM_NAME"), "WM_NAME(STRING) = \"" + kWindowTitle + "\"\n");
}

TEST_F(WindowTest, ClientAreaIsAFixed512By384) {
  const std::string info = session_.server().tool({"xwininfo", "-id", session_.window()});
  // The newline keeps a wider window from passing: "Width: 5120\n" does not contain "Width:
  // 512\n".
  EXPECT_NE(info.find("Width: 512\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 384\n"), std::string::npos) << info;
  const std::string hints = property("WM_NORMAL_HINTS");
  // Equal minimum and maximum hints ask the window manager for a size that cannot change.
  EXPECT_NE(hints.find("minimum size: 512 by 384"), std::string::npos) << hints;
  EXPECT_NE(hints.find("maximum size: 512 by 384"), std::string::npos) << hints;
  // Placing it is the window manager's business.
  EXPECT_EQ(hints.find("specified location"), std::string::npos) << hints;
}

TEST_F(WindowTest, Picture1HasASunkenEdge) {
  // The predicate accepts every value, so this only waits until some entry has been shown.
  ASSERT_TRUE(session_.waitForEntry([](int) { return true; }));
  const Screenshot shot = session_.screenshot();
  ASSERT_EQ(shot.width, 512);
  ASSERT_EQ(shot.height, 384);
  EXPECT_EQ(picture1LayoutMismatch(shot), "");
}

// Another client may force any size on the window: all of Picture1 is drawn again, and
// nothing beyond it.
TEST(ForcedSizeTest, RedrawsPicture1AndNothingElse) {
  // A screen tall enough to show the window whole below Picture1's 768 rows.
  SessionOptions options;
  options.server.width = 1280;
  options.server.height = 1024;
  PlayerSession session(options);
  // The test stops on one entry so that the screenshots taken before and after can be compared
  // pixel for pixel.
  const std::optional<int> stopped = stopAtFullSpeed(session);
  ASSERT_TRUE(stopped);
  const Screenshot before = session.screenshot();
  // At the origin, a 700 x 900 window fits inside the 1280 x 1024 screen and can be captured
  // whole.
  session.xdotool({"windowmove", session.window(), "0", "0"});
  session.xdotool({"windowsize", session.window(), "700", "900"});
  const Screenshot large = session.screenshotWhen([&](const Screenshot& shot) {
    return shot.width == 700 && shot.height == 900 && picture1LayoutMismatch(shot).empty() &&
           session.deck().entryOn(shot) == stopped;
  });
  // The conditions the wait used are asserted again here, so a failure reports which of them did
  // not hold.
  ASSERT_EQ(large.width, 700);
  ASSERT_EQ(large.height, 900);
  EXPECT_EQ(picture1LayoutMismatch(large), "");
  EXPECT_EQ(session.deck().entryOn(large), stopped);

  // Going back to the original size must give a picture identical to `before`, entry included.
  session.xdotool({"windowsize", session.window(), "512", "384"});
  const Screenshot after =
      session.screenshotWhen([&](const Screenshot& shot) { return shot == before; });
  EXPECT_TRUE(after == before) << "back at 512 x 384, the window is not as it was";
  EXPECT_TRUE(session.program().running());
}

}  // namespace
}  // namespace e2e
