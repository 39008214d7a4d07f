// The committed frames are the renderer's output: re-render a couple, and check on the way that
// colour stays inside its area before encoding. On the machine that made them the bytes match
// exactly; elsewhere the C library's sin, cos and pow may differ in the last bit, so the pictures
// are compared decoded, with room for that and none for a changed scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "forms/jpeg_decoder.h"
#include "tests/framegen/committed_frames.h"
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
TEST_P(FramesMatchRenderer, RenderedBytesEqualTheCommittedFile) {
  const RerenderCase c = GetParam();
  RenderSettings settings;
  settings.threads = c.threads;
  const RgbImage image = renderFrame(c.lift, c.frame, settings);
  EXPECT_EQ(colouredPixelsOutsideTheirArea(image), 0);
  const std::vector<std::uint8_t> rendered = encodeJpeg(image);
  const auto committed = framegen_test::readFile(framegen_test::framesDir() /
                                                 frameFileName(deckIndex(c.lift, c.frame)));
  if (rendered == committed) return;

  const forms::DecodedImage now = forms::decodeJpeg(rendered);
  const forms::DecodedImage then = forms::decodeJpeg(committed);
  ASSERT_EQ(now.pixels.size(), then.pixels.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < now.pixels.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      const int a = static_cast<int>((now.pixels[i] >> shift) & 0xFF);
      const int b = static_cast<int>((then.pixels[i] >> shift) & 0xFF);
      if (std::abs(a - b) > 2) {
        ++differing;
        break;
      }
    }
  }
  // A moved part changes thousands of pixels; last-bit differences in a few samples, a handful.
  EXPECT_LT(differing, now.pixels.size() / 1000) << differing << " pixels differ";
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
