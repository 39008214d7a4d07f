#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "forms/jpeg_decoder.h"

namespace forms::x11 {

// How a TrueColor visual lays out a pixel in an image's memory: its masks, its size and the
// server's byte order. Frames are converted to it once, when they are decoded.
struct PixelLayout {
  int depth = 24;
  int bitsPerPixel = 32;
  std::uint32_t redMask = 0xFF0000;
  std::uint32_t greenMask = 0x00FF00;
  std::uint32_t blueMask = 0x0000FF;
  bool msbFirst = false;

  int bytesPerPixel() const { return bitsPerPixel / 8; }
  // Rows padded to 32 bits, as the server expects of a ZPixmap image.
  int bytesPerLine(int width) const { return (width * bitsPerPixel + 31) / 32 * 4; }

  // The pixel value of an 8-bit colour: each channel scaled to the nearest value its mask
  // holds; the bits of a depth-32 visual that no channel uses (alpha) are set, so it is opaque.
  std::uint32_t pixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;

  // The decoder's own byte order when it is this layout as it stands: frames then decode
  // straight into place.
  std::optional<PixelBytes> decoderBytes() const;

  // Converts pixels 0xXXRRGGBB (the decoder's words) into this layout's bytes.
  void convert(std::span<const std::uint32_t> xrgb, std::uint8_t* out) const;
};

}  // namespace forms::x11
