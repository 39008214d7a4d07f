#include "forms/x11/form_event_router.h"

#include "forms/x11/pointer_scale.h"

namespace forms::x11 {
namespace {

// The handlers' button and shift arguments: 1 left, 2 right, 4 middle; 1 shift, 2 ctrl, 4 alt.
std::int16_t handlerButtons(unsigned int state) {
  std::int16_t buttons = 0;
  if (state & Button1Mask) buttons |= 1;
  if (state & Button3Mask) buttons |= 2;
  if (state & Button2Mask) buttons |= 4;
  return buttons;
}

std::int16_t handlerShift(unsigned int state) {
  std::int16_t shift = 0;
  if (state & ShiftMask) shift |= 1;
  if (state & ControlMask) shift |= 2;
  if (state & Mod1Mask) shift |= 4;
  return shift;
}

}  // namespace

FormEventRouter::FormEventRouter(FormEvents& form, const PictureBoxGeometry& geometry,
                                 KeyCodes keyCodes)
    : form_(form), geometry_(geometry), keyCodes_(std::move(keyCodes)) {}

void FormEventRouter::route(XEvent& event) {
  switch (event.type) {
    case FocusIn:
      onFocusIn(event.xfocus);
      break;
    case ButtonPress:
      onButtonPress(event.xbutton);
      break;
    case ButtonRelease:
      onButtonRelease(event.xbutton);
      break;
    case MotionNotify:
      onMotion(event.xmotion);
      break;
    case KeyPress:
      for (std::int16_t code : keyCodes_(event.xkey)) form_.Picture1_KeyPress(code);
      break;
    default:
      break;
  }
}

void FormEventRouter::onFocusIn(const XFocusChangeEvent& event) {
  // The pointer's window getting the keys is not the window becoming active.
  if (activated_ || event.detail == NotifyPointer || event.detail == NotifyInferior) return;
  // Set first: Activate runs the form's loop and never comes back here.
  activated_ = true;
  form_.Activate();
}

bool FormEventRouter::reachesSurface(int x, int y) const {
  return geometry_.onSurface(x, y) || !geometry_.inClient(x, y);
}

void FormEventRouter::onButtonPress(const XButtonEvent& event) {
  if (event.button != Button1 || !geometry_.onSurface(event.x, event.y)) return;
  leftHeld_ = true;
  // The server's time of the press: pumps may come long after the clicks.
  pressWasDouble_ = doubleClicks_.press(static_cast<std::uint32_t>(event.time), event.x, event.y);
  if (pressWasDouble_) form_.Picture1_DblClick();
}

void FormEventRouter::onButtonRelease(const XButtonEvent& event) {
  if (event.button != Button1 || !leftHeld_) return;
  leftHeld_ = false;
  if (!pressWasDouble_) form_.Picture1_Click();
}

void FormEventRouter::onMotion(const XMotionEvent& event) {
  if (!reachesSurface(event.x, event.y)) return;
  // A report of where the pointer already was is no move.
  if (lastMove_ && lastMove_->first == event.x && lastMove_->second == event.y) return;
  lastMove_ = {event.x, event.y};
  const PictureBoxDescription& box = geometry_.box();
  const ScaledPoint point = scalePointer(box, event.x - box.left - box.sunkenBorder,
                                         event.y - box.top - box.sunkenBorder);
  std::int16_t button = handlerButtons(event.state);
  std::int16_t shift = handlerShift(event.state);
  float x = point.x;
  float y = point.y;
  form_.Picture1_MouseMove(button, shift, x, y);
}

}  // namespace forms::x11
