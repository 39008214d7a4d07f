#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A screenshot as 8-bit RGB triples, rows top-down.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  // The fewest bits a channel had on the screen, before widening to 8.
  int channelBits = 8;

  bool operator==(const Screenshot&) const = default;
};

// The deck decoded from the frame files, and which of its entries a screenshot of the window
// shows: the window has a picture's columns 0-507 and rows 0-381 at (2, 2).
class DeckMatcher {
 public:
  // The committed deck, decoded.
  DeckMatcher();

  struct Match {
    int entry;
    double distance;  // mean absolute difference per channel, 0..255
  };
  Match nearest(const Screenshot& window) const;
  // The entry on screen, if the nearest one is close enough to be it: decoders may differ a
  // little, and a screen of fewer bits a channel rounds each by up to half its step.
  std::optional<int> entryOn(const Screenshot& window) const;

  static double toleranceFor(int channelBits);

 private:
  std::vector<std::vector<std::uint8_t>> samples_;  // per entry, sampled visible pixels
};

}  // namespace e2e
