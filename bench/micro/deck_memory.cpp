#include "bench/micro/deck_memory.h"

#include <sys/mman.h>

#include <new>

namespace bench {
namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

// Over-mapped by one huge page so the deck can start on a huge-page boundary.
DeckMemory::DeckMemory(std::size_t bytes, bool hugePages) : bytes_(bytes + kHugePage) {
  void* mapped = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto address = reinterpret_cast<std::uintptr_t>(mapped);
  address = (address + kHugePage - 1) & ~(kHugePage - 1);
  if (hugePages) madvise(reinterpret_cast<void*>(address), bytes, MADV_HUGEPAGE);
  base_ = mapped;
  pixels_ = reinterpret_cast<std::uint32_t*>(address);
}

DeckMemory::~DeckMemory() {
  munmap(base_, bytes_);
}

}  // namespace bench
