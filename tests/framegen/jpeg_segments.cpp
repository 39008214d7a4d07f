/*
 * Splits a JPEG stream into marker segments for the frame-format tests. Starting after SOI, it
 * reads each marker and its big-endian two-byte length, which counts itself, cuts out the payload,
 * and after SOS skips the entropy-coded data to the next real marker. It stops at EOI and requires
 * the stream to end there, and each malformed case throws std::runtime_error.
 */
#include "tests/framegen/jpeg_segments.h"

#include <stdexcept>

namespace framegen_test {

namespace {

constexpr std::uint8_t kSoi = 0xD8;
constexpr std::uint8_t kEoi = 0xD9;
constexpr std::uint8_t kSos = 0xDA;

void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

// Index of the marker that ends the entropy-coded data starting at pos.
std::size_t skipScanData(std::span<const std::uint8_t> jpeg, std::size_t pos) {
  while (pos + 1 < jpeg.size()) {
    if (jpeg[pos] == 0xFF) {
      const std::uint8_t next = jpeg[pos + 1];
      // Inside scan data, 0xFF00 is an escaped data byte and RST0 to RST7 are restart markers, so
      // neither ends the scan.
      const bool stuffed = next == 0x00;
      const bool restart = next >= 0xD0 && next <= 0xD7;
      if (!stuffed && !restart) return pos;
    }
    ++pos;
  }
  throw std::runtime_error("scan data runs off the end");
}

}  // namespace

std::vector<JpegSegment> splitSegments(std::span<const std::uint8_t> jpeg) {
  require(jpeg.size() >= 4 && jpeg[0] == 0xFF && jpeg[1] == kSoi, "no SOI");
  std::vector<JpegSegment> segments{{kSoi, {}}};
  std::size_t pos = 2;
  while (true) {
    require(pos + 2 <= jpeg.size() && jpeg[pos] == 0xFF, "expected a marker");
    const std::uint8_t marker = jpeg[pos + 1];
    pos += 2;
    if (marker == kEoi) {
      segments.push_back({kEoi, {}});
      require(pos == jpeg.size(), "bytes after EOI");
      return segments;
    }
    require(pos + 2 <= jpeg.size(), "truncated segment length");
    // The length includes its own two bytes: 0x0011 = 17 gives a 15-byte payload.
    const std::size_t length = (std::size_t{jpeg[pos]} << 8) | jpeg[pos + 1];
    require(length >= 2 && pos + length <= jpeg.size(), "bad segment length");
    segments.push_back({marker,
                        {jpeg.begin() + static_cast<std::ptrdiff_t>(pos + 2),
                         jpeg.begin() + static_cast<std::ptrdiff_t>(pos + length)}});
    pos += length;
    // The SOS length covers only the scan header, so the coded data after it is skipped
    // separately.
    if (marker == kSos) pos = skipScanData(jpeg, pos);
  }
}

}  // namespace framegen_test
