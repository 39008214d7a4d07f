/*
 * Decodes every holder's JPEG into one shared block, slot after slot. The constructor reads each
 * size, lays out the slots and starts up to eight workers that take holders from a shared counter.
 * finish rejects formats that are not 32-bit, joins the workers and rethrows the first failure. It
 * then converts the pixels in place if needed and wraps each slot as an SdlPicture sharing the
 * block.
 */
#include "forms/sdl/picture_store.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <string>

#include "forms/runtime_error.h"
#include "forms/sdl/page_release.h"
#include "forms/sdl/pixel_block.h"
#include "forms/sdl/sdl_picture.h"

namespace forms::sdl {
namespace {

constexpr int kBytesPerPixel = 4;
// What the decoder writes: 0xXXRRGGBB words.
constexpr std::uint32_t kDecoderFormat = SDL_PIXELFORMAT_RGB888;

bool decoderWritesFormat(std::uint32_t format) {
  // Both formats keep red, green and blue in the same bits of a 32-bit word, so the decoder's
  // words are used unchanged.
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

RuntimeError holderFailure(const HolderDescription& holder, const std::exception& error) {
  return RuntimeError("the picture of " + holder.name + " does not decode: " + error.what());
}

// Once decoded, the streams are not read again, and the decoders' working memory is free.
void releaseDecodingMemory(const std::vector<HolderDescription>& holders) {
  std::vector<std::span<const std::uint8_t>> streams;
  for (const HolderDescription& holder : holders) streams.push_back(holder.jpeg);
  releaseReadOnlyFilePages(streams);
  // Hands freed heap memory back to the system.
  malloc_trim(0);
}

}  // namespace

// holders_ is a reference, so the caller's vector must outlive the store and its threads.
PictureStore::PictureStore(const std::vector<HolderDescription>& holders) : holders_(holders) {
  slots_.resize(holders.size());
  std::size_t total = 0;
  for (std::size_t i = 0; i < holders.size(); ++i) {
    try {
      slots_[i].size = readJpegSize(holders[i].jpeg);
    } catch (const std::exception& error) {
      throw holderFailure(holders[i], error);
    }
    // Slots lie back to back: holders of 100x50 and 20x10 get offsets 0 and 20000, and the block
    // is 20800 bytes.
    slots_[i].offset = total;
    total += static_cast<std::size_t>(slots_[i].size.width) *
             static_cast<std::size_t>(slots_[i].size.height) * kBytesPerPixel;
  }
  // With no holders there is no block and no worker, and finish makes no pictures.
  if (holders.empty()) return;
  // Left unwritten until the decoders fill it, so no page is touched twice.
  block_ = allocatePixelBlock(total);

  // hardware_concurrency may report 0, which the clamp lifts to 1; the cap is the holder count or
  // 8, so 16 cores and 3 holders give 3 threads.
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::min<std::size_t>(holders.size(), 8));
  for (std::size_t t = 0; t < threads; ++t) workers_.emplace_back([this] { decodeAll(); });
}

PictureStore::PictureStore(const std::vector<HolderDescription>& holders,
                           std::uint32_t sdlPixelFormat)
    : PictureStore(holders) {
  finish(sdlPixelFormat);
}

// Stops early when the window could not be built: nobody will wait for the pictures.
PictureStore::~PictureStore() {
  // Each worker's next fetch then ends its loop after the holder in hand; clearing the jthreads
  // joins them.
  next_ = holders_.size();
  workers_.clear();
}

void PictureStore::decodeAll() {
  // The fetch-and-increment hands each index to exactly one worker.
  for (std::size_t i = next_++; i < holders_.size(); i = next_++) {
    const Slot& slot = slots_[i];
    try {
      decodeJpegInto(holders_[i].jpeg, slot.size,
                     reinterpret_cast<std::uint32_t*>(block_.get() + slot.offset),
                     slot.size.width);
    } catch (const std::exception& error) {
      const std::lock_guard lock(failureLock_);
      // Only the first failure is kept; moving the counter to the end stops the other workers
      // after their current holder.
      if (!failure_) failure_ = std::make_exception_ptr(holderFailure(holders_[i], error));
      next_ = holders_.size();
    }
  }
}

void PictureStore::finish(std::uint32_t sdlPixelFormat) {
  // Checked before joining; if it throws, the destructor stops the workers.
  if (SDL_BYTESPERPIXEL(sdlPixelFormat) != kBytesPerPixel) {
    throw RuntimeError(std::string("the window's pixel format ") +
                       SDL_GetPixelFormatName(sdlPixelFormat) + " is not a 32-bit format");
  }
  workers_.clear();  // joins
  if (failure_) std::rethrow_exception(failure_);
  if (!decoderWritesFormat(sdlPixelFormat)) convertTo(sdlPixelFormat);
  // Dropping the streams' pages costs this guest ~10 ms: off the way to the first frame.
  releaser_ = std::jthread([this] { releaseDecodingMemory(holders_); });

  pictures_.reserve(slots_.size());
  for (const Slot& slot : slots_) {
    // Each picture holds a share of the block, so its pixels outlive the store; rows are packed
    // with no padding.
    pictures_.push_back(std::make_shared<SdlPicture>(block_, block_.get() + slot.offset,
                                                     slot.size.width, slot.size.height,
                                                     slot.size.width * kBytesPerPixel));
  }
}

// Any other window format: converted once here, never while drawing.
void PictureStore::convertTo(std::uint32_t sdlPixelFormat) {
  std::vector<std::uint8_t> decoded;
  for (const Slot& slot : slots_) {
    const int pitch = slot.size.width * kBytesPerPixel;
    std::uint8_t* pixels = block_.get() + slot.offset;
    // The converter reads from a copy because source and destination are the same bytes; the pitch
    // stays the same since both formats use 4 bytes a pixel.
    decoded.assign(pixels, pixels + static_cast<std::size_t>(pitch) * slot.size.height);
    if (SDL_ConvertPixels(slot.size.width, slot.size.height, kDecoderFormat, decoded.data(), pitch,
                          sdlPixelFormat, pixels, pitch) != 0) {
      throw RuntimeError(std::string("converting to the window's pixel format: ") +
                         SDL_GetError());
    }
  }
}

}  // namespace forms::sdl
