#include "tests/e2e/support/window_manager.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/e2e/support/x_connection.h"

namespace e2e {

namespace {

bool hasProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, property, 0, 1, False, AnyPropertyType, &type, &format,
                     &count, &after, &data);
  if (data != nullptr) XFree(data);
  return type != None;
}

}  // namespace

WindowManager::WindowManager(const XvfbServer& server, const std::vector<std::string>& command)
    : process_(std::make_unique<ChildProcess>(command, server.environment())) {
  // Taking the screen over is not being ready: openbox loses the map requests made while it
  // reads its configuration. Ready is when it manages a window of ours (gives it a WM_STATE);
  // the map is asked for again until then.
  const XConnection connection(server.display());
  Display* display = connection.display();
  const Window probe =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int attempt = 0; !hasProperty(display, probe, wmState); ++attempt) {
    if (!process_->running()) {
      throw std::runtime_error(command[0] + " ended at start: " + process_->standardError());
    }
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error(command[0] + " did not manage windows");
    }
    if (attempt % 10 == 0) XMapWindow(display, probe);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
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
