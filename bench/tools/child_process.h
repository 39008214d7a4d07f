#pragma once

#include <sys/types.h>

namespace bench {

// A program started with fork and exec, ended and reaped when this goes out of scope.
class ChildProcess {
 public:
  // Starts argv[0] from the path; *startedAt gets the child's monotonic time just before exec.
  ChildProcess(char** argv, volatile double* startedAt);
  ~ChildProcess() { end(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // True once the child has exited.
  bool hasEnded();
  // Asks the child to end, then forces it after a second.
  void end();

 private:
  pid_t pid_;
  bool reaped_ = false;
};

}  // namespace bench
