#include "forms/x11/pixel_block.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "forms/runtime_error.h"

namespace forms::x11 {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::uintptr_t roundUp(std::uintptr_t value, std::size_t step) {
  return (value + step - 1) / step * step;
}

}  // namespace

std::shared_ptr<std::uint8_t[]> allocatePixelBlock(std::size_t bytes) {
  const std::size_t length = roundUp(bytes == 0 ? 1 : bytes, kHugePage);
  // Map a huge page more than needed, then give back what lies outside the aligned part.
  const std::size_t mapped = length + kHugePage;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) {
    throw RuntimeError("reserving " + std::to_string(bytes) +
                       " bytes for the pictures: " + std::strerror(errno));
  }
  const auto begin = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = roundUp(begin, kHugePage);
  if (aligned > begin) munmap(raw, aligned - begin);
  const std::uintptr_t tail = aligned + length;
  if (begin + mapped > tail) munmap(reinterpret_cast<void*>(tail), begin + mapped - tail);
  // Only a hint: without transparent huge pages the block is ordinary memory.
  madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return {reinterpret_cast<std::uint8_t*>(aligned),
          [length](std::uint8_t* block) { munmap(block, length); }};
}

}  // namespace forms::x11
