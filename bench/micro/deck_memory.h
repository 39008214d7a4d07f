#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// Fresh anonymous memory for a decoded deck, mapped but not yet touched, and unmapped again at
// the end, so that every use pays the page faults a program's start-up pays.
class DeckMemory {
 public:
  DeckMemory(std::size_t bytes, bool hugePages);
  ~DeckMemory();
  DeckMemory(const DeckMemory&) = delete;
  DeckMemory& operator=(const DeckMemory&) = delete;

  std::uint32_t* pixels() const { return pixels_; }

 private:
  std::size_t bytes_;
  void* base_;
  std::uint32_t* pixels_;
};

}  // namespace bench
