#include "forms/x11/shared_segment.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include "forms/runtime_error.h"
#include "forms/x11/x11_connection.h"

namespace forms::x11 {
namespace {

// The MIT-SHM request that attaches a segment (its protocol header defines it as 1).
constexpr int kShmAttachRequest = 1;

}  // namespace

std::shared_ptr<SharedSegment> SharedSegment::create(std::size_t bytes) {
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return nullptr;
  }
  std::shared_ptr<SharedSegment> segment(new SharedSegment);
  segment->info_.shmid = id;
  segment->info_.shmaddr = static_cast<char*>(address);
  segment->info_.readOnly = True;
  return segment;
}

SharedSegment::~SharedSegment() {
  // The server's attachment goes with the connection.
  shmdt(info_.shmaddr);
  if (!removed_) shmctl(info_.shmid, IPC_RMID, nullptr);
}

void SharedSegment::requestAttach(Display* display) {
  XShmAttach(display, &info_);
}

bool SharedSegment::confirm(X11Connection& connection, int shmMajorOpcode) {
  shmctl(info_.shmid, IPC_RMID, nullptr);
  removed_ = true;
  const std::optional<XErrorEvent> error = connection.takeError();
  if (!error) return true;
  // A refusal (a server on another machine, or one that may not read our memory) leaves the
  // pictures to be sent the ordinary way; any other error is a fault.
  if (error->request_code == shmMajorOpcode && error->minor_code == kShmAttachRequest) return false;
  throw RuntimeError(connection.describe(*error));
}

}  // namespace forms::x11
