#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/support/child_process.h"

namespace e2e {

struct ServerOptions {
  int width = 1024;
  int height = 768;
  int depth = 24;
  // Extensions the server leaves out, e.g. "MIT-SHM".
  std::vector<std::string> disabledExtensions;
};

// A private X server for one test, on a display number the server picks itself, so tests
// running side by side never meet. Stopped when destroyed.
class XvfbServer {
 public:
  explicit XvfbServer(const ServerOptions& options = {});
  ~XvfbServer();

  const std::string& display() const { return display_; }
  // This process's environment, pointed at this server.
  Environment environment(const Environment& changes = {}) const;
  // Runs an X tool against this server; returns its standard output, failing if it fails.
  std::string tool(const std::vector<std::string>& argv) const;
  // Kills the server outright, as a crash would.
  void kill();

 private:
  std::string numberPath_;
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

}  // namespace e2e
