#include "bench/micro/deck_decoding.h"

#include <thread>

#include "forms/jpeg_decoder.h"

namespace bench {

void decodeDeckInto(const std::vector<JpegBytes>& files, std::uint32_t* deck, int threads) {
  auto decodeShare = [&](int first) {
    for (std::size_t i = static_cast<std::size_t>(first); i < files.size(); i += threads) {
      forms::decodeJpegInto(files[i], {kFrameWidth, kFrameHeight}, deck + i * kFramePixels,
                            kFrameWidth);
    }
  };
  std::vector<std::jthread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(decodeShare, t);
  decodeShare(0);
}

}  // namespace bench
