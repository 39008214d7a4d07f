#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace forms::x11 {

// Gives back the resident pages of byte ranges that lie in read-only segments of the program or
// a library (such as data carried in the executable), which the kernel can read in again from
// the file should anyone look. Ranges anywhere else are left alone: dropping them could lose
// their content.
void releaseReadOnlyFilePages(const std::vector<std::span<const std::uint8_t>>& ranges);

// Gives back the resident pages of the read-only segments (code and constants) of the shared
// library that holds `addressInLibrary`, a library whose work is done; they are read in again
// from its file if it ever runs again. Nothing is given back of a library that relocates its
// code.
void releaseLibraryPages(const void* addressInLibrary);

}  // namespace forms::x11
