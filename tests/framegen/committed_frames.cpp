/*
 * Reads a whole file as raw bytes in binary mode, and throws std::runtime_error naming the path if
 * the file cannot be opened.
 */
#include "tests/framegen/committed_frames.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace framegen_test {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace framegen_test
