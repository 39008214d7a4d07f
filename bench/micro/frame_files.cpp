#include "bench/micro/frame_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace bench {

std::string framesDir() {
  const char* dir = std::getenv("PLAYER_FRAMES_DIR");
  return dir != nullptr ? dir : PLAYER_DEFAULT_FRAMES_DIR;
}

JpegBytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(2);
  }
  return JpegBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<JpegBytes> readDeckFiles() {
  std::vector<JpegBytes> deck;
  for (int i = 0; i < 72; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%02d.jpg", i);
    deck.push_back(readFile(framesDir() + name));
  }
  return deck;
}

}  // namespace bench
