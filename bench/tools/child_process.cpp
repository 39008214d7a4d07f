#include "bench/tools/child_process.h"

#include "bench/tools/monotonic_clock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace bench {

ChildProcess::ChildProcess(char** argv, volatile double* startedAt) : pid_(fork()) {
  if (pid_ == 0) {
    *startedAt = monotonicNow();
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
  }
}

bool ChildProcess::hasEnded() {
  if (!reaped_) {
    int status = 0;
    reaped_ = waitpid(pid_, &status, WNOHANG) == pid_;
  }
  return reaped_;
}

void ChildProcess::end() {
  if (hasEnded()) return;
  kill(pid_, SIGTERM);
  for (int waited = 0; waited < 100; ++waited) {
    if (hasEnded()) return;
    usleep(10000);
  }
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  reaped_ = true;
}

}  // namespace bench
