/*
 * Tests decodeJpeg and decodeJpegInto on small JPEGs made on the spot with TurboJPEG. The tests
 * check the size, check that colours are packed into 32-bit words with red in bits 16 to 23 and a
 * zero top byte, check that a caller's row pitch is kept, and check that broken or mismatched
 * input throws RuntimeError and does not crash.
 */
#include "forms/jpeg_decoder.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <vector>

#include "forms/runtime_error.h"

namespace forms {
namespace {

// A small 4:2:0 JPEG of two flat colour halves, made with the library's own encoder.
std::vector<std::uint8_t> twoColourJpeg(int width, int height) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width * height * 3));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
      // Columns below width / 2 are the red-ish half: at width 64 these are x = 0 to 31.
      const bool left = x < width / 2;
      p[0] = left ? 200 : 10;
      p[1] = left ? 40 : 10;
      p[2] = left ? 40 : 220;
    }
  }
  tjhandle handle = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // A pitch of 0 means tightly packed rows of width * 3 bytes; TurboJPEG allocates `out`, which is
  // copied and then released with tjFree.
  EXPECT_EQ(
      tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &out, &size, TJSAMP_420, 95, 0),
      0);
  std::vector<std::uint8_t> jpeg(out, out + size);
  tjFree(out);
  tjDestroy(handle);
  return jpeg;
}

int channel(std::uint32_t pixel, int shift) {
  // Picks one 8-bit channel: shift 16 is red, 8 is green and 0 is blue.
  return static_cast<int>((pixel >> shift) & 0xFF);
}

TEST(JpegDecoderTest, DecodesSizeAndColoursAsRgbWords) {
  const auto jpeg = twoColourJpeg(64, 32);
  DecodedImage image = decodeJpeg(jpeg);
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 32);
  ASSERT_EQ(image.pixels.size(), 64u * 32u);
  // Samples at columns 8 and 56 of row 16 sit well away from the colour edge at x = 32, where
  // 4:2:0 chroma blurs the halves together; the tolerance of 6 absorbs lossy error.
  const std::uint32_t left = image.pixels[16 * 64 + 8];
  const std::uint32_t right = image.pixels[16 * 64 + 56];
  EXPECT_EQ(left >> 24, 0u);
  EXPECT_NEAR(channel(left, 16), 200, 6);
  EXPECT_NEAR(channel(left, 8), 40, 6);
  EXPECT_NEAR(channel(left, 0), 40, 6);
  EXPECT_NEAR(channel(right, 16), 10, 6);
  EXPECT_NEAR(channel(right, 0), 220, 6);
}

TEST(JpegDecoderTest, DecodesIntoARowPitchWiderThanThePicture) {
  const auto jpeg = twoColourJpeg(16, 16);
  const std::uint32_t guard = 0x12345678u;
  // The 16-pixel picture goes into rows 20 words apart, so columns 16 to 19 of each row are
  // padding that must keep the guard value.
  std::vector<std::uint32_t> pixels(20 * 16, guard);
  decodeJpegInto(jpeg, {16, 16}, pixels.data(), 20);
  for (int y = 0; y < 16; ++y) {
    for (int x = 16; x < 20; ++x) EXPECT_EQ(pixels[static_cast<std::size_t>(y * 20 + x)], guard);
  }
  EXPECT_NE(pixels[0], guard);
}

TEST(JpegDecoderTest, BadStreamsAreErrorsNotCrashes) {
  const auto jpeg = twoColourJpeg(16, 16);
  EXPECT_THROW(decodeJpeg({}), RuntimeError);
  std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'};
  EXPECT_THROW(decodeJpeg(text), RuntimeError);
  std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + 20);
  // The first 20 bytes hold the start of the headers but no image data.
  EXPECT_THROW(decodeJpeg(cut), RuntimeError);
  std::vector<std::uint32_t> pixels(32 * 32);
  // The stream is 16 x 16 but the caller asks for 32 x 32, and that mismatch must throw.
  EXPECT_THROW(decodeJpegInto(jpeg, {32, 32}, pixels.data(), 32), RuntimeError);
}

}  // namespace
}  // namespace forms
