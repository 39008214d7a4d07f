#include "forms/sdl/picture_store.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "forms/jpeg_decoder.h"
#include "forms/runtime_error.h"
#include "forms/sdl/page_release.h"
#include "forms/sdl/sdl_picture.h"

namespace forms::sdl {
namespace {

constexpr int kBytesPerPixel = 4;
// What the decoder writes: 0xXXRRGGBB words.
constexpr std::uint32_t kDecoderFormat = SDL_PIXELFORMAT_RGB888;

bool decoderWritesFormat(std::uint32_t format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

struct Slot {
  JpegSize size;
  std::size_t offset = 0;  // bytes into the block
};

void decodeInto(std::span<const std::uint8_t> jpeg, const Slot& slot, std::uint8_t* block,
                std::uint32_t format) {
  std::uint8_t* target = block + slot.offset;
  const int pitchBytes = slot.size.width * kBytesPerPixel;
  if (decoderWritesFormat(format)) {
    decodeJpegInto(jpeg, slot.size, reinterpret_cast<std::uint32_t*>(target), slot.size.width);
    return;
  }
  // Any other window format: convert once here, never while drawing.
  DecodedImage image = decodeJpeg(jpeg);
  if (SDL_ConvertPixels(image.width, image.height, kDecoderFormat, image.pixels.data(), pitchBytes,
                        format, target, pitchBytes) != 0) {
    throw RuntimeError(std::string("converting to the window's pixel format: ") + SDL_GetError());
  }
}

// Runs `work(i)` for every i below `count` on a few threads; the first failure wins.
template <typename Work>
void inParallel(std::size_t count, const Work& work) {
  if (count == 0) return;
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::min<std::size_t>(count, 8));
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
        next = count;
      }
    }
  };
  std::vector<std::jthread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  pool.clear();
  if (failure) std::rethrow_exception(failure);
}

// Once decoded, the streams are not read again, and the decoders' working memory is free.
void releaseDecodingMemory(const std::vector<HolderDescription>& holders) {
  std::vector<std::span<const std::uint8_t>> streams;
  for (const HolderDescription& holder : holders) streams.push_back(holder.jpeg);
  releaseReadOnlyFilePages(streams);
  malloc_trim(0);
}

}  // namespace

PictureStore::PictureStore(const std::vector<HolderDescription>& holders,
                           std::uint32_t sdlPixelFormat) {
  if (SDL_BYTESPERPIXEL(sdlPixelFormat) != kBytesPerPixel) {
    throw RuntimeError(std::string("the window's pixel format ") +
                       SDL_GetPixelFormatName(sdlPixelFormat) + " is not a 32-bit format");
  }
  auto holderFailure = [&](std::size_t i, const std::exception& error) {
    return RuntimeError("the picture of " + holders[i].name + " does not decode: " + error.what());
  };

  std::vector<Slot> slots(holders.size());
  std::size_t total = 0;
  for (std::size_t i = 0; i < holders.size(); ++i) {
    try {
      slots[i].size = readJpegSize(holders[i].jpeg);
    } catch (const std::exception& error) {
      throw holderFailure(i, error);
    }
    slots[i].offset = total;
    total += static_cast<std::size_t>(slots[i].size.width) *
             static_cast<std::size_t>(slots[i].size.height) * kBytesPerPixel;
  }

  // Left unwritten until the decoders fill it, so no page is touched twice.
  std::shared_ptr<std::uint8_t[]> block = std::make_shared_for_overwrite<std::uint8_t[]>(total);
  inParallel(holders.size(), [&](std::size_t i) {
    try {
      decodeInto(holders[i].jpeg, slots[i], block.get(), sdlPixelFormat);
    } catch (const std::exception& error) {
      throw holderFailure(i, error);
    }
  });

  releaseDecodingMemory(holders);

  pictures_.reserve(holders.size());
  for (const Slot& slot : slots) {
    pictures_.push_back(std::make_shared<SdlPicture>(block, block.get() + slot.offset,
                                                     slot.size.width, slot.size.height,
                                                     slot.size.width * kBytesPerPixel));
  }
}

}  // namespace forms::sdl
