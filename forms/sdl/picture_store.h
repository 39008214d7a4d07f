#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "forms/jpeg_decoder.h"
#include "forms/picture.h"
#include "forms/window_description.h"

namespace forms::sdl {

// The holders' pictures, decoded once, in parallel, into a single block in the window's pixel
// format (4 bytes a pixel). Decoding starts when the store is made, so it can run while the
// window is being built; `finish` waits for it once the window's format is known. A holder
// whose stream does not decode raises a RuntimeError that names the holder.
class PictureStore {
 public:
  explicit PictureStore(const std::vector<HolderDescription>& holders);
  PictureStore(const std::vector<HolderDescription>& holders, std::uint32_t sdlPixelFormat);
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  void finish(std::uint32_t sdlPixelFormat);

  const PictureRef& picture(std::size_t index) const { return pictures_.at(index); }

 private:
  struct Slot {
    JpegSize size;
    std::size_t offset = 0;  // bytes into the block
  };

  void decodeAll();
  void convertTo(std::uint32_t sdlPixelFormat);

  const std::vector<HolderDescription>& holders_;
  std::vector<Slot> slots_;
  std::shared_ptr<std::uint8_t[]> block_;
  std::atomic<std::size_t> next_{0};
  std::mutex failureLock_;
  std::exception_ptr failure_;
  std::vector<std::jthread> workers_;
  std::vector<PictureRef> pictures_;
  std::jthread releaser_;
};

}  // namespace forms::sdl
