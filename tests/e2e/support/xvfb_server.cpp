/*
 * Starts Xvfb with -displayfd 3 and polls a temporary file until the display number the server
 * chose appears in it. From then on, every environment it builds points DISPLAY at that server,
 * both for one-shot tools and for child programs. Destruction stops the server with SIGTERM, waits
 * up to 10 s for it to exit, then deletes the file.
 */
#include "tests/e2e/support/xvfb_server.h"

#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

namespace e2e {

XvfbServer::XvfbServer(const ServerOptions& options) : numberPath_(temporaryPath("display")) {
  // The server writes its display number to descriptor 3 once it accepts connections.
  std::vector<std::string> argv{"Xvfb",
                                "-displayfd",
                                "3",
                                "-screen",
                                "0",
                                std::to_string(options.width) + "x" +
                                    std::to_string(options.height) + "x" +
                                    std::to_string(options.depth),
                                "-noreset",
                                "-nolisten",
                                "tcp"};
  // Each disabled extension becomes its own "-extension name" pair.
  for (const std::string& extension : options.disabledExtensions) {
    argv.insert(argv.end(), {"-extension", extension});
  }
  server_ = std::make_unique<ChildProcess>(argv, environmentWith({}), numberPath_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    std::ifstream in(numberPath_);
    std::string number;
    // Requiring a newline (getline stopping before end of file) and a non-empty line means a
    // half-written number is never taken.
    if (std::getline(in, number) && !in.eof() && !number.empty()) {
      display_ = ":" + number;
      return;
    }
    // A server that exits early throws at once, with its standard error, instead of running out
    // the 30 s.
    if (!server_->running()) {
      throw std::runtime_error("Xvfb ended at start: " + server_->standardError());
    }
    // The deadline is checked only after a failed read, so a number that arrives in time is never
    // rejected.
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Xvfb did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

XvfbServer::~XvfbServer() {
  server_->signal(SIGTERM);
  server_->waitExit(std::chrono::seconds(10));
  // The child is released only after its exit has been awaited; the number file is removed last.
  server_.reset();
  unlink(numberPath_.c_str());
}

Environment XvfbServer::environment(const Environment& changes) const {
  Environment environment = environmentWith(changes);
  environment["DISPLAY"] = display_;
  return environment;
}

std::string XvfbServer::tool(const std::vector<std::string>& argv) const {
  const ToolResult result = runTool(argv, environment());
  // A nonzero status throws naming the tool, and its output is dropped.
  if (result.status != 0) {
    throw std::runtime_error(argv[0] + " failed with status " + std::to_string(result.status));
  }
  return result.output;
}

void XvfbServer::kill() {
  // SIGKILL gives the server no chance to clean up.
  server_->signal(SIGKILL);
  server_->waitExit(std::chrono::seconds(10));
}

}  // namespace e2e
