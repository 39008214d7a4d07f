#include "bench/micro/deck_memory.h"

#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

[[noreturn]] void fail(const char* step) {
  throw std::runtime_error(std::string("deck memory: ") + step + ": " + std::strerror(errno));
}

void* mapOrFail(std::size_t bytes, int flags, int fd) {
  void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, fd, 0);
  if (mapped == MAP_FAILED) fail("mmap");
  return mapped;
}

}  // namespace

DeckMemory::DeckMemory(std::size_t bytes, DeckBacking backing) : backing_(backing) {
  switch (backing) {
    case DeckBacking::anonymous:
    case DeckBacking::anonymousHuge: {
      // Over-mapped by one huge page so the deck can start on a huge-page boundary.
      mapped_ = bytes + kHugePage;
      base_ = mapOrFail(mapped_, MAP_PRIVATE | MAP_ANONYMOUS, -1);
      auto address = reinterpret_cast<std::uintptr_t>(base_);
      address = (address + kHugePage - 1) & ~(kHugePage - 1);
      pixels_ = reinterpret_cast<std::uint32_t*>(address);
      if (backing == DeckBacking::anonymousHuge) madvise(pixels_, bytes, MADV_HUGEPAGE);
      break;
    }
    case DeckBacking::sysvShared: {
      shmId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
      if (shmId_ < 0) fail("shmget");
      base_ = shmat(shmId_, nullptr, 0);
      // Removed at once: the segment lives on while attached, and never outlives a crash.
      shmctl(shmId_, IPC_RMID, nullptr);
      if (base_ == reinterpret_cast<void*>(-1)) fail("shmat");
      pixels_ = static_cast<std::uint32_t*>(base_);
      break;
    }
    case DeckBacking::memfdShared: {
      const int fd = memfd_create("deck", MFD_CLOEXEC);
      if (fd < 0) fail("memfd_create");
      if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) fail("ftruncate");
      mapped_ = bytes;
      base_ = mapOrFail(bytes, MAP_SHARED, fd);
      close(fd);
      pixels_ = static_cast<std::uint32_t*>(base_);
      break;
    }
  }
}

DeckMemory::~DeckMemory() {
  if (backing_ == DeckBacking::sysvShared) {
    shmdt(base_);
  } else {
    munmap(base_, mapped_);
  }
}

bool populateForWriting(void* begin, std::size_t bytes) {
  return madvise(begin, bytes, MADV_POPULATE_WRITE) == 0;
}

}  // namespace bench
