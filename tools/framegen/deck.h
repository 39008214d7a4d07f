#pragma once

#include <string>

namespace framegen {

constexpr int kFramesPerLift = 24;
constexpr int kLiftCount = 3;
constexpr int kDeckSize = kFramesPerLift * kLiftCount;

// Deck order: index = 24 * lift + frame, so sorted file names play lift 0, 1, 2 in turn.
inline int deckIndex(int lift, int frame) {
  return kFramesPerLift * lift + frame;
}

inline std::string frameFileName(int index) {
  const char digits[3] = {static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10),
                          '\0'};
  return std::string("frame-") + digits + ".jpg";
}

}  // namespace framegen
