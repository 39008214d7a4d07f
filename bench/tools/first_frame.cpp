// Times a program from just before its exec to the moment its first picture is on the X screen.
//
//   first_frame [--inset N] [--size W,H] [--timeout MS] FIRST.jpg [NEXT.jpg] -- PROGRAM [ARGS...]
//
// The program's window is the first top-level window mapped with the program's _NET_WM_PID
// (no window manager: it is then where it was made). The picture's top-left W x H pixels (all
// of it by default) are looked for N pixels into that window, since a program may frame a
// picture and clip it. From the map on, polls every millisecond: a few rows first, which is
// cheap for the X server the program is talking to, then the whole picture to confirm. A program
// may replace its first picture within a millisecond; seeing NEXT.jpg then means FIRST.jpg was
// shown just before. Prints the milliseconds, which of the two was seen (0 or 1) and the
// milliseconds to the window's map, then ends the program.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "bench/tools/child_process.h"
#include "bench/tools/monotonic_clock.h"
#include "bench/tools/screen_match.h"
#include "forms/jpeg_decoder.h"
#include "tools/framegen/committed_deck.h"

namespace {

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: first_frame [--inset N] [--size W,H] [--timeout MS] FIRST.jpg [NEXT.jpg] "
               "-- PROGRAM...\n");
  std::exit(2);
}

// The top-left width x height pixels of a JPEG file's picture.
std::vector<std::uint32_t> topLeftPixels(const char* path, int width, int height) {
  const forms::DecodedImage picture = forms::decodeJpeg(framegen::readFile(path));
  if (width > picture.width || height > picture.height) usage();
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    pixels.insert(pixels.end(), row, row + width);
  }
  return pixels;
}

// The process id a window was tagged with, or 0.
long windowPid(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                         XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
      type == XA_CARDINAL && format == 32 && items == 1) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

// Where on the screen a top-level window of `pid` was mapped, if one was by now.
std::optional<std::pair<int, int>> mappedWindowAt(Display* display, pid_t pid) {
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || windowPid(display, event.xmap.window) != pid) continue;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, event.xmap.window, &attributes)) {
      return std::pair{attributes.x + attributes.border_width,
                       attributes.y + attributes.border_width};
    }
  }
  return std::nullopt;
}

// Waits until no top-level window is mapped; false at the deadline.
bool waitForNoWindows(Display* display, double deadline) {
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool mapped = false;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !mapped; ++i) {
        XWindowAttributes attributes;
        mapped = XGetWindowAttributes(display, children[i], &attributes) &&
                 attributes.map_state != IsUnmapped;
      }
      if (children != nullptr) XFree(children);
    }
    if (!mapped) return true;
    if (bench::monotonicNow() >= deadline) return false;
    bench::sleepUntil(bench::monotonicNow() + 1e-3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int inset = 0, width = 512, height = 384;
  double timeoutMs = 10000;
  int arg = 1;
  for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0 && argv[arg][2] != '\0';
       arg += 2) {
    const char* option = argv[arg];
    const char* value = argv[arg + 1];
    if (std::strcmp(option, "--inset") == 0 && std::sscanf(value, "%d", &inset) == 1) continue;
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
  std::vector<std::vector<std::uint32_t>> pictures;
  for (int picture = arg; picture < separator; ++picture) {
    pictures.push_back(topLeftPixels(argv[picture], width, height));
  }
  // A window left by the program before may still show the picture where the next will be.
  if (!waitForNoWindows(display, bench::monotonicNow() + timeoutMs * 1e-3)) {
    std::fprintf(stderr, "first_frame: another window stays on the screen\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  // A page both processes see, so the child can stamp the moment just before its exec.
  auto* started = static_cast<volatile double*>(
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const double forked = bench::monotonicNow();
  double seen = 0, mapped = 0;
  int which = -1;
  {
    bench::ChildProcess child(command, started);
    std::optional<bench::ScreenMatch> match;
    const int probeRow = height / 2;
    // A poll that overruns its millisecond is followed at once, never by a burst of catching up.
    for (double tick = forked; seen == 0; tick = std::max(tick + 1e-3, bench::monotonicNow())) {
      if (!match) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 1);
        if (const auto at = mappedWindowAt(display, child.pid())) {
          mapped = bench::monotonicNow();
          match.emplace(display, at->first + inset, at->second + inset, width, height);
          for (const auto& picture : pictures) match->expect(picture);
        }
      } else {
        bench::sleepUntil(tick);
        if (match->rowsShow(probeRow, 4) >= 0) {
          const double probed = bench::monotonicNow();
          which = match->showing();
          if (which >= 0) seen = probed;
        }
      }
      if (child.hasEnded() || (bench::monotonicNow() - forked) * 1e3 > timeoutMs) break;
    }
  }
  XCloseDisplay(display);
  if (seen == 0) {
    std::fprintf(stderr, "first_frame: %s never showed the picture in a window of its own\n",
                 command[0]);
    return 1;
  }
  std::printf("%.1f %d %.1f\n", (seen - *started) * 1e3, which, (mapped - *started) * 1e3);
  return 0;
}
