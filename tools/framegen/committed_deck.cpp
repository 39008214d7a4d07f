/*
 * Reads the committed frame files back from disk: a single file by path or by deck index, or every
 * deck entry in index order.
 */
#include "tools/framegen/committed_deck.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/framegen/deck.h"

namespace framegen {

std::filesystem::path committedFramesDir() {
  return FRAMEGEN_COMMITTED_FRAMES_DIR;
}

FrameBytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // istreambuf_iterator copies the raw bytes and skips nothing, so the result is the whole file.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

FrameBytes readFrameFile(const std::filesystem::path& dir, int index) {
  return readFile(dir / frameFileName(index));
}

std::vector<FrameBytes> readDeck(const std::filesystem::path& dir) {
  std::vector<FrameBytes> deck;
  // The first unreadable frame throws, so a partial deck is never returned.
  for (int index = 0; index < kDeckSize; ++index) deck.push_back(readFrameFile(dir, index));
  return deck;
}

}  // namespace framegen
