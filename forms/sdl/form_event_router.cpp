#include "forms/sdl/form_event_router.h"

#include "forms/sdl/key_codes.h"
#include "forms/sdl/pointer_scale.h"
#include "forms/sdl/utf16.h"

namespace forms::sdl {
namespace {

// The handlers' button and shift arguments: 1 left, 2 right, 4 middle; 1 shift, 2 ctrl, 4 alt.
std::int16_t handlerButtons(Uint32 state) {
  std::int16_t buttons = 0;
  if (state & SDL_BUTTON_LMASK) buttons |= 1;
  if (state & SDL_BUTTON_RMASK) buttons |= 2;
  if (state & SDL_BUTTON_MMASK) buttons |= 4;
  return buttons;
}

std::int16_t handlerShift(SDL_Keymod mods) {
  std::int16_t shift = 0;
  if (mods & KMOD_SHIFT) shift |= 1;
  if (mods & KMOD_CTRL) shift |= 2;
  if (mods & KMOD_ALT) shift |= 4;
  return shift;
}

}  // namespace

FormEventRouter::FormEventRouter(FormEvents& form, const PictureBoxDescription& box)
    : form_(form), box_(box) {}

void FormEventRouter::route(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      onWindowEvent(event.window);
      break;
    case SDL_SYSWMEVENT:
      if (auto press = serverLeftPress(*event.syswm.msg)) serverPress_ = press;
      break;
    case SDL_MOUSEBUTTONDOWN:
      onButtonDown(event.button);
      break;
    case SDL_MOUSEBUTTONUP:
      onButtonUp(event.button);
      break;
    case SDL_MOUSEMOTION:
      onMotion(event.motion);
      break;
    case SDL_KEYDOWN:
      onKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      onText(event.text);
      break;
    default:
      break;
  }
}

void FormEventRouter::onWindowEvent(const SDL_WindowEvent& event) {
  if (event.event != SDL_WINDOWEVENT_FOCUS_GAINED || activated_) return;
  // Set first: Activate runs the form's loop and never comes back here.
  activated_ = true;
  form_.Activate();
}

void FormEventRouter::onButtonDown(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  // Without the server's stamp (another window system), SDL's own time is the best there is.
  const ServerPress press = serverPress_.value_or(ServerPress{event.timestamp, event.x, event.y});
  serverPress_.reset();
  leftHeld_ = true;
  pressWasDouble_ = doubleClicks_.press(press.timeMs, press.x, press.y);
  if (pressWasDouble_) form_.Picture1_DblClick();
}

void FormEventRouter::onButtonUp(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT || !leftHeld_) return;
  leftHeld_ = false;
  if (!pressWasDouble_) form_.Picture1_Click();
}

void FormEventRouter::onMotion(const SDL_MouseMotionEvent& event) {
  // SDL also reports the pointer's position when it crosses the window's edge or is grabbed;
  // a report of where it already was is no move.
  if (lastMove_ && lastMove_->first == event.x && lastMove_->second == event.y) return;
  lastMove_ = {event.x, event.y};
  const ScaledPoint point = scalePointer(box_, event.x - box_.left - box_.sunkenBorder,
                                         event.y - box_.top - box_.sunkenBorder);
  std::int16_t button = handlerButtons(event.state);
  std::int16_t shift = handlerShift(SDL_GetModState());
  float x = point.x;
  float y = point.y;
  form_.Picture1_MouseMove(button, shift, x, y);
}

void FormEventRouter::onKeyDown(const SDL_KeyboardEvent& event) {
  if (auto code = controlKeyCode(event.keysym.sym)) keyPress(*code);
}

void FormEventRouter::onText(const SDL_TextInputEvent& event) {
  for (char16_t unit : utf8ToUtf16(event.text)) keyPress(static_cast<std::int16_t>(unit));
}

void FormEventRouter::keyPress(std::int16_t code) {
  form_.Picture1_KeyPress(code);
}

}  // namespace forms::sdl
