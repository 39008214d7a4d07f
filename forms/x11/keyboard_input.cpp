/*
 * Sets up keyboard text input for one window. The constructor picks the character locale, opens an
 * input method and creates an input context on the window; when either step fails, both pointers
 * stay null and lookup falls back to XLookupString and Latin-1. filter lets the input method
 * consume events first, focus follows the window's focus, and lookup turns a key press into a
 * keysym and UTF-8 text.
 */
#include "forms/x11/keyboard_input.h"

#include <X11/Xlocale.h>
#include <X11/Xutil.h>

#include <cstring>
#include <vector>

namespace forms::x11 {
namespace {

// The user's character type locale, so that compose sequences follow it; plain C where Xlib
// does not know it.
void chooseLocale() {
  if (setlocale(LC_CTYPE, "") == nullptr || !XSupportsLocale()) setlocale(LC_CTYPE, "C");
}

// The input method named by XMODIFIERS, else Xlib's own, as most X programs do.
XIM openInputMethod(Display* display) {
  // The empty modifier string makes Xlib read XMODIFIERS from the environment; the other two are
  // tried only when no method opens.
  for (const char* modifiers : {"", "@im=local", "@im=none"}) {
    if (XSetLocaleModifiers(modifiers) == nullptr) continue;
    if (XIM method = XOpenIM(display, nullptr, nullptr, nullptr)) return method;
  }
  return nullptr;
}

std::string latin1ToUtf8(const char* text, int length) {
  std::string utf8;
  for (int i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      utf8.push_back(static_cast<char>(byte));
    } else {
      // For example, byte 0xE9 becomes 0xC3 0xA9, since 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29.
      utf8.push_back(static_cast<char>(0xC0 | byte >> 6));
      utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return utf8;
}

}  // namespace

KeyboardInput::KeyboardInput(Display* display, Window window) {
  chooseLocale();
  method_ = openInputMethod(display);
  if (method_ == nullptr) return;
  context_ = XCreateIC(method_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                       window, XNFocusWindow, window, nullptr);
  if (context_ == nullptr) {
    XCloseIM(method_);
    method_ = nullptr;
    return;
  }
  // Reads the set of events the input method needs selected on the window.
  XGetICValues(context_, XNFilterEvents, &eventMask_, nullptr);
}

KeyboardInput::~KeyboardInput() {
  if (context_ != nullptr) XDestroyIC(context_);
  if (method_ != nullptr) XCloseIM(method_);
}

bool KeyboardInput::filter(XEvent& event) const {
  // None makes XFilterEvent use the event's own window; True means the input method took the
  // event.
  return XFilterEvent(&event, None) == True;
}

void KeyboardInput::focus(bool in) const {
  if (context_ == nullptr) return;
  if (in) {
    XSetICFocus(context_);
  } else {
    XUnsetICFocus(context_);
  }
}

KeyboardInput::Typed KeyboardInput::lookup(XKeyEvent& event) const {
  Typed typed;
  if (context_ == nullptr) {
    // No input method: Latin-1 as the key map gives it.
    char text[64];
    const int length = XLookupString(&event, text, sizeof text, &typed.keysym, nullptr);
    typed.utf8 = latin1ToUtf8(text, length);
    return typed;
  }
  std::vector<char> text(64);
  Status status = 0;
  int length = Xutf8LookupString(context_, &event, text.data(), static_cast<int>(text.size()),
                                 &typed.keysym, &status);
  // On overflow, length is the size that is needed, so the buffer grows to it and the lookup runs
  // again.
  if (status == XBufferOverflow) {
    text.resize(static_cast<std::size_t>(length));
    length = Xutf8LookupString(context_, &event, text.data(), static_cast<int>(text.size()),
                               &typed.keysym, &status);
  }
  // The keysym and the text are each kept only when the status says they are valid.
  if (status != XLookupKeySym && status != XLookupBoth) typed.keysym = NoSymbol;
  if (status == XLookupChars || status == XLookupBoth) typed.utf8.assign(text.data(), length);
  return typed;
}

}  // namespace forms::x11
