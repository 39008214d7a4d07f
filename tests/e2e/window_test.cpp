#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/support/player_session.h"

namespace e2e {
namespace {

const std::string kTitle =
    "Qesh NivoVantorixIn3Lifts      SpaceBar:NextLift   +-/*mouse     ESC to Quit";

class WindowTest : public testing::Test {
 protected:
  std::string property(const std::string& name) {
    return session_.server().tool({"xprop", "-id", session_.window(), name});
  }
  PlayerSession session_;
};

TEST_F(WindowTest, TitleIsExact) {
  EXPECT_EQ(property("_NET_WM_NAME"), "_NET_WM_NAME(UTF8_STRING) = \"" + kTitle + "\"\n");
  EXPECT_EQ(property("WM_NAME"), "WM_NAME(STRING) = \"" + kTitle + "\"\n");
}

TEST_F(WindowTest, ClientAreaIsAFixed512By384) {
  const std::string info = session_.server().tool({"xwininfo", "-id", session_.window()});
  EXPECT_NE(info.find("Width: 512\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 384\n"), std::string::npos) << info;
  const std::string hints = property("WM_NORMAL_HINTS");
  EXPECT_NE(hints.find("minimum size: 512 by 384"), std::string::npos) << hints;
  EXPECT_NE(hints.find("maximum size: 512 by 384"), std::string::npos) << hints;
  // Placing it is the window manager's business.
  EXPECT_EQ(hints.find("specified location"), std::string::npos) << hints;
}

TEST_F(WindowTest, AsksForATitleBarAndBorderOnly) {
  // Functions: move only; decorations: border and title.
  EXPECT_EQ(property("_MOTIF_WM_HINTS"),
            "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x4, 0xa, 0x0, 0x0\n");
}

TEST_F(WindowTest, Picture1HasASunkenEdge) {
  ASSERT_TRUE(session_.waitForEntry([](int) { return true; }));
  const Screenshot shot = session_.screenshot();
  ASSERT_EQ(shot.width, 512);
  ASSERT_EQ(shot.height, 384);
  auto at = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>((y * shot.width + x) * 3);
    return std::to_string(shot.rgb[i]) + "," + std::to_string(shot.rgb[i + 1]) + "," +
           std::to_string(shot.rgb[i + 2]);
  };
  EXPECT_EQ(at(0, 0), "128,128,128");
  EXPECT_EQ(at(200, 0), "128,128,128");
  EXPECT_EQ(at(0, 383), "128,128,128");
  EXPECT_EQ(at(1, 1), "64,64,64");
  EXPECT_EQ(at(1, 300), "64,64,64");
  EXPECT_EQ(at(511, 0), "255,255,255");
  EXPECT_EQ(at(511, 383), "255,255,255");
  EXPECT_EQ(at(510, 1), "212,208,200");
  EXPECT_EQ(at(510, 383), "212,208,200");
}

}  // namespace
}  // namespace e2e
