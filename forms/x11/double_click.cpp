#include "forms/x11/double_click.h"

#include <cstdlib>

namespace forms::x11 {

bool DoubleClickJudge::press(std::uint32_t timeMs, int x, int y) {
  if (first_) {
    // Unsigned difference: right across the wrap of the server's 32-bit clock.
    const std::uint32_t elapsed = timeMs - first_->timeMs;
    const bool nearby =
        std::abs(x - first_->x) <= kSlopPixels && std::abs(y - first_->y) <= kSlopPixels;
    if (elapsed <= kIntervalMs && nearby) {
      first_.reset();
      return true;
    }
  }
  first_ = Press{timeMs, x, y};
  return false;
}

}  // namespace forms::x11
