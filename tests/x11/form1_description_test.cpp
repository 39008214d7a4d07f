#include "player/form1_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/runtime_error.h"
#include "forms/x11/holder_table.h"
#include "player/embedded_frames.h"

namespace {

std::vector<std::string> expectedStoredOrder() {
  std::vector<std::string> names;
  for (int j = 72; j >= 14; --j) names.push_back("Image" + std::to_string(j));
  for (int j : {12, 11, 13}) names.push_back("Image" + std::to_string(j));
  for (int j = 10; j >= 1; --j) names.push_back("Image" + std::to_string(j));
  return names;
}

TEST(Form1DescriptionTest, StoresTheHoldersInTheWindowsOrder) {
  const forms::WindowDescription form = player::form1Description();
  std::vector<std::string> names;
  for (const auto& holder : form.holders) names.push_back(holder.name);
  EXPECT_EQ(names, expectedStoredOrder());
}

TEST(Form1DescriptionTest, EachHolderFoundByNameCarriesItsFrame) {
  const forms::WindowDescription form = player::form1Description();
  const forms::x11::HolderTable table(form.holders);
  for (int j = 1; j <= 72; ++j) {
    const std::size_t index = table.indexOf("Image" + std::to_string(j));
    const auto jpeg = form.holders.at(index).jpeg;
    const auto frame = player::embeddedFrame(j - 1);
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
    EXPECT_FALSE(std::equal(frame.begin(), frame.end(), previous.begin(), previous.end())) << i;
  }
}

TEST(HolderTableTest, UnknownNameIsARuntimeErrorNamingIt) {
  const forms::x11::HolderTable table(player::form1Description().holders);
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
  const std::vector<forms::HolderDescription> holders{{"Image1", {}}, {"Image1", {}}};
  EXPECT_THROW(forms::x11::HolderTable table(holders), forms::RuntimeError);
}

}  // namespace
