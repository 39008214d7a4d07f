#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using Environment = std::map<std::string, std::string>;

// A new empty file under /tmp, named after its role.
std::string temporaryPath(const char* role);

// This process's environment with `changes` applied; an empty value removes the variable.
Environment environmentWith(const Environment& changes);

// A program started with its own environment, its output kept in files. Ended (SIGKILL) when
// it is destroyed still running.
class ChildProcess {
 public:
  // `fd3Path`, when given, is opened for writing as the program's descriptor 3.
  ChildProcess(const std::vector<std::string>& argv, const Environment& environment,
               const std::string& fd3Path = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // The exit status, or nothing if it has not exited within `timeout`. A death by signal is
  // reported as 128 + the signal.
  std::optional<int> waitExit(std::chrono::milliseconds timeout);
  void signal(int number) const;

  std::string standardOutput() const;
  std::string standardError() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string outPath_;
  std::string errPath_;
};

struct ToolResult {
  int status;
  std::string output;
};

// Runs a command line tool to its end and returns its status and standard output.
ToolResult runTool(const std::vector<std::string>& argv, const Environment& environment,
                   std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace e2e
