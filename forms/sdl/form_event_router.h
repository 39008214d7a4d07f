#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "forms/form_events.h"
#include "forms/sdl/double_click.h"
#include "forms/sdl/x11_support.h"
#include "forms/window_description.h"

namespace forms::sdl {

// Turns the window's input into the form's handler calls: Activate the first time the window
// becomes active, Click and DblClick judged on the server's click times, KeyPress for every
// character typed, MouseMove in Picture1's scale. Handlers may throw; that unwinds out of route.
class FormEventRouter {
 public:
  FormEventRouter(FormEvents& form, const PictureBoxDescription& box);

  void route(const SDL_Event& event);

 private:
  void onWindowEvent(const SDL_WindowEvent& event);
  void onButtonDown(const SDL_MouseButtonEvent& event);
  void onButtonUp(const SDL_MouseButtonEvent& event);
  void onMotion(const SDL_MouseMotionEvent& event);
  void onKeyDown(const SDL_KeyboardEvent& event);
  void onText(const SDL_TextInputEvent& event);
  void keyPress(std::int16_t code);

  FormEvents& form_;
  PictureBoxDescription box_;
  bool activated_ = false;
  DoubleClickJudge doubleClicks_;
  std::optional<ServerPress> serverPress_;  // the press whose button event comes next
  bool leftHeld_ = false;
  bool pressWasDouble_ = false;
  std::optional<std::pair<int, int>> lastMove_;  // where the last MouseMove said the pointer was
};

}  // namespace forms::sdl
