/*
 * Checks how a pixel layout, given by depth, bits per pixel, channel masks and byte order, turns
 * 0xRRGGBB values into bytes in memory. Further tests check which layouts the JPEG decoder can
 * write directly and how rows are padded.
 */
#include "forms/x11/pixel_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using forms::PixelBytes;
using forms::x11::PixelLayout;

// Builds a layout that stores the least significant byte first unless msbFirst is set.
PixelLayout layout(int depth, int bits, std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                   bool msbFirst = false) {
  return {depth, bits, red, green, blue, msbFirst};
}

struct ConvertCase {
  const char* name;
  PixelLayout layout;
  std::uint32_t xrgb;
  std::vector<std::uint8_t> bytes;  // the pixel as it lies in memory
};

void PrintTo(const ConvertCase& c, std::ostream* out) {
  *out << c.name;
}

class PixelLayoutConvertTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(PixelLayoutConvertTest, GivesThePixelsBytes) {
  const ConvertCase& c = GetParam();
  // Prefilled with 0xEE so that any byte convert fails to write shows up as a mismatch.
  std::vector<std::uint8_t> out(c.bytes.size(), 0xEE);
  c.layout.convert(std::span(&c.xrgb, 1), out.data());
  EXPECT_EQ(out, c.bytes);
}

// Depth16Rounds: red 0x07 gives 7 × 31 / 255 ≈ 0.85, which rounds to level 1, so the word is
// 0x0800, stored low byte first as 00 08. Depth30: green 0x80 gives 128 × 1023 / 255 ≈ 513.5,
// which rounds to 514 = 0x202; with red at 0x3FF << 20 the word is 0x3FF80800, stored as 00 08 F8
// 3F.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PixelLayoutConvertTest,
    testing::Values(
        // 8 bits a channel: the bytes as they are.
        ConvertCase{"Depth24Lsb",
                    layout(24, 32, 0xFF0000, 0xFF00, 0xFF),
                    0x123456,
                    {0x56, 0x34, 0x12, 0x00}},
        ConvertCase{"Depth24Msb",
                    layout(24, 32, 0xFF0000, 0xFF00, 0xFF, true),
                    0x123456,
                    {0x00, 0x12, 0x34, 0x56}},
        // A 32-bit visual's spare byte is alpha: opaque.
        ConvertCase{
            "Depth32", layout(32, 32, 0xFF0000, 0xFF00, 0xFF), 0x123456, {0x56, 0x34, 0x12, 0xFF}},
        // 5-6-5: each channel to its nearest level, not cut off (red 7 is nearer level 1 than 0).
        ConvertCase{"Depth16White", layout(16, 16, 0xF800, 0x07E0, 0x001F), 0xFFFFFF, {0xFF, 0xFF}},
        ConvertCase{
            "Depth16Rounds", layout(16, 16, 0xF800, 0x07E0, 0x001F), 0x070000, {0x00, 0x08}},
        ConvertCase{
            "Depth16Msb", layout(16, 16, 0xF800, 0x07E0, 0x001F, true), 0x0000FF, {0x00, 0x1F}},
        // 10 bits a channel: 0xFF is the top level, 0x80 scales to 514 of 1023.
        ConvertCase{"Depth30",
                    layout(30, 32, 0x3FF00000, 0xFFC00, 0x3FF),
                    0xFF8000,
                    {0x00, 0x08, 0xF8, 0x3F}},
        ConvertCase{"Depth24Bgr",
                    layout(24, 32, 0xFF, 0xFF00, 0xFF0000),
                    0x123456,
                    {0x12, 0x34, 0x56, 0x00}}),
    [](const testing::TestParamInfo<ConvertCase>& param) { return param.param.name; });

TEST(PixelLayoutTest, DecoderWritesByteLayoutsItself) {
  struct Case {
    PixelLayout layout;
    std::optional<PixelBytes> bytes;
  };
  // Only layouts whose channels are whole bytes map to a decoder byte order, and the mask order
  // together with msbFirst picks which one. The 5-6-5 and 10-bit layouts give nullopt, so the
  // caller has to convert those itself.
  const Case cases[] = {
      {layout(24, 32, 0xFF0000, 0xFF00, 0xFF), PixelBytes::kBgrx},
      {layout(32, 32, 0xFF0000, 0xFF00, 0xFF), PixelBytes::kBgrx},
      {layout(24, 32, 0xFF, 0xFF00, 0xFF0000), PixelBytes::kRgbx},
      {layout(24, 32, 0xFF0000, 0xFF00, 0xFF, true), PixelBytes::kXrgb},
      {layout(24, 32, 0xFF, 0xFF00, 0xFF0000, true), PixelBytes::kXbgr},
      {layout(16, 16, 0xF800, 0x07E0, 0x001F), std::nullopt},
      {layout(30, 32, 0x3FF00000, 0xFFC00, 0x3FF), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.layout.decoderBytes(), c.bytes)
        << std::hex << c.layout.redMask << " msb " << c.layout.msbFirst;
  }
}

TEST(PixelLayoutTest, RowsArePaddedToFourBytes) {
  EXPECT_EQ(layout(24, 32, 0xFF0000, 0xFF00, 0xFF).bytesPerLine(512), 2048);
  EXPECT_EQ(layout(16, 16, 0xF800, 0x07E0, 0x001F).bytesPerLine(512), 1024);
  // Three 16-bit pixels take 6 bytes, which is rounded up to the next multiple of four, 8.
  EXPECT_EQ(layout(16, 16, 0xF800, 0x07E0, 0x001F).bytesPerLine(3), 8);
}

}  // namespace
