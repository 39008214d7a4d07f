/*
 * Checks PictureStore, which decodes each holder's JPEG into an SdlPicture in the window's pixel
 * format. Sampled pixels must match forms::decodeJpeg, another format is converted at load time,
 * and a frame that fails to decode makes construction throw a RuntimeError naming its holder.
 */
#include "forms/sdl/picture_store.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/jpeg_decoder.h"
#include "forms/runtime_error.h"
#include "forms/sdl/sdl_picture.h"
#include "player/embedded_frames.h"

namespace {

std::vector<forms::HolderDescription> someHolders(int count) {
  std::vector<forms::HolderDescription> holders;
  for (int i = 0; i < count; ++i) {
    // Holders are named from Image1 and frames are numbered from 0, so Image(i+1) holds frame i.
    holders.push_back({"Image" + std::to_string(i + 1), player::embeddedFrame(i)});
  }
  return holders;
}

std::uint32_t pixel(const forms::sdl::SdlPicture& picture, int x, int y) {
  // The top byte of the 32-bit pixel is unused and masked off.
  return reinterpret_cast<const std::uint32_t*>(picture.row(y))[x] & 0x00FFFFFFu;
}

TEST(PictureStoreTest, HoldsEachHoldersDecodedPixels) {
  const auto holders = someHolders(12);
  const forms::sdl::PictureStore store(holders, SDL_PIXELFORMAT_RGB888);
  for (std::size_t i = 0; i < holders.size(); ++i) {
    const forms::DecodedImage expected = forms::decodeJpeg(holders[i].jpeg);
    const auto& picture = dynamic_cast<const forms::sdl::SdlPicture&>(*store.picture(i));
    ASSERT_EQ(picture.width(), expected.width);
    ASSERT_EQ(picture.height(), expected.height);
    // Only every 7th row and every 5th column are sampled.
    for (int y = 0; y < picture.height(); y += 7) {
      for (int x = 0; x < picture.width(); x += 5) {
        ASSERT_EQ(pixel(picture, x, y),
                  expected.pixels[static_cast<std::size_t>(y * expected.width + x)])
            << holders[i].name << " at " << x << "," << y;
      }
    }
  }
}

TEST(PictureStoreTest, AnotherWindowFormatIsConvertedOnceWhileLoading) {
  const auto holders = someHolders(2);
  const forms::sdl::PictureStore store(holders, SDL_PIXELFORMAT_BGR888);
  const forms::DecodedImage expected = forms::decodeJpeg(holders[1].jpeg);
  const auto& picture = dynamic_cast<const forms::sdl::SdlPicture&>(*store.picture(1));
  const std::uint32_t rgb = expected.pixels[0];
  // Red and blue bytes trade places, so 0x112233 becomes 0x332211.
  const std::uint32_t bgr = (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  EXPECT_EQ(pixel(picture, 0, 0), bgr);
}

TEST(PictureStoreTest, AFrameThatDoesNotDecodeNamesItsHolder) {
  auto holders = someHolders(10);
  // A stream cut off after its header still reports a size but fails to decode.
  const auto whole = holders[6].jpeg;
  // Image7 keeps only the first eighth of its stream.
  holders[6].jpeg = whole.first(whole.size() / 8);
  const std::vector<std::uint8_t> noise(300, 0x5A);
  holders[8].jpeg = noise;
  try {
    const forms::sdl::PictureStore store(holders, SDL_PIXELFORMAT_RGB888);
    FAIL() << "the store was built";
  } catch (const forms::RuntimeError& error) {
    const std::string what = error.what();
    // Two holders are broken, so either name is accepted and the test does not fix which failure
    // is reported.
    EXPECT_TRUE(what.find("Image9") != std::string::npos ||
                what.find("Image7") != std::string::npos)
        << what;
    EXPECT_NE(what.find("does not decode"), std::string::npos) << what;
  }
}

}  // namespace
