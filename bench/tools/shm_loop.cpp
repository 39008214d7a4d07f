// The least a pass can cost on the MIT-SHM path: the pictures are decoded once into one shared
// memory segment, then each pass is one XShmPutImage of a picture's 508 x 382 at (2, 2) of a
// 512 x 384 window, straight from the segment, an XFlush and the pending events; nothing waits
// for the put to complete. The yardstick for the player's passes, keys and first frame.
//
//   shm_loop [--in-flight N] PICTURE.jpg [MORE.jpg ...]
//
// With --in-flight N, a put asks for its completion event and no more than N puts are left
// uncompleted: the requests queued in the server, and with them the time a key waits to be
// seen, stay bounded.
//
// All pictures are decoded (on every core) before the first put, so with the 72 frames it is
// also the least a start-up that decodes the whole deck first can take. Any key but Escape
// steps to the next picture; Escape or the window's close ends it, printing its own passes per
// second to stderr.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "bench/micro/deck_decoding.h"
#include "bench/micro/deck_memory.h"
#include "bench/tools/monotonic_clock.h"
#include "tools/framegen/committed_deck.h"

namespace {

constexpr int kInset = 2;
constexpr int kShownWidth = bench::kFrameWidth - 2 * kInset;
constexpr int kShownHeight = bench::kFrameHeight - kInset;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "shm_loop: %s\n", what);
  std::exit(1);
}

Window createWindow(Display* display, const char* name) {
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, bench::kFrameWidth,
                          bench::kFrameHeight, 0, 0, BlackPixel(display, screen));
  // The pid lets a benchmark script find the window, as it finds any toolkit's.
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  XStoreName(display, window, name);
  Atom closeRequest = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &closeRequest, 1);
  XSelectInput(display, window, KeyPressMask | ExposureMask);
  return window;
}

// The loop's state as events change it.
struct LoopState {
  int pictures = 1;
  int shown = 0;
  int uncompleted = 0;
  int completionEvent = -1;
  bool more = true;

  void take(const XEvent& event) {
    if (event.type == completionEvent) --uncompleted;
    if (event.type == ClientMessage) more = false;
    if (event.type != KeyPress) return;
    XKeyEvent key = event.xkey;
    if (XLookupKeysym(&key, 0) == XK_Escape) {
      more = false;
    } else {
      shown = (shown + 1) % pictures;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  int first = 1, inFlightLimit = 0;
  if (argc > 2 && std::strcmp(argv[1], "--in-flight") == 0) {
    inFlightLimit = std::atoi(argv[2]);
    first = 3;
  }
  if (argc <= first || inFlightLimit < 0) {
    std::fprintf(stderr, "usage: shm_loop [--in-flight N] PICTURE.jpg [MORE.jpg ...]\n");
    return 2;
  }
  std::vector<framegen::FrameBytes> files;
  for (int arg = first; arg < argc; ++arg) files.push_back(framegen::readFile(argv[arg]));
  const int pictures = static_cast<int>(files.size());

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) fail("cannot open the display");
  if (!XShmQueryExtension(display)) fail("the X server has no MIT-SHM");
  const int screen = DefaultScreen(display);
  if (DefaultDepth(display, screen) < 24) fail("needs a 24- or 32-bit screen");

  bench::DeckMemory deck(files.size() * bench::kFrameBytes, bench::DeckBacking::sysvShared);
  const int threads =
      std::min(pictures, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
  if (!bench::decodeDeckInto(files, deck.pixels(), threads, true) && pictures > 1) {
    std::fprintf(stderr, "shm_loop: no MADV_POPULATE_WRITE; decoded into faulting pages\n");
  }
  XShmSegmentInfo segment{};
  segment.shmid = deck.shmId();
  segment.shmaddr = reinterpret_cast<char*>(deck.pixels());
  segment.readOnly = True;
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen),
                                  static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                                  segment.shmaddr, &segment, bench::kFrameWidth,
                                  static_cast<unsigned>(bench::kFrameHeight * pictures));
  if (image == nullptr || image->bits_per_pixel != 32) fail("no 32-bit shared image");
  if (!XShmAttach(display, &segment)) fail("the server cannot attach the shared memory");

  const Window window = createWindow(display, "shm_loop");
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XMapWindow(display, window);

  LoopState state;
  state.pictures = pictures;
  state.completionEvent = XShmGetEventBase(display) + ShmCompletion;
  long passes = 0;
  const double start = bench::monotonicNow();
  while (state.more) {
    XShmPutImage(display, window, gc, image, 0, state.shown * bench::kFrameHeight, kInset, kInset,
                 kShownWidth, kShownHeight, inFlightLimit > 0);
    XFlush(display);
    ++passes;
    if (inFlightLimit > 0) ++state.uncompleted;
    XEvent event;
    while (state.more && inFlightLimit > 0 && state.uncompleted >= inFlightLimit) {
      XNextEvent(display, &event);
      state.take(event);
    }
    while (XPending(display) > 0) {
      XNextEvent(display, &event);
      state.take(event);
    }
  }
  std::fprintf(stderr, "shm_loop: %.1f passes/s\n",
               static_cast<double>(passes) / (bench::monotonicNow() - start));
  XShmDetach(display, &segment);
  image->data = nullptr;
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
