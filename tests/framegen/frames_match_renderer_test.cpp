// The committed frames are the renderer's output, byte for byte: re-render a couple, and check
// on the way that colour stays inside its area before encoding.
#include <gtest/gtest.h>

#include <string>

#include "committed_frames.h"
#include "deck.h"
#include "frame_renderer.h"
#include "jpeg_writer.h"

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
  ASSERT_EQ(rendered.size(), committed.size());
  EXPECT_TRUE(rendered == committed);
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
