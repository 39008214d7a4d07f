#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace framegen_test {

// The committed deck in the source tree, as the player will read it.
inline std::filesystem::path framesDir() {
  return FRAMEGEN_FRAMES_DIR;
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

}  // namespace framegen_test
