/*
 * Checks that a picture deck built from holders' JPEG streams gives each picture decoded into a
 * visual's pixel layout, with rows matching that layout's own conversion of the reference
 * decoder's pixels. A stream without a readable header fails as soon as the deck is built. A
 * stream that breaks later fails only when that picture is requested, and the error names its
 * holder.
 */
#include "forms/x11/picture_deck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/jpeg_decoder.h"
#include "forms/runtime_error.h"
#include "player/embedded_frames.h"

namespace {

using forms::x11::PictureDeck;
using forms::x11::PixelLayout;

// Holders are pushed in reverse, so for a count of 12 the first entry is Image12; deck index i
// must follow the vector's order, not the names.
std::vector<forms::HolderDescription> someHolders(int count) {
  std::vector<forms::HolderDescription> holders;
  // Stored out of order, as a window may store them.
  for (int i = count - 1; i >= 0; --i) {
    holders.push_back({"Image" + std::to_string(i + 1), player::embeddedFrame(i)});
  }
  return holders;
}

// Allocation hook backed by plain heap arrays; the array form of shared_ptr releases them with
// delete[].
PictureDeck::Allocate plainMemory() {
  return [](std::size_t bytes) { return std::shared_ptr<std::uint8_t[]>(new std::uint8_t[bytes]); };
}

TEST(PictureDeckTest, HoldsEachHoldersPictureInTheVisualsLayout) {
  const auto holders = someHolders(12);
  struct Case {
    const char* name;
    PixelLayout layout;
  };
  for (const Case& c : {Case{"24-bit", PixelLayout{}},
                        Case{"16-bit", PixelLayout{16, 16, 0xF800, 0x07E0, 0x001F, false}}}) {
    const PictureDeck deck(holders, c.layout, plainMemory());
    for (std::size_t i = 0; i < holders.size(); ++i) {
      const forms::DecodedImage expected = forms::decodeJpeg(holders[i].jpeg);
      const forms::x11::DecodedPicture picture = deck.picture(i);
      ASSERT_EQ(picture.width, expected.width);
      ASSERT_EQ(picture.height, expected.height);
      ASSERT_EQ(picture.bytesPerLine, c.layout.bytesPerLine(expected.width));
      std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.bytesPerLine));
      // Only every 37th row is compared, starting from row 0, which keeps the test quick while
      // still sampling the whole height.
      for (int y = 0; y < picture.height; y += 37) {
        c.layout.convert(std::span(expected.pixels)
                             .subspan(static_cast<std::size_t>(y * expected.width),
                                      static_cast<std::size_t>(expected.width)),
                         row.data());
        std::vector<std::uint8_t> shown(picture.pixels + y * picture.bytesPerLine,
                                        picture.pixels + (y + 1) * picture.bytesPerLine);
        // A depth-24 pixel's fourth byte is outside the depth: nobody reads it.
        if (c.layout.depth == 24) {
          // Byte 3 of each 4-byte pixel is zeroed in both rows, so bytes that no conversion
          // defines cannot fail the comparison.
          for (std::size_t b = 3; b < row.size(); b += 4) row[b] = shown[b] = 0;
        }
        ASSERT_EQ(shown, row) << c.name << " " << holders[i].name << " row " << y;
      }
    }
  }
}

TEST(PictureDeckTest, APictureThatDoesNotDecodeNamesItsHolderWhenAskedFor) {
  auto holders = someHolders(10);
  // A stream cut off after its header still reports a size but fails to decode.
  const auto whole = holders[3].jpeg;
  // Keeps only the first eighth of picture 3's bytes; the test then checks that picture 2 still
  // decodes.
  holders[3].jpeg = whole.first(whole.size() / 8);
  const PictureDeck deck(holders, PixelLayout{}, plainMemory());
  EXPECT_NO_THROW(deck.picture(2));
  try {
    deck.picture(3);
    FAIL() << "a broken picture was given";
  } catch (const forms::RuntimeError& error) {
    EXPECT_NE(std::string(error.what())
                  .find("the picture of " + holders[3].name +
                        " does not "
                        "decode"),
              std::string::npos)
        << error.what();
  }
}

// A buffer of one repeated byte has no header, so the constructor itself throws, before any
// picture is asked for.
TEST(PictureDeckTest, AStreamWithoutAHeaderFailsAtOnce) {
  auto holders = someHolders(3);
  const std::vector<std::uint8_t> noise(300, 0x5A);
  holders[1].jpeg = noise;
  EXPECT_THROW(PictureDeck(holders, PixelLayout{}, plainMemory()), forms::RuntimeError);
}

}  // namespace
