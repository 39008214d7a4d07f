// Times a program from just before its exec to the moment its first picture is on the X screen.
//
//   first_frame [--at X,Y] [--size W,H] [--timeout MS] FIRST.jpg [NEXT.jpg] -- PROGRAM [ARGS...]
//
// The picture's top-left W x H pixels (all of it by default) are looked for at X,Y on the
// screen, since a program may frame a picture and clip it. Polls every millisecond: a few rows
// first, which is cheap for the X server the program is talking to, then the whole picture to
// confirm. A program may replace its first picture within a millisecond; seeing NEXT.jpg then
// means FIRST.jpg was shown just before. Prints the milliseconds and which of the two was seen
// (0 or 1), then ends the program.
#include <X11/Xlib.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/micro/frame_files.h"
#include "bench/tools/child_process.h"
#include "bench/tools/monotonic_clock.h"
#include "bench/tools/screen_match.h"
#include "forms/jpeg_decoder.h"

namespace {

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: first_frame [--at X,Y] [--size W,H] [--timeout MS] FIRST.jpg [NEXT.jpg] "
               "-- PROGRAM...\n");
  std::exit(2);
}

// The top-left width x height pixels of a JPEG file's picture.
std::vector<std::uint32_t> topLeftPixels(const char* path, int width, int height) {
  const forms::DecodedImage picture = forms::decodeJpeg(bench::readFile(path));
  if (width > picture.width || height > picture.height) usage();
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    pixels.insert(pixels.end(), row, row + width);
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  int left = 0, top = 0, width = 512, height = 384;
  double timeoutMs = 10000;
  int arg = 1;
  for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0 && argv[arg][2] != '\0';
       arg += 2) {
    const char* option = argv[arg];
    const char* value = argv[arg + 1];
    if (std::strcmp(option, "--at") == 0 && std::sscanf(value, "%d,%d", &left, &top) == 2) continue;
    if (std::strcmp(option, "--size") == 0 && std::sscanf(value, "%d,%d", &width, &height) == 2)
      continue;
    if (std::strcmp(option, "--timeout") != 0) usage();
    timeoutMs = std::atof(value);
  }
  int separator = arg;
  while (separator < argc && std::strcmp(argv[separator], "--") != 0) ++separator;
  if (separator == arg || separator > arg + 2 || separator + 1 >= argc) usage();
  char** command = argv + separator + 1;

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame: cannot open the display\n");
    return 2;
  }
  bench::ScreenMatch match(display, left, top, width, height);
  for (int picture = arg; picture < separator; ++picture) {
    match.expect(topLeftPixels(argv[picture], width, height));
  }
  if (match.showing() >= 0) {
    std::fprintf(stderr, "first_frame: the picture is on the screen before the program runs\n");
    return 2;
  }

  // A page both processes see, so the child can stamp the moment just before its exec.
  auto* started = static_cast<volatile double*>(
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const double forked = bench::monotonicNow();
  double seen = 0;
  int which = -1;
  {
    bench::ChildProcess child(command, started);
    const int probeRow = height / 2;
    // A poll that overruns its millisecond is followed at once, never by a burst of catching up.
    for (double tick = forked; seen == 0; tick = std::max(tick + 1e-3, bench::monotonicNow())) {
      bench::sleepUntil(tick);
      if (match.rowsShow(probeRow, 4) >= 0) {
        const double probed = bench::monotonicNow();
        which = match.showing();
        if (which >= 0) seen = probed;
      }
      if (child.hasEnded() || (bench::monotonicNow() - forked) * 1e3 > timeoutMs) break;
    }
  }
  XCloseDisplay(display);
  if (seen == 0) {
    std::fprintf(stderr, "first_frame: %s never showed the picture\n", command[0]);
    return 1;
  }
  std::printf("%.1f %d\n", (seen - *started) * 1e3, which);
  return 0;
}
