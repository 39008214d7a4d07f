// The committed frames are the renderer's output: re-render a couple, and check on the way that
// colour stays inside its area before encoding. On the machine that made them the bytes match
// exactly; elsewhere the C library's sin, cos and pow may differ in the last bit, so the pictures
// are compared decoded, with room for that and none for a changed scene, and the output says
// which comparison passed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "forms/jpeg_decoder.h"
#include "tools/framegen/committed_deck.h"
#include "tools/framegen/deck.h"
#include "tools/framegen/frame_renderer.h"
#include "tools/framegen/jpeg_writer.h"

namespace framegen {
namespace {

struct RerenderCase {
  int lift;
  int frame;
  int threads;  // the committed set was rendered on 8 threads; other counts must agree
};

class FramesMatchRenderer : public testing::TestWithParam<RerenderCase> {};

constexpr int kChannelTolerance = 2;  // per 8-bit channel, decoded

// Colour may only appear where its chroma blocks cannot reach the black zones.
bool mayBeColoured(int x, int y) {
  const bool rows = y >= 16 && y <= 351;
  return rows && ((x >= 48 && x <= 239) || (x >= 288 && x <= 463));
}

int colouredPixelsOutsideTheirArea(const RgbImage& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = &image.rgb[3 * (static_cast<std::size_t>(y) * image.width + x)];
      count += !mayBeColoured(x, y) && (p[0] != p[1] || p[1] != p[2]);
    }
  }
  return count;
}

// A render takes a few seconds in an AddressSanitizer debug build, so this runs there too.
TEST_P(FramesMatchRenderer, RenderedFrameMatchesTheCommittedFile) {
  const RerenderCase c = GetParam();
  RenderSettings settings;
  settings.threads = c.threads;
  const RgbImage image = renderFrame(c.lift, c.frame, settings);
  EXPECT_EQ(colouredPixelsOutsideTheirArea(image), 0);
  const std::vector<std::uint8_t> rendered = encodeJpeg(image);
  const std::string name = frameFileName(deckIndex(c.lift, c.frame));
  const auto committed = readFrameFile(committedFramesDir(), deckIndex(c.lift, c.frame));
  if (rendered == committed) {
    RecordProperty("matched", "bytes");
    return;
  }

  const forms::DecodedImage now = forms::decodeJpeg(rendered);
  const forms::DecodedImage then = forms::decodeJpeg(committed);
  ASSERT_EQ(now.pixels.size(), then.pixels.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < now.pixels.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      const int a = static_cast<int>((now.pixels[i] >> shift) & 0xFF);
      const int b = static_cast<int>((then.pixels[i] >> shift) & 0xFF);
      if (std::abs(a - b) > kChannelTolerance) {
        ++differing;
        break;
      }
    }
  }
  // A moved part changes thousands of pixels; last-bit differences in a few samples, a handful.
  const std::size_t allowed = now.pixels.size() / 1000;
  ASSERT_LT(differing, allowed) << differing << " pixels differ";
  // A pass on the tolerance alone means this toolchain writes other bytes: say so in the output.
  RecordProperty("matched", "decoded pixels within tolerance");
  std::cout << "[   NOTE   ] " << name << ": the bytes differ from the committed file; decoded, "
            << differing << " pixels are off by more than " << kChannelTolerance
            << " (allowed: fewer than " << allowed << ")\n";
}

// A wide-open frame with the valves down, and a closed one on another lift setting.
INSTANTIATE_TEST_SUITE_P(TwoFrames, FramesMatchRenderer,
                         testing::Values(RerenderCase{0, 3, 2}, RerenderCase{2, 16, 0}),
                         [](const testing::TestParamInfo<RerenderCase>& param) {
                           return "Lift" + std::to_string(param.param.lift) + "Frame" +
                                  std::to_string(param.param.frame);
                         });

}  // namespace
}  // namespace framegen
