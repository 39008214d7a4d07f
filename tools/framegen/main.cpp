// Renders the 72 stereo frames of the valve train into a folder as JPEG files.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/framegen/deck.h"
#include "tools/framegen/frame_renderer.h"
#include "tools/framegen/jpeg_writer.h"
#include "tools/framegen/options.h"

namespace {

// Truncates any existing file. Only the stream state is checked after the write, so a failed open
// and a short write both end up as the same exception.
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0]. The views point into argv, which lasts for the whole run.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const framegen::ParsedOptions parsed = framegen::parseOptions(args);
  if (!parsed.options) {
    std::cerr << "framegen: " << parsed.error << '\n' << framegen::kUsage;
    // Exit status is 2 for a refused command line, 1 for a failure while rendering or writing, and
    // 0 otherwise.
    return 2;
  }
  const framegen::Options& options = *parsed.options;
  framegen::RenderSettings settings;
  settings.threads = options.threads;
  const std::filesystem::path& outDir = options.outDir;
  try {
    std::filesystem::create_directories(outDir);
    const auto start = std::chrono::steady_clock::now();
    std::size_t total = 0;
    // Walks the lift settings and frames in order. With --only, every frame whose deck index
    // differs is skipped, so the byte total counts only the frames actually written.
    for (int lift = 0; lift < framegen::kLiftCount; ++lift) {
      for (int frame = 0; frame < framegen::kFramesPerLift; ++frame) {
        const int index = framegen::deckIndex(lift, frame);
        if (options.only && index != *options.only) continue;
        // Each frame is rendered and encoded fully in memory before its file is opened.
        const auto jpeg = framegen::encodeJpeg(framegen::renderFrame(lift, frame, settings));
        const std::string name = framegen::frameFileName(index);
        writeFile(outDir / name, jpeg);
        total += jpeg.size();
        // index + 1 makes the progress count start at 1.
        std::printf("[%2d/%d] lift %d frame %2d  %s  %zu bytes\n", index + 1, framegen::kDeckSize,
                    lift, frame, name.c_str(), jpeg.size());
        std::fflush(stdout);
      }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wrote %zu bytes in %.1f s\n", total, seconds);
  } catch (const std::exception& e) {
    // An exception from directory creation, rendering, encoding or writing stops the run. Files
    // written before it are left in place.
    std::cerr << "framegen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
