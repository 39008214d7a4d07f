#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace forms {

struct JpegSize {
  int width = 0;
  int height = 0;
};

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top-down
};

// Each of these raises a RuntimeError that says what is wrong with the stream.
JpegSize readJpegSize(std::span<const std::uint8_t> jpeg);

// The byte order of a decoded 4-byte pixel in memory; X is 0xFF.
enum class PixelBytes { kBgrx, kRgbx, kXrgb, kXbgr };

// Decodes into 4-byte pixels in the given byte order, `pitchBytes` a row. Safe to call from
// several threads at once.
void decodeJpegInto(std::span<const std::uint8_t> jpeg, JpegSize size, std::uint8_t* pixels,
                    int pitchBytes, PixelBytes order);

// Decodes into 32-bit pixels 0xXXRRGGBB (the top byte is not defined), `pitch` pixels a row.
// Safe to call from several threads at once.
void decodeJpegInto(std::span<const std::uint8_t> jpeg, JpegSize size, std::uint32_t* pixels,
                    int pitch);

DecodedImage decodeJpeg(std::span<const std::uint8_t> jpeg);

// An address in the decoding library's code, for giving its pages back once decoding is done.
const void* decoderCode();

}  // namespace forms
