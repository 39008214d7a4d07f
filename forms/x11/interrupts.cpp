/*
 * Turns SIGINT and SIGTERM into a flag and a byte on a pipe, which an event loop can wait on. The
 * constructor makes the pipe and installs the handler, and the destructor restores the default
 * actions.
 */
#include "forms/x11/interrupts.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "forms/runtime_error.h"

namespace forms::x11 {
namespace {

volatile sig_atomic_t interrupted = 0;
int wakeDescriptor = -1;

// Does only a flag store and a write; errno is saved around the write so the interrupted code
// keeps its own value.
void onInterrupt(int) {
  const int saved = errno;
  interrupted = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(wakeDescriptor, &byte, 1);
  errno = saved;
}

constexpr int kSignals[] = {SIGINT, SIGTERM};

}  // namespace

Interrupts::Interrupts() {
  // Non-blocking, so the handler's write fails rather than blocks when the pipe is full.
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw RuntimeError(std::string("making the interrupt pipe: ") + std::strerror(errno));
  }
  wakeDescriptor = pipe_[1];
  interrupted = 0;
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kSignals) sigaction(number, &action, nullptr);
}

Interrupts::~Interrupts() {
  // Default actions come back before the pipe closes, so a late signal never writes to a closed
  // descriptor.
  for (const int number : kSignals) signal(number, SIG_DFL);
  close(pipe_[0]);
  close(pipe_[1]);
}

bool Interrupts::pending() const {
  return interrupted != 0;
}

}  // namespace forms::x11
