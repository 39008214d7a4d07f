/*
 * Maps a key press to handler codes: four editing keys by their keysym, and every other key by its
 * typed text as UTF-16 units.
 */
#include "forms/x11/key_codes.h"

#include <X11/keysym.h>

#include "forms/x11/utf16.h"

namespace forms::x11 {

std::vector<std::int16_t> keyPressCodes(unsigned long keysym, std::string_view typedUtf8) {
  switch (keysym) {
    case XK_Escape:
      return {27};
    case XK_Return:
    case XK_KP_Enter:
      return {13};
    case XK_BackSpace:
      return {8};
    case XK_Tab:
    case XK_KP_Tab:
    case XK_ISO_Left_Tab:
      return {9};
    default:
      break;
  }
  std::vector<std::int16_t> codes;
  for (const char16_t unit : utf8ToUtf16(typedUtf8)) {
    // Drops C0 controls, DEL and C1 controls, such as 0x01 typed by a control chord.
    const bool control = unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
    if (!control) codes.push_back(static_cast<std::int16_t>(unit));
  }
  return codes;
}

}  // namespace forms::x11
