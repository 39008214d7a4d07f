/*
 * Returns an embedded frame's bytes as a span over the begin and end pointers the build links in,
 * throwing std::out_of_range for an index outside 0..kEmbeddedFrameCount-1.
 */
#include "player/embedded_frames.h"

#include <stdexcept>

namespace {

struct FrameBounds {
  const std::uint8_t* begin;
  const std::uint8_t* end;
};

}  // namespace

extern "C" const FrameBounds embedded_frame_bounds[player::kEmbeddedFrameCount];

namespace player {

std::span<const std::uint8_t> embeddedFrame(int index) {
  if (index < 0 || index >= kEmbeddedFrameCount) throw std::out_of_range("no embedded frame");
  const FrameBounds& bounds = embedded_frame_bounds[index];
  return {bounds.begin, bounds.end};
}

}  // namespace player
