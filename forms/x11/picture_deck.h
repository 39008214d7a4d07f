#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "forms/jpeg_decoder.h"
#include "forms/window_description.h"
#include "forms/x11/pixel_layout.h"

namespace forms::x11 {

// A holder's picture as decoded: rows in the visual's pixel layout inside the deck's block.
struct DecodedPicture {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int bytesPerLine = 0;
};

// Every holder's picture, decoded once into one block in the visual's own layout. Decoding
// starts on all cores as soon as the deck is made, in the order of the holders' names (Image1,
// Image2, ..., as a form loads them), so the window can be built meanwhile and the first
// picture is there first. A picture that does not decode raises a RuntimeError naming its
// holder when it is asked for.
class PictureDeck {
 public:
  using Allocate = std::function<std::shared_ptr<std::uint8_t[]>(std::size_t bytes)>;

  PictureDeck(const std::vector<HolderDescription>& holders, const PixelLayout& layout,
              const Allocate& allocate);
  ~PictureDeck();
  PictureDeck(const PictureDeck&) = delete;
  PictureDeck& operator=(const PictureDeck&) = delete;

  // Waits until the picture of the holder at `index` (in stored order) is complete.
  DecodedPicture picture(std::size_t index) const;
  const std::shared_ptr<std::uint8_t[]>& block() const { return block_; }

 private:
  enum State : int { kPending, kDone, kFailed };
  struct Slot {
    JpegSize size;
    std::size_t offset = 0;  // bytes into the block
    int bytesPerLine = 0;
    std::atomic<int> state{kPending};
    std::exception_ptr failure;  // written before the state says so
  };

  void decodeAll();
  void decode(std::size_t index, std::vector<std::uint32_t>& scratch);

  const std::vector<HolderDescription>& holders_;
  PixelLayout layout_;
  std::vector<Slot> slots_;
  std::vector<std::size_t> order_;  // slot indices in decoding order
  std::shared_ptr<std::uint8_t[]> block_;
  std::atomic<bool> started_{false};  // set once every worker thread exists
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> remaining_{0};
  std::vector<std::jthread> workers_;
};

}  // namespace forms::x11
