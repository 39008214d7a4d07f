#include "forms/x11/picture_deck.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "forms/runtime_error.h"
#include "forms/x11/page_release.h"

namespace forms::x11 {
namespace {

RuntimeError holderFailure(const HolderDescription& holder, const std::exception& error) {
  return RuntimeError("the picture of " + holder.name + " does not decode: " + error.what());
}

constexpr int kDecoderNiceness = 10;

// Names compared with their runs of digits as numbers: Image2 before Image10.
bool naturallyBefore(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) &&
        std::isdigit(static_cast<unsigned char>(b[j]))) {
      const std::size_t endA = a.find_first_not_of("0123456789", i);
      const std::size_t endB = b.find_first_not_of("0123456789", j);
      const unsigned long long numberA = std::stoull(a.substr(i, endA - i));
      const unsigned long long numberB = std::stoull(b.substr(j, endB - j));
      if (numberA != numberB) return numberA < numberB;
      i = std::min(endA, a.size());
      j = std::min(endB, b.size());
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

// Once every picture is decoded, the streams are not read again, the decoder's code does not
// run again and its working memory is free.
void releaseDecodingMemory(const std::vector<HolderDescription>& holders) {
  std::vector<std::span<const std::uint8_t>> streams;
  for (const HolderDescription& holder : holders) streams.push_back(holder.jpeg);
  releaseReadOnlyFilePages(streams);
  releaseLibraryPages(decoderCode());
  malloc_trim(0);
}

// Maps a picture's pages in one call before the decoder writes them: a fault per page costs far
// more on some machines, and shared memory gets no huge pages. Kernels before 5.14 do not know
// the advice; the pages then come one fault at a time, as without it.
void populate(std::uint8_t* pixels, std::size_t bytes) {
#ifndef MADV_POPULATE_WRITE
  constexpr int MADV_POPULATE_WRITE = 23;
#endif
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(pixels) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(pixels) + bytes + page - 1) / page * page;
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

}  // namespace

PictureDeck::PictureDeck(const std::vector<HolderDescription>& holders, const PixelLayout& layout,
                         const Allocate& allocate)
    : holders_(holders), layout_(layout), slots_(holders.size()) {
  std::size_t total = 0;
  for (std::size_t i = 0; i < holders.size(); ++i) {
    try {
      slots_[i].size = readJpegSize(holders[i].jpeg);
    } catch (const std::exception& error) {
      throw holderFailure(holders[i], error);
    }
    slots_[i].bytesPerLine = layout.bytesPerLine(slots_[i].size.width);
    slots_[i].offset = total;
    total += static_cast<std::size_t>(slots_[i].bytesPerLine) *
             static_cast<std::size_t>(slots_[i].size.height);
  }
  if (holders.empty()) return;
  // Left unwritten until the decoders fill it, so no page is touched twice.
  block_ = allocate(total);

  order_.resize(holders.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    return naturallyBefore(holders[a].name, holders[b].name);
  });
  remaining_ = holders.size();
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::min<std::size_t>(holders.size(), 8));
  // All threads made before any decodes: a thread's stack is a new mapping, which would wait
  // for the others' page population.
  for (std::size_t t = 0; t < threads; ++t) {
    workers_.emplace_back([this] {
      // Below the thread that builds the window and the X server that shows it: on a machine
      // with no spare core they would otherwise wait for the pictures nobody needs yet.
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kDecoderNiceness);
      started_.wait(false);
      decodeAll();
    });
  }
  started_ = true;
  started_.notify_all();
}

// Stops early when the window could not be built: nobody will ask for the pictures.
PictureDeck::~PictureDeck() {
  next_ = order_.size();
  started_ = true;
  started_.notify_all();
  workers_.clear();
}

void PictureDeck::decodeAll() {
  std::vector<std::uint32_t> scratch;
  for (std::size_t i = next_++; i < order_.size(); i = next_++) {
    decode(order_[i], scratch);
    if (--remaining_ == 0) releaseDecodingMemory(holders_);
  }
}

void PictureDeck::decode(std::size_t index, std::vector<std::uint32_t>& scratch) {
  Slot& slot = slots_[index];
  std::uint8_t* const target = block_.get() + slot.offset;
  populate(target, static_cast<std::size_t>(slot.bytesPerLine) *
                       static_cast<std::size_t>(slot.size.height));
  try {
    if (const std::optional<PixelBytes> bytes = layout_.decoderBytes()) {
      decodeJpegInto(holders_[index].jpeg, slot.size, target, slot.bytesPerLine, *bytes);
    } else {
      const auto width = static_cast<std::size_t>(slot.size.width);
      scratch.resize(width * static_cast<std::size_t>(slot.size.height));
      decodeJpegInto(holders_[index].jpeg, slot.size, scratch.data(), slot.size.width);
      for (int y = 0; y < slot.size.height; ++y) {
        layout_.convert(std::span(scratch).subspan(static_cast<std::size_t>(y) * width, width),
                        target + static_cast<std::ptrdiff_t>(y) * slot.bytesPerLine);
      }
    }
    slot.state.store(kDone, std::memory_order_release);
  } catch (const std::exception& error) {
    slot.failure = std::make_exception_ptr(holderFailure(holders_[index], error));
    slot.state.store(kFailed, std::memory_order_release);
  }
  slot.state.notify_all();
}

DecodedPicture PictureDeck::picture(std::size_t index) const {
  const Slot& slot = slots_.at(index);
  slot.state.wait(kPending, std::memory_order_acquire);
  if (slot.state.load(std::memory_order_acquire) == kFailed) std::rethrow_exception(slot.failure);
  return {block_.get() + slot.offset, slot.size.width, slot.size.height, slot.bytesPerLine};
}

}  // namespace forms::x11
