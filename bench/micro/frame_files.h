#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

using JpegBytes = std::vector<std::uint8_t>;

// The frames directory the benchmarks read: $PLAYER_FRAMES_DIR, else the source tree's frames/.
std::string framesDir();

// frame-00.jpg .. frame-71.jpg, read whole; a missing file ends the benchmark run with a message.
std::vector<JpegBytes> readDeckFiles();

JpegBytes readFile(const std::string& path);

}  // namespace bench
