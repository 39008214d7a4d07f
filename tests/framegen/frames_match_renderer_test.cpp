// The committed frames are the renderer's output, byte for byte: re-render a couple.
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

// A render takes a few seconds in an AddressSanitizer debug build, so this runs there too.
TEST_P(FramesMatchRenderer, RenderedBytesEqualTheCommittedFile) {
  const RerenderCase c = GetParam();
  RenderSettings settings;
  settings.threads = c.threads;
  const std::vector<std::uint8_t> rendered = encodeJpeg(renderFrame(c.lift, c.frame, settings));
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
