#pragma once

#include <cstdint>
#include <vector>

#include "bench/micro/frame_files.h"

namespace bench {

inline constexpr int kFrameWidth = 512;
inline constexpr int kFrameHeight = 384;
inline constexpr std::size_t kFramePixels = std::size_t{kFrameWidth} * kFrameHeight;

// Decodes every frame into its place in `deck` (kFramePixels each), frames dealt round-robin
// to `threads` threads.
void decodeDeckInto(const std::vector<JpegBytes>& files, std::uint32_t* deck, int threads);

}  // namespace bench
