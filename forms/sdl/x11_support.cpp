/*
 * Helpers that reach the X window behind the SDL window through x11Info and do nothing on any
 * other window system. They ask the window manager for a title and border only, and drop SDL's
 * position hints. They also install a handler that reports a lost server, and read server
 * timestamps from raw left presses.
 */
#include "forms/sdl/x11_support.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>

#include "forms/program_end.h"

namespace forms::sdl {
namespace {

// The window manager hints of the Motif toolkit, which window managers still honour.
struct MotifHints {
  // Five long fields, since Xlib passes 32-bit property items as C longs.
  unsigned long flags;
  unsigned long functions;
  unsigned long decorations;
  long inputMode;
  unsigned long status;
};
// These flags say which of the following fields the window manager should read.
constexpr unsigned long kHintsFunctions = 1ul << 0;
constexpr unsigned long kHintsDecorations = 1ul << 1;
constexpr unsigned long kFunctionMove = 1ul << 2;
constexpr unsigned long kDecorBorder = 1ul << 1;
constexpr unsigned long kDecorTitle = 1ul << 3;

std::optional<SDL_SysWMinfo> x11Info(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return info;
}

// Set once, before the handler can run; the handler only reads it.
std::string lostServerReport;

int onLostServer(Display*) {
  // Xlib cannot go on after this; nothing that talks to the server may run, so no exit handlers.
  std::fputs(lostServerReport.c_str(), stderr);
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

void requestTitleAndBorderOnly(SDL_Window* window) {
  const auto info = x11Info(window);
  if (!info) return;
  Display* display = info->info.x11.display;
  const Atom hintsAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // Functions list move alone; decorations list border and title.
  MotifHints hints{kHintsFunctions | kHintsDecorations, kFunctionMove, kDecorBorder | kDecorTitle,
                   0, 0};
  XChangeProperty(display, info->info.x11.window, hintsAtom, hintsAtom, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&hints), 5);
  // Sends the property now rather than with the next request.
  XFlush(display);
}

void leavePlacementToWindowManager(SDL_Window* window) {
  const auto info = x11Info(window);
  if (!info) return;
  Display* display = info->info.x11.display;
  XSizeHints* hints = XAllocSizeHints();
  if (hints == nullptr) return;
  long supplied = 0;
  // Only the user- and program-set position flags are cleared; every other hint read back is
  // written back as it was.
  if (XGetWMNormalHints(display, info->info.x11.window, hints, &supplied)) {
    hints->flags &= ~(USPosition | PPosition);
    XSetWMNormalHints(display, info->info.x11.window, hints);
  }
  XFree(hints);
}

void reportLostServer(SDL_Window* window, const std::string& programName) {
  const auto info = x11Info(window);
  if (!info) return;
  const char* name = DisplayString(info->info.x11.display);
  // Built now so that the handler only writes prepared text.
  lostServerReport = errorReportText(
      programName, std::string("lost the connection to the X server ") + (name ? name : ""));
  // Xlib keeps one such handler for the whole process.
  XSetIOErrorHandler(onLostServer);
}

std::optional<ServerPress> serverLeftPress(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  if (event.type != ButtonPress || event.xbutton.button != Button1) return std::nullopt;
  // The X server stamps presses in milliseconds; the cast keeps the low 32 bits.
  return ServerPress{static_cast<std::uint32_t>(event.xbutton.time), event.xbutton.x,
                     event.xbutton.y};
}

}  // namespace forms::sdl
