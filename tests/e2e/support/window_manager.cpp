#include "tests/e2e/support/window_manager.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/e2e/support/x_connection.h"

namespace e2e {

WindowManager::WindowManager(const XvfbServer& server, const std::vector<std::string>& command)
    : process_(std::make_unique<ChildProcess>(command, server.environment())) {
  // It announces itself on the root window once it has taken the screen over.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    if (XConnection(server.display()).rootHasProperty("_NET_SUPPORTING_WM_CHECK")) return;
    if (!process_->running()) {
      throw std::runtime_error(command[0] + " ended at start: " + process_->standardError());
    }
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error(command[0] + " did not take the screen over");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WindowManager::~WindowManager() {
  process_->signal(SIGTERM);
  process_->waitExit(std::chrono::seconds(10));
}

bool WindowManager::installed(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace e2e
