#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// Where a deck's pixels live.
enum class DeckBacking {
  anonymous,      // private anonymous memory, 4 KiB pages
  anonymousHuge,  // the same, offered transparent huge pages
  sysvShared,     // a System V shared memory segment (shmget + shmat), as MIT-SHM takes
  memfdShared,    // a memfd mapped shared, which MIT-SHM can take as a file descriptor
};

// Fresh memory for a decoded deck, mapped but not yet touched, and given back at the end, so
// that every use pays the page faults a program's start-up pays.
class DeckMemory {
 public:
  DeckMemory(std::size_t bytes, DeckBacking backing);
  ~DeckMemory();
  DeckMemory(const DeckMemory&) = delete;
  DeckMemory& operator=(const DeckMemory&) = delete;

  std::uint32_t* pixels() const { return pixels_; }
  int shmId() const { return shmId_; }

 private:
  DeckBacking backing_;
  void* base_ = nullptr;
  std::size_t mapped_ = 0;
  int shmId_ = -1;
  std::uint32_t* pixels_ = nullptr;
};

// Faults in [begin, begin + bytes) for writing in one call (MADV_POPULATE_WRITE, Linux 5.14 and
// later); false with errno set where the kernel refuses.
bool populateForWriting(void* begin, std::size_t bytes);

}  // namespace bench
