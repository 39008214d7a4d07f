// Renders the 72 stereo frames of the valve train into a folder as JPEG files.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/framegen/deck.h"
#include "tools/framegen/frame_renderer.h"
#include "tools/framegen/jpeg_writer.h"

namespace {

int usage() {
  std::cerr << "usage: framegen OUTPUT_DIR [--threads N] [--only INDEX]\n";
  return 2;
}

struct Options {
  std::filesystem::path outDir;
  int threads = 0;
  int only = -1;  // a single deck index, for quick previews
};

bool parse(int argc, char** argv, Options& options) {
  if (argc < 2) return false;
  options.outDir = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    const int value = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--threads") == 0) {
      options.threads = value;
    } else if (std::strcmp(argv[i], "--only") == 0) {
      options.only = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 0;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return usage();
  framegen::RenderSettings settings;
  settings.threads = options.threads;
  const std::filesystem::path& outDir = options.outDir;
  try {
    std::filesystem::create_directories(outDir);
    const auto start = std::chrono::steady_clock::now();
    std::size_t total = 0;
    for (int lift = 0; lift < framegen::kLiftCount; ++lift) {
      for (int frame = 0; frame < framegen::kFramesPerLift; ++frame) {
        const int index = framegen::deckIndex(lift, frame);
        if (options.only >= 0 && index != options.only) continue;
        const auto jpeg = framegen::encodeJpeg(framegen::renderFrame(lift, frame, settings));
        const std::string name = framegen::frameFileName(index);
        writeFile(outDir / name, jpeg);
        total += jpeg.size();
        std::printf("[%2d/%d] lift %d frame %2d  %s  %zu bytes\n", index + 1, framegen::kDeckSize,
                    lift, frame, name.c_str(), jpeg.size());
        std::fflush(stdout);
      }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote %zu bytes in %.1f s\n", total, seconds);
  } catch (const std::exception& e) {
    std::cerr << "framegen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
