#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace framegen_test {

// One marker segment of a JPEG stream; payload excludes the marker and length bytes.
// For SOS the payload is the scan header only; the entropy-coded data is skipped.
struct JpegSegment {
  std::uint8_t marker = 0;
  std::vector<std::uint8_t> payload;
};

// Splits a stream into its segments from SOI to EOI; throws std::runtime_error if malformed
// or if anything follows EOI.
std::vector<JpegSegment> splitSegments(std::span<const std::uint8_t> jpeg);

}  // namespace framegen_test
