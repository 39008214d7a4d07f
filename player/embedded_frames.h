#pragma once

#include <cstdint>
#include <span>

namespace player {

// Set by the build from its list of frame files.
inline constexpr int kEmbeddedFrameCount = PLAYER_FRAME_COUNT;

// frames/frame-NN.jpg as the program carries it.
std::span<const std::uint8_t> embeddedFrame(int index);

}  // namespace player
