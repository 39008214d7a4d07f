#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/xvfb_server.h"

namespace e2e {

// A real window manager on a test's server: started, waited for until it manages windows,
// stopped when destroyed. Its complaints about clients go to its standard error.
class WindowManager {
 public:
  WindowManager(const XvfbServer& server, const std::vector<std::string>& command);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  std::string standardError() const { return process_->standardError(); }

  // Whether `program` is on the PATH.
  static bool installed(const std::string& program);

 private:
  std::unique_ptr<ChildProcess> process_;
};

}  // namespace e2e
