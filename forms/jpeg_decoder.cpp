/*
 * Wraps turbojpeg decoding. Every public call opens its own decompressor and closes it on return,
 * so calls share no handle. Each call reads the header first and turns any library failure into a
 * RuntimeError carrying turbojpeg's message. decodeJpegInto checks the stream's size against the
 * caller's before writing, and decodeJpeg sizes a buffer from the header, decodes into it as BGRX
 * and clears each pixel's top byte.
 */
#include "forms/jpeg_decoder.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

#include "forms/runtime_error.h"

namespace forms {
namespace {

struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, HandleCloser>;

Decompressor openDecompressor() {
  Decompressor handle(tjInitDecompress());
  // With no handle yet, the error text is the library's global one.
  if (!handle) throw RuntimeError(std::string("JPEG decoder: ") + tjGetErrorStr2(nullptr));
  return handle;
}

[[noreturn]] void fail(void* handle, const char* step) {
  throw RuntimeError(std::string("JPEG ") + step + ": " + tjGetErrorStr2(handle));
}

JpegSize readHeader(void* handle, std::span<const std::uint8_t> jpeg) {
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (jpeg.empty() ||
      tjDecompressHeader3(handle, jpeg.data(), static_cast<unsigned long>(jpeg.size()), &width,
                          &height, &subsampling, &colorspace) != 0) {
    // An empty span never reaches turbojpeg and gets its own message.
    if (jpeg.empty()) throw RuntimeError("JPEG header: empty stream");
    fail(handle, "header");
  }
  return {width, height};
}

int turboFormat(PixelBytes order) {
  switch (order) {
    case PixelBytes::kBgrx:
      return TJPF_BGRX;
    case PixelBytes::kRgbx:
      return TJPF_RGBX;
    case PixelBytes::kXrgb:
      return TJPF_XRGB;
    case PixelBytes::kXbgr:
      return TJPF_XBGR;
  }
  // Reached only for a value outside the four enumerators.
  return TJPF_BGRX;
}

}  // namespace

JpegSize readJpegSize(std::span<const std::uint8_t> jpeg) {
  Decompressor handle = openDecompressor();
  return readHeader(handle.get(), jpeg);
}

void decodeJpegInto(std::span<const std::uint8_t> jpeg, JpegSize size, std::uint8_t* pixels,
                    int pitchBytes, PixelBytes order) {
  Decompressor handle = openDecompressor();
  JpegSize actual = readHeader(handle.get(), jpeg);
  // The buffer is sized for `size`, so a mismatch throws before any write; a 640 x 480 stream when
  // 512 x 384 was expected names both sizes.
  if (actual.width != size.width || actual.height != size.height) {
    throw RuntimeError("JPEG decode: the stream is " + std::to_string(actual.width) + " x " +
                       std::to_string(actual.height) + ", not the expected " +
                       std::to_string(size.width) + " x " + std::to_string(size.height));
  }
  if (tjDecompress2(handle.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), pixels,
                    size.width, pitchBytes, size.height, turboFormat(order), 0) != 0) {
    fail(handle.get(), "decode");
  }
}

void decodeJpegInto(std::span<const std::uint8_t> jpeg, JpegSize size, std::uint32_t* pixels,
                    int pitch) {
  // BGRX bytes are 0xXXRRGGBB as little-endian 32-bit words.
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
  // A pitch of 512 pixels becomes 2048 bytes.
  decodeJpegInto(jpeg, size, reinterpret_cast<std::uint8_t*>(pixels),
                 pitch * static_cast<int>(sizeof(std::uint32_t)), PixelBytes::kBgrx);
}

DecodedImage decodeJpeg(std::span<const std::uint8_t> jpeg) {
  // The header is read twice, once here and again inside decodeJpegInto.
  JpegSize size = readJpegSize(jpeg);
  DecodedImage image{size.width, size.height,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) *
                                                static_cast<std::size_t>(size.height))};
  decodeJpegInto(jpeg, size, image.pixels.data(), size.width);
  // The X byte is 0xFF, so 0xFF102030 becomes 0x00102030, as DecodedImage documents.
  for (std::uint32_t& pixel : image.pixels) pixel &= 0x00FFFFFFu;
  return image;
}

const void* decoderCode() {
  // The entry point of tjDecompress2 serves as that address.
  return reinterpret_cast<const void*>(&tjDecompress2);
}

}  // namespace forms
