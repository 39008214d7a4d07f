#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

namespace forms::sdl {

// Asks the window manager for a title bar and a border only: no window menu and no minimize,
// maximize or close buttons. Does nothing on a window system other than X11.
void requestTitleAndBorderOnly(SDL_Window* window);

// Takes back the position SDL asks for, so that the window manager places the window the way
// it places any new one. Call before the window is shown.
void leavePlacementToWindowManager(SDL_Window* window);

// From now on, losing the X server ends the program with an error report naming it.
void reportLostServer(SDL_Window* window, const std::string& programName);

struct ServerPress {
  std::uint32_t timeMs;
  int x;
  int y;
};

// The left-button press a window-system event carries, as the X server stamped it.
std::optional<ServerPress> serverLeftPress(const SDL_SysWMmsg& message);

}  // namespace forms::sdl
