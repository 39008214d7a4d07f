#pragma once

#include <cstdint>
#include <optional>

namespace forms::x11 {

// Tells a double click from two single clicks by when and where the presses happened, as the
// display server stamped them: pumps may come long after the clicks, so the time of handling
// says nothing.
class DoubleClickJudge {
 public:
  static constexpr std::uint32_t kIntervalMs = 500;
  static constexpr int kSlopPixels = 4;

  // A left-button press at server time `timeMs` (wrapping milliseconds) and window position.
  // True when it is the second press of a double click; the press after that starts afresh.
  bool press(std::uint32_t timeMs, int x, int y);

 private:
  struct Press {
    std::uint32_t timeMs;
    int x;
    int y;
  };
  std::optional<Press> first_;
};

}  // namespace forms::x11
