// How soon a program can have a JPEG on an X window without a toolkit: plain Xlib, the window
// mapped, one XPutImage. The yardstick for what the player's start-up could reach.
//
//   xlib_show PICTURE.jpg [DECK_DIR]
//
// With DECK_DIR, first decodes frame-00 .. frame-71 from it on every core into fresh huge-page
// memory, as the player must before its first frame; the deck is then left unused. Runs until
// it is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/micro/deck_decoding.h"
#include "bench/micro/deck_memory.h"
#include "bench/micro/frame_files.h"
#include "forms/jpeg_decoder.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: xlib_show PICTURE.jpg [DECK_DIR]\n");
    return 2;
  }
  std::vector<std::uint32_t> picture = forms::decodeJpeg(bench::readFile(argv[1])).pixels;
  if (argc == 3) {
    setenv("PLAYER_FRAMES_DIR", argv[2], 1);
    const std::vector<bench::JpegBytes> files = bench::readDeckFiles();
    static bench::DeckMemory deck(files.size() * bench::kFramePixels * sizeof(std::uint32_t), true);
    bench::decodeDeckInto(files, deck.pixels(),
                          static_cast<int>(std::thread::hardware_concurrency()));
  }

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "xlib_show: cannot open the display\n");
    return 2;
  }
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, bench::kFrameWidth,
                          bench::kFrameHeight, 0, 0, BlackPixel(display, screen));
  // The pid lets a benchmark script find the window, as it finds any toolkit's.
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  XStoreName(display, window, "xlib_show");
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  XImage* image = XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                               reinterpret_cast<char*>(picture.data()), bench::kFrameWidth,
                               bench::kFrameHeight, 32, 0);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose && event.xexpose.count == 0) {
      XPutImage(display, window, DefaultGC(display, screen), image, 0, 0, 0, 0, bench::kFrameWidth,
                bench::kFrameHeight);
      XFlush(display);
    }
  }
}
