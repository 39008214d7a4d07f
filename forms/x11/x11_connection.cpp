/*
 * Opens the X display named by DISPLAY and installs process-wide Xlib handlers. A lost connection
 * prints a prepared report and exits at once. A protocol error is stored in firstError for
 * checkErrors or takeError to pick up. Only the first error since the last take is kept, and later
 * ones are dropped. describe turns an error event into text naming the error, the request and the
 * resource.
 */
#include "forms/x11/x11_connection.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/program_end.h"
#include "forms/runtime_error.h"

namespace forms::x11 {
namespace {

// Xlib's handlers are global; there is one connection. Written before the handlers are set.
std::string lostServerReport;
std::optional<XErrorEvent> firstError;

int onLostServer(Display*) {
  // Xlib cannot go on after this, and nothing that talks to the server may run: no exit
  // handlers.
  std::fputs(lostServerReport.c_str(), stderr);
  std::fflush(stderr);
  // stderr is flushed by hand first because _exit does not flush C streams.
  _exit(1);
}

int onError(Display*, XErrorEvent* error) {
  if (!firstError) firstError = *error;
  return 0;
}

}  // namespace

X11Connection::X11Connection(const std::string& programName) {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    throw RuntimeError(
        "cannot open display: DISPLAY is not set, so there is no X server to show "
        "the window on");
  }
  // Cleared so that a nonzero errno afterwards can be read as XOpenDisplay's cause. When it stays
  // 0, the message says the server refused.
  errno = 0;
  display_ = XOpenDisplay(name);
  if (display_ == nullptr) {
    const int reason = errno;
    throw RuntimeError("cannot open display '" + std::string(name) + "': " +
                       (reason != 0 ? std::strerror(reason) : "the server refused the connection"));
  }
  // Formatted here, while the display is open, so the handler only has to print it.
  lostServerReport = errorReportText(
      programName, "lost the connection to the X server " + std::string(DisplayString(display_)));
  firstError.reset();
  XSetIOErrorHandler(onLostServer);
  XSetErrorHandler(onError);
}

X11Connection::~X11Connection() {
  XCloseDisplay(display_);
  XSetErrorHandler(nullptr);
  XSetIOErrorHandler(nullptr);
}

void X11Connection::nameExtension(int majorOpcode, const char* name) {
  namedMajor_ = majorOpcode;
  namedExtension_ = name;
}

void X11Connection::checkErrors() {
  if (const std::optional<XErrorEvent> error = takeError()) throw RuntimeError(describe(*error));
}

std::optional<XErrorEvent> X11Connection::takeError() {
  std::optional<XErrorEvent> error;
  error.swap(firstError);
  return error;
}

std::string X11Connection::describe(const XErrorEvent& error) const {
  char text[256] = "";
  XGetErrorText(display_, error.error_code, text, sizeof text);
  std::string request;
  // Codes below 128 are core requests, looked up by number in Xlib's error database. Higher codes
  // belong to extensions, and only the one given to nameExtension is named.
  if (error.request_code < 128) {
    char name[128] = "";
    XGetErrorDatabaseText(display_, "XRequest", std::to_string(error.request_code).c_str(), "",
                          name, sizeof name);
    request = *name != '\0' ? name : "core request " + std::to_string(error.request_code);
  } else {
    request = (error.request_code == namedMajor_ ? namedExtension_ : std::string("extension")) +
              " request " + std::to_string(error.request_code) + "." +
              std::to_string(error.minor_code);
  }
  char resource[32];
  std::snprintf(resource, sizeof resource, "0x%lx", error.resourceid);
  return "X error " + std::string(text) + " in " + request + " (resource " + resource + ")";
}

}  // namespace forms::x11
