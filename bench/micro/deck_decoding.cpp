#include "bench/micro/deck_decoding.h"

#include <atomic>
#include <thread>

#include "bench/micro/deck_memory.h"
#include "forms/jpeg_decoder.h"

namespace bench {

bool decodeDeckInto(const std::vector<framegen::FrameBytes>& files, std::uint32_t* deck,
                    int threads, bool populateEachFrame) {
  std::atomic<bool> populated = true;
  auto decodeShare = [&](int first) {
    for (std::size_t i = static_cast<std::size_t>(first); i < files.size(); i += threads) {
      std::uint32_t* frame = deck + i * kFramePixels;
      if (populateEachFrame && !populateForWriting(frame, kFrameBytes)) populated = false;
      forms::decodeJpegInto(files[i], {kFrameWidth, kFrameHeight}, frame, kFrameWidth);
    }
  };
  {
    std::vector<std::jthread> workers;
    for (int t = 1; t < threads; ++t) workers.emplace_back(decodeShare, t);
    decodeShare(0);
  }
  return populated;
}

}  // namespace bench
