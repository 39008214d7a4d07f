/*
 * Decodes every frame of the committed deck once and samples a fixed grid of its visible pixels,
 * then compares a window screenshot against each of those samples to find the closest entry. The
 * same sampler runs on both sides, so a deck image and a screenshot give vectors of equal length
 * in the same order. The screenshot is read shifted by the window's two-pixel edge. entryOn
 * accepts the nearest match only when its mean difference is within a tolerance, and that
 * tolerance grows as the screen's channels get coarser.
 */
#include "tests/e2e/support/screen_match.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "forms/jpeg_decoder.h"
#include "tools/framegen/committed_deck.h"

namespace e2e {
namespace {

constexpr int kVisibleWidth = 508;
constexpr int kVisibleHeight = 382;
constexpr int kOffset = 2;
constexpr int kStep = 3;  // every third pixel each way is plenty to tell frames apart

// With a step of 3, columns 0..507 give 170 samples and rows 0..381 give 128, so every vector
// holds 170*128*3 = 65280 bytes.
template <typename Pixel>
std::vector<std::uint8_t> sampleVisible(const Pixel& pixelAt) {
  std::vector<std::uint8_t> samples;
  for (int y = 0; y < kVisibleHeight; y += kStep) {
    for (int x = 0; x < kVisibleWidth; x += kStep) {
      const std::uint32_t rgb = pixelAt(x, y);
      // The pixel value carries red in bits 16-23, green in 8-15 and blue in 0-7.
      samples.push_back(static_cast<std::uint8_t>(rgb >> 16));
      samples.push_back(static_cast<std::uint8_t>(rgb >> 8));
      samples.push_back(static_cast<std::uint8_t>(rgb));
    }
  }
  return samples;
}

}  // namespace

DeckMatcher::DeckMatcher() {
  for (const framegen::FrameBytes& jpeg : framegen::readDeck()) {
    const forms::DecodedImage image = forms::decodeJpeg(jpeg);
    // Deck pixels are read row-major at the image's own width, so each deck image must be at least
    // 508 by 382.
    samples_.push_back(sampleVisible(
        [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y * image.width + x)]; }));
  }
}

DeckMatcher::Match DeckMatcher::nearest(const Screenshot& window) const {
  // The size check keeps the sampler from reading past rgb: the window must be at least 510 by
  // 384.
  if (window.width < kOffset + kVisibleWidth || window.height < kOffset + kVisibleHeight) {
    throw std::runtime_error("the screenshot is smaller than the window");
  }
  const std::vector<std::uint8_t> shown = sampleVisible([&](int x, int y) {
    // Picture pixel (x, y) sits at (x+2, y+2) in the screenshot, three bytes per pixel.
    const std::size_t at =
        static_cast<std::size_t>(((y + kOffset) * window.width + x + kOffset) * 3);
    return static_cast<std::uint32_t>(window.rgb[at] << 16 | window.rgb[at + 1] << 8 |
                                      window.rgb[at + 2]);
  });
  // The infinite starting distance lets the first entry replace it; with an empty deck the result
  // is entry -1 at infinity.
  Match best{-1, std::numeric_limits<double>::infinity()};
  for (int entry = 0; entry < static_cast<int>(samples_.size()); ++entry) {
    const std::vector<std::uint8_t>& frame = samples_[static_cast<std::size_t>(entry)];
    long total = 0;
    // The bytes are promoted to int, so the difference can go negative before abs.
    for (std::size_t i = 0; i < frame.size(); ++i) total += std::abs(frame[i] - shown[i]);
    const double distance = static_cast<double>(total) / static_cast<double>(frame.size());
    // The comparison is strict, so on a tie the lower entry is kept.
    if (distance < best.distance) best = {entry, distance};
  }
  return best;
}

double DeckMatcher::toleranceFor(int channelBits) {
  constexpr double kDecoders = 1.0;
  if (channelBits >= 8) return kDecoders;
  // The allowance is one level for decoder differences plus half a screen step. For 5-bit channels
  // that is 1 + 255/31/2, about 5.11.
  return kDecoders + 255.0 / ((1 << channelBits) - 1) / 2;
}

std::optional<int> DeckMatcher::entryOn(const Screenshot& window) const {
  const Match match = nearest(window);
  // A distance exactly at the tolerance still counts as a match.
  if (match.distance > toleranceFor(window.channelBits)) return std::nullopt;
  return match.entry;
}

}  // namespace e2e
