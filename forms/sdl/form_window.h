#pragma once

#include <SDL.h>

#include <cstdint>

#include "forms/window_description.h"

namespace forms::sdl {

// SDL's video for as long as the window lives. Refuses to start without an X display rather
// than fall back to a driver nobody can see.
class VideoSession {
 public:
  VideoSession();
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
};

// The top-level window: fixed client size, software-drawn surface, created hidden so that it
// is complete before anyone sees it.
class FormWindow {
 public:
  explicit FormWindow(const WindowDescription& description);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  // The surface drawn on; its pixel format is the window's own.
  SDL_Surface* surface() const;
  std::uint32_t pixelFormat() const { return surface()->format->format; }

  // Maps the window and asks for the input focus, which is when it becomes active.
  void show();
  // Puts what was drawn on the surface on screen. False when that failed.
  bool present();

 private:
  VideoSession video_;
  SDL_Window* window_ = nullptr;
};

}  // namespace forms::sdl
