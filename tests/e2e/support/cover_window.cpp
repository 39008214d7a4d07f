// Covers a window for a moment with a black one of its own size, as another program's window
// would, then uncovers it. Says "covered" on its standard output while it covers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cover_window WINDOW-ID MILLISECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cover_window: cannot open the display\n");
    return 1;
  }
  const Window target = std::strtoul(argv[1], nullptr, 0);
  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child = None;
  if (!XGetWindowAttributes(display, target, &attributes) ||
      !XTranslateCoordinates(display, target, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
    std::fprintf(stderr, "cover_window: no window %s\n", argv[1]);
    return 1;
  }
  // Override-redirect: no window manager moves it elsewhere or waits to map it.
  XSetWindowAttributes cover{};
  cover.override_redirect = True;
  cover.background_pixel = BlackPixel(display, DefaultScreen(display));
  cover.event_mask = ExposureMask;
  const Window window = XCreateWindow(
      display, DefaultRootWindow(display), x, y, static_cast<unsigned>(attributes.width),
      static_cast<unsigned>(attributes.height), 0, CopyFromParent, InputOutput, CopyFromParent,
      CWOverrideRedirect | CWBackPixel | CWEventMask, &cover);
  XMapRaised(display, window);
  XEvent event;
  XWindowEvent(display, window, ExposureMask, &event);
  XSync(display, False);
  std::printf("covered\n");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
  XDestroyWindow(display, window);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
