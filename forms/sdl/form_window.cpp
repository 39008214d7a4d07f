#include "forms/sdl/form_window.h"

#include <cstdlib>
#include <string>

#include "forms/runtime_error.h"
#include "forms/sdl/x11_support.h"

namespace forms::sdl {
namespace {

[[noreturn]] void failSdl(const std::string& what) {
  throw RuntimeError(what + ": " + SDL_GetError());
}

}  // namespace

VideoSession::VideoSession() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    throw RuntimeError(
        "no display: DISPLAY is not set, so there is no X server to show the window on");
  }
  // The surface is drawn in software and sent as is: faster here than a GL renderer, and no
  // GL libraries are loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // With a button held, the pointer's moves outside the window still arrive.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without a session bus, SDL's input-method and screen-saver support would fork a bus
  // launcher at start-up (while the pictures decode) and leave its daemon running after we
  // end. Where a session bus exists it is used as before.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failSdl(std::string("opening the display ") + display);
  }
}

VideoSession::~VideoSession() {
  SDL_Quit();
}

FormWindow::FormWindow(const WindowDescription& description) {
  window_ =
      SDL_CreateWindow(description.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                       description.clientWidth, description.clientHeight, SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) failSdl("creating the window");
  SDL_SetWindowMinimumSize(window_, description.clientWidth, description.clientHeight);
  SDL_SetWindowMaximumSize(window_, description.clientWidth, description.clientHeight);
  if (SDL_GetWindowSurface(window_) == nullptr) failSdl("creating the window's surface");
  // Only now: making the surface may have replaced the X window.
  requestTitleAndBorderOnly(window_);
  leavePlacementToWindowManager(window_);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

FormWindow::~FormWindow() {
  SDL_DestroyWindow(window_);
}

SDL_Surface* FormWindow::surface() const {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) failSdl("getting the window's surface");
  return surface;
}

void FormWindow::show() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

bool FormWindow::present() {
  return SDL_UpdateWindowSurface(window_) == 0;
}

}  // namespace forms::sdl
