/*
 * Starts helper programs for the end-to-end tests with posix_spawnp. Each child gets its own
 * process group, an empty signal mask and default handling for all signals, standard input from
 * /dev/null, and standard output and error in fresh files under /tmp. ChildProcess keeps the pid
 * and, once the child is reaped, its exit status. waitExit polls waitpid and caches that status,
 * and running, signal and the destructor all consult the cached value. runTool builds on it to run
 * a command to the end and return its output.
 */
#include "tests/e2e/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "tools/framegen/committed_deck.h"

extern char** environ;

namespace e2e {

// mkstemp replaces the six X's in place and creates the file, so the name already exists and the
// later opens with O_WRONLY | O_TRUNC need no O_CREAT. Only the name is kept; the descriptor is
// closed at once.
std::string temporaryPath(const char* role) {
  std::string pattern = std::string("/tmp/e2e-") + role + "-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot make a temporary file");
  close(fd);
  return pattern;
}

namespace {

std::string readText(const std::string& path) {
  // Reads through framegen's file reader; the bytes become the string unchanged, so the whole file
  // is read again on each call.
  const framegen::FrameBytes bytes = framegen::readFile(path);
  return {bytes.begin(), bytes.end()};
}

pid_t spawn(const std::vector<std::string>& argv, const Environment& environment,
            const std::string& outPath, const std::string& errPath, const std::string& fd3Path) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // The pointers in env point into the strings of pairs, so pairs must not grow after this loop
  // and must stay alive until posix_spawnp returns.
  std::vector<std::string> pairs;
  for (const auto& [name, value] : environment) pairs.push_back(name + "=" + value);
  std::vector<char*> env;
  for (std::string& pair : pairs) env.push_back(pair.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
  if (!fd3Path.empty()) {
    posix_spawn_file_actions_addopen(&actions, 3, fd3Path.c_str(), O_WRONLY | O_TRUNC, 0);
  }
  // Its own process group, so that a terminal's Ctrl+C meant for the tests does not reach it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  // Every signal goes back to its default action and nothing is blocked, so the child inherits
  // neither ignored nor blocked signals from the test process.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigfillset(&defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  pid_t pid = -1;
  // posix_spawnp searches PATH for args[0]. A nonzero result is an error number, and pid is only
  // meaningful when the result is zero.
  const int failed = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

}  // namespace

Environment environmentWith(const Environment& changes) {
  Environment environment;
  // Each entry is split at its first '=', so "A=b=c" gives A mapped to "b=c"; an entry with no '='
  // is dropped.
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string pair = *entry;
    const auto equals = pair.find('=');
    if (equals != std::string::npos) environment[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  for (const auto& [name, value] : changes) {
    // A variable can be removed this way, but never set to the empty string.
    if (value.empty()) {
      environment.erase(name);
    } else {
      environment[name] = value;
    }
  }
  return environment;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& environment,
                           const std::string& fd3Path)
    : outPath_(temporaryPath("out")), errPath_(temporaryPath("err")) {
  // Both output paths are made in the initializer list before spawning, because spawn opens them
  // as descriptors 1 and 2.
  pid_ = spawn(argv, environment, outPath_, errPath_, fd3Path);
}

ChildProcess::~ChildProcess() {
  // Only a child not yet reaped is killed. The wait then reaps it, and both output files are
  // removed in either case.
  if (!status_) {
    kill(pid_, SIGKILL);
    waitExit(std::chrono::seconds(10));
  }
  unlink(outPath_.c_str());
  unlink(errPath_.c_str());
}

bool ChildProcess::running() {
  // A zero timeout makes waitExit a single waitpid poll. Once the exit is cached, running stays
  // false.
  return !waitExit(std::chrono::milliseconds(0));
}

std::optional<int> ChildProcess::waitExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // exit(3) gives 3, and a death by SIGKILL (9) gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    // The deadline is checked after a poll, so even a zero timeout polls once.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status_;
}

void ChildProcess::signal(int number) const {
  // Nothing is sent once the status is cached, because a reaped pid can be reused by another
  // process.
  if (!status_) kill(pid_, number);
}

std::string ChildProcess::standardOutput() const {
  return readText(outPath_);
}
std::string ChildProcess::standardError() const {
  return readText(errPath_);
}

ToolResult runTool(const std::vector<std::string>& argv, const Environment& environment,
                   std::chrono::milliseconds timeout) {
  ChildProcess tool(argv, environment);
  const std::optional<int> status = tool.waitExit(timeout);
  // On a timeout the exception unwinds through the destructor of tool, which kills it.
  if (!status) throw std::runtime_error(argv[0] + " did not finish");
  return {*status, tool.standardOutput()};
}

}  // namespace e2e
