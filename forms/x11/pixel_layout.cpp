/*
 * Turns 8-bit colours and the decoder's 0xXXRRGGBB words into pixel values of a TrueColor layout.
 * scaleToMask fits one channel to its mask's levels; both pixel and convert build on it, and both
 * set the depth bits no channel uses so depth-32 pixels stay opaque. decoderBytes tells when a
 * 32-bit layout already matches one of the decoder's byte orders, so conversion can be skipped.
 */
#include "forms/x11/pixel_layout.h"

#include <array>
#include <bit>

namespace forms::x11 {
namespace {

// Example: a 5-bit mask 0xF800 gives shift 11 and maximum 31; value 128 becomes (3968 + 127) / 255
// = 16, then 16 << 11.
std::uint32_t scaleToMask(std::uint8_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t maximum = mask >> shift;
  // Nearest of the mask's levels, so a channel of any width rounds the same way.
  return (value * maximum + 127) / 255 << shift;
}

std::uint32_t unusedBits(const PixelLayout& layout) {
  // A depth of 32 is handled apart because shifting a 32-bit 1 by 32 is undefined; depth 24 with
  // the default masks gives 0, depth 32 gives 0xFF000000.
  const std::uint32_t depthBits =
      layout.depth >= 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << layout.depth) - 1;
  return depthBits & ~(layout.redMask | layout.greenMask | layout.blueMask);
}

}  // namespace

std::uint32_t PixelLayout::pixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
  return scaleToMask(red, redMask) | scaleToMask(green, greenMask) | scaleToMask(blue, blueMask) |
         unusedBits(*this);
}

std::optional<PixelBytes> PixelLayout::decoderBytes() const {
  if (bitsPerPixel != 32) return std::nullopt;
  // Byte i of a pixel in memory holds bits 8i..8i+7 of its value, or the reverse.
  const auto byteOf = [this](std::uint32_t mask) -> int {
    for (int i = 0; i < 4; ++i) {
      if (mask == 0xFFu << 8 * i) return msbFirst ? 3 - i : i;
    }
    return -1;
  };
  const int red = byteOf(redMask), green = byteOf(greenMask), blue = byteOf(blueMask);
  // Example: masks 0xFF0000/0xFF00/0xFF in LSB-first order give bytes 2, 1, 0, so memory holds B,
  // G, R, X.
  if (red == 2 && green == 1 && blue == 0) return PixelBytes::kBgrx;
  if (red == 0 && green == 1 && blue == 2) return PixelBytes::kRgbx;
  if (red == 1 && green == 2 && blue == 3) return PixelBytes::kXrgb;
  if (red == 3 && green == 2 && blue == 1) return PixelBytes::kXbgr;
  return std::nullopt;
}

void PixelLayout::convert(std::span<const std::uint32_t> xrgb, std::uint8_t* out) const {
  // A table a channel: no division per pixel.
  std::array<std::uint32_t, 256> red{}, green{}, blue{};
  for (int level = 0; level < 256; ++level) {
    const auto value = static_cast<std::uint8_t>(level);
    // The unused bits go into the red table alone, so they are ORed in once per pixel.
    red[value] = scaleToMask(value, redMask) | unusedBits(*this);
    green[value] = scaleToMask(value, greenMask);
    blue[value] = scaleToMask(value, blueMask);
  }
  const int bytes = bytesPerPixel();
  for (const std::uint32_t word : xrgb) {
    const std::uint32_t value =
        red[word >> 16 & 0xFF] | green[word >> 8 & 0xFF] | blue[word & 0xFF];
    for (int i = 0; i < bytes; ++i) {
      // Writes the value's low bytes in the server's byte order, for 16-bit and 32-bit pixels
      // alike.
      const int shift = msbFirst ? 8 * (bytes - 1 - i) : 8 * i;
      out[i] = static_cast<std::uint8_t>(value >> shift);
    }
    out += bytes;
  }
}

}  // namespace forms::x11
