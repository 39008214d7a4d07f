#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace forms::x11 {

// Memory for every holder's pixels, aligned to and offered as 2 MiB pages where the system
// allows: the decoders' first touches then cost a few dozen page faults instead of ~14,000.
std::shared_ptr<std::uint8_t[]> allocatePixelBlock(std::size_t bytes);

}  // namespace forms::x11
