#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

namespace forms::sdl {

// The character code of a key whose character text input does not report. Every other key
// reaches the key handler through the text it types, or not at all.
inline std::optional<std::int16_t> controlKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
      return 27;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    default:
      return std::nullopt;
  }
}

}  // namespace forms::sdl
