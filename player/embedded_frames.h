#pragma once

#include <cstdint>
#include <span>

namespace player {

inline constexpr int kEmbeddedFrameCount = 72;

// frames/frame-NN.jpg as the program carries it.
std::span<const std::uint8_t> embeddedFrame(int index);

}  // namespace player
