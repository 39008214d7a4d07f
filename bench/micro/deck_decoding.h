#pragma once

#include <cstdint>
#include <vector>

#include "tools/framegen/committed_deck.h"

namespace bench {

inline constexpr int kFrameWidth = 512;
inline constexpr int kFrameHeight = 384;
inline constexpr std::size_t kFramePixels = std::size_t{kFrameWidth} * kFrameHeight;
inline constexpr std::size_t kFrameBytes = kFramePixels * sizeof(std::uint32_t);

// Decodes every frame into its place in `deck` (kFramePixels each), frames dealt round-robin
// to `threads` threads. With `populateEachFrame`, each thread first faults in its frame's pages
// in one call (MADV_POPULATE_WRITE); false where the kernel refused that.
bool decodeDeckInto(const std::vector<framegen::FrameBytes>& files, std::uint32_t* deck,
                    int threads, bool populateEachFrame = false);

}  // namespace bench
