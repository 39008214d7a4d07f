/*
 * Checks player::form1Description. Its 72 holders must come in the window's stored order, and each
 * holder found by name through HolderTable must carry the matching embedded frame, starting with
 * the JPEG start-of-image bytes. Neighbouring frames must differ, and HolderTable must reject
 * unknown names and duplicate names with RuntimeError.
 */
#include "player/form1_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/runtime_error.h"
#include "forms/x11/holder_table.h"
#include "player/embedded_frames.h"

namespace {

// Written out: the window's own order, not numeric.
const std::vector<std::string> kStoredOrder = {
    "Image72", "Image71", "Image70", "Image69", "Image68", "Image67", "Image66", "Image65",
    "Image64", "Image63", "Image62", "Image61", "Image60", "Image59", "Image58", "Image57",
    "Image56", "Image55", "Image54", "Image53", "Image52", "Image51", "Image50", "Image49",
    "Image48", "Image47", "Image46", "Image45", "Image44", "Image43", "Image42", "Image41",
    "Image40", "Image39", "Image38", "Image37", "Image36", "Image35", "Image34", "Image33",
    "Image32", "Image31", "Image30", "Image29", "Image28", "Image27", "Image26", "Image25",
    "Image24", "Image23", "Image22", "Image21", "Image20", "Image19", "Image18", "Image17",
    "Image16", "Image15", "Image14", "Image12", "Image11", "Image13", "Image10", "Image9",
    "Image8",  "Image7",  "Image6",  "Image5",  "Image4",  "Image3",  "Image2",  "Image1"};

// The whole sequence is compared, so a holder that is moved or missing fails the test.
TEST(Form1DescriptionTest, StoresTheHoldersInTheWindowsOrder) {
  const forms::WindowDescription form = player::form1Description();
  std::vector<std::string> names;
  for (const auto& holder : form.holders) names.push_back(holder.name);
  EXPECT_EQ(names, kStoredOrder);
}

TEST(Form1DescriptionTest, EachHolderFoundByNameCarriesItsFrame) {
  const forms::WindowDescription form = player::form1Description();
  const forms::x11::HolderTable table(form.holders);
  for (int j = 1; j <= player::kEmbeddedFrameCount; ++j) {
    // Image j must map to frame j - 1, wherever that holder sits in the stored order.
    const std::size_t index = table.indexOf("Image" + std::to_string(j));
    const auto jpeg = form.holders.at(index).jpeg;
    const auto frame = player::embeddedFrame(j - 1);
    // The spans must start at the same address, not merely hold equal bytes.
    EXPECT_EQ(jpeg.data(), frame.data()) << "Image" << j;
    ASSERT_GE(jpeg.size(), 2u);
    EXPECT_EQ(jpeg[0], 0xFF) << "Image" << j << " is not a JPEG stream";
    EXPECT_EQ(jpeg[1], 0xD8) << "Image" << j << " is not a JPEG stream";
  }
}

TEST(Form1DescriptionTest, TheEmbeddedFramesAreDistinct) {
  for (int i = 1; i < player::kEmbeddedFrameCount; ++i) {
    const auto previous = player::embeddedFrame(i - 1);
    const auto frame = player::embeddedFrame(i);
    // Each frame is compared only with the one before it.
    EXPECT_FALSE(std::equal(frame.begin(), frame.end(), previous.begin(), previous.end())) << i;
  }
}

TEST(HolderTableTest, UnknownNameIsARuntimeErrorNamingIt) {
  const forms::x11::HolderTable table(player::form1Description().holders);
  // The names are out of range at both ends, in the wrong case, another control's name, and empty.
  for (const char* name : {"Image0", "Image73", "image1", "Picture1", ""}) {
    try {
      table.indexOf(name);
      ADD_FAILURE() << name << " was found";
    } catch (const forms::RuntimeError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string("no control named ") + name),
                std::string::npos);
    }
  }
}

TEST(HolderTableTest, TwoHoldersOfOneNameAreRefused) {
  // The JPEG spans are empty, and the throw must come from the constructor itself.
  const std::vector<forms::HolderDescription> holders{{"Image1", {}}, {"Image1", {}}};
  EXPECT_THROW(forms::x11::HolderTable table(holders), forms::RuntimeError);
}

}  // namespace
