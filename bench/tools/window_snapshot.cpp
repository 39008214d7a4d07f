/*
 * Captures a window's whole contents through one shared-memory image sized to the window as it was
 * when the constructor ran. The constructor makes the segment, attaches it on both sides and marks
 * it for removal. take has the server fill the segment and copies it out, and the destructor
 * detaches in the reverse order.
 */
#include "bench/tools/window_snapshot.h"

#include <X11/Xutil.h>
#include <sys/shm.h>

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "window snapshot: %s\n", what);
  std::exit(2);
}

}  // namespace

WindowSnapshot::WindowSnapshot(Display* display, Window window)
    : display_(display), window_(window) {
  if (!XShmQueryExtension(display)) fail("the X server has no MIT-SHM");
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) fail("no such window");
  image_ = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                           ZPixmap, nullptr, &segment_, static_cast<unsigned>(attributes.width),
                           static_cast<unsigned>(attributes.height));
  if (image_ == nullptr) fail("cannot make a shared image");
  segment_.shmid =
      shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * image_->height,
             IPC_CREAT | 0600);
  if (segment_.shmid < 0) fail("shmget failed");
  segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  segment_.readOnly = False;
  // shmat reports failure as (char*)-1, not as null.
  if (segment_.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(display, &segment_)) {
    fail("cannot share the image's memory with the server");
  }
  // The round trip makes the server's attach happen before the segment is marked removed.
  XSync(display, False);
  // Attached on both sides: the segment goes when both let go of it.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
}

WindowSnapshot::~WindowSnapshot() {
  XShmDetach(display_, &segment_);
  XSync(display_, False);
  // The data is the segment, not heap memory, so XDestroyImage must not free it; the shmdt that
  // follows releases it.
  image_->data = nullptr;
  XDestroyImage(image_);
  shmdt(segment_.shmaddr);
}

std::vector<std::uint8_t> WindowSnapshot::take() {
  if (!XShmGetImage(display_, window_, image_, 0, 0, AllPlanes)) fail("reading the window failed");
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(image_->data);
  // Each row keeps its padding up to bytes_per_line and is in the window's visual format.
  return {bytes, bytes + static_cast<std::ptrdiff_t>(image_->bytes_per_line) * image_->height};
}

}  // namespace bench
