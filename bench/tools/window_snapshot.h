#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <vector>

namespace bench {

// A window's whole contents read through MIT-SHM: the server copies them into shared memory,
// so a read costs a round trip and a copy, not a transfer over the socket.
class WindowSnapshot {
 public:
  // Exits with a message when MIT-SHM or the window is missing.
  WindowSnapshot(Display* display, Window window);
  ~WindowSnapshot();
  WindowSnapshot(const WindowSnapshot&) = delete;
  WindowSnapshot& operator=(const WindowSnapshot&) = delete;

  // The window's contents now.
  std::vector<std::uint8_t> take();

 private:
  Display* display_;
  Window window_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
};

}  // namespace bench
