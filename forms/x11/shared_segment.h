#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace forms::x11 {

class X11Connection;

// A shared memory segment that the X server reads pictures from in place, so that showing one
// sends no pixels over the connection. Made only for this user (mode 0600).
class SharedSegment {
 public:
  // Made and attached to this process; nothing where the system gives no such memory.
  static std::shared_ptr<SharedSegment> create(std::size_t bytes);
  ~SharedSegment();
  SharedSegment(const SharedSegment&) = delete;
  SharedSegment& operator=(const SharedSegment&) = delete;

  std::uint8_t* data() const { return reinterpret_cast<std::uint8_t*>(info_.shmaddr); }
  XShmSegmentInfo* info() { return &info_; }

  // Asks the server to attach the segment, read-only. Whether it could is known after the next
  // round trip; `confirm` tells then. Either way the segment is then marked for removal, so
  // that it goes when the last user detaches, however the program ends.
  void requestAttach(Display* display);
  bool confirm(X11Connection& connection, int shmMajorOpcode);

 private:
  SharedSegment() = default;
  XShmSegmentInfo info_{};
  bool removed_ = false;
};

}  // namespace forms::x11
