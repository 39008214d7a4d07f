/*
 * Wraps one Xlib connection for the tests. Opening it installs a process-wide error handler that
 * records the latest refused request instead of ending the process. Each query then syncs and
 * turns a recorded error into an exception. The queries give a window's screen position, its size
 * and its atom-list properties. capture reads the window's pixels, widens each TrueColor channel
 * to 8 bits and notes the narrowest channel width. windowId parses a window id from text.
 */
#include "tests/e2e/support/x_connection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace e2e {
namespace {

// The latest request the server refused; Xlib's default handler would end the tests.
int lastErrorCode = Success;

// The code is kept in one global shared by every connection in the process.
int recordError(Display*, XErrorEvent* error) {
  lastErrorCode = error->error_code;
  return 0;
}

struct XFreeDeleter {
  void operator()(void* data) const { XFree(data); }
};

// One channel of a pixel, from whatever width its mask gives it to 8 bits, rounded.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  // Adding maximum/2 rounds to the nearest level. For a 5-bit mask 0xF800: shift is 11 and maximum
  // is 31, so level 31 gives (7905+15)/31 = 255 and level 16 gives (4080+15)/31 = 132.
  const int shift = std::countr_zero(mask);
  const unsigned long maximum = mask >> shift;
  return static_cast<std::uint8_t>((((pixel & mask) >> shift) * 255 + maximum / 2) / maximum);
}

}  // namespace

XConnection::XConnection(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open the display " + displayName);
  // The handler is installed on every open and replaces the default one.
  XSetErrorHandler(recordError);
}

XConnection::~XConnection() {
  XCloseDisplay(display_);
}

void XConnection::checkErrors(const std::string& what) const {
  // XSync waits until the server has answered every earlier request, so any error it refused them
  // with has been recorded before the code is read.
  XSync(display_, False);
  const int code = lastErrorCode;
  // The code is cleared before throwing so that a later check does not report the same error
  // again.
  lastErrorCode = Success;
  if (code != Success) {
    char text[128];
    XGetErrorText(display_, code, text, sizeof text);
    throw std::runtime_error(what + ": " + text);
  }
}

std::pair<int, int> XConnection::originOnScreen(Window window) const {
  int x = 0, y = 0;
  Window child = None;
  // Translating the window's (0, 0) into root coordinates counts the offset of any parent frame.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  checkErrors("finding where the window is");
  return {x, y};
}

std::pair<int, int> XConnection::sizeOf(Window window) const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  checkErrors("reading the window's size");
  return {attributes.width, attributes.height};
}

std::vector<std::string> XConnection::atomList(Window window, const char* property) const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The call asks for up to 1024 items of type ATOM.
  XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 1024, False,
                     XA_ATOM, &type, &format, &count, &after, &data);
  checkErrors(std::string("reading ") + property);
  // owned frees data on every return path.
  const std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
  std::vector<std::string> names;
  // A missing property (type None) or a property of another type gives an empty list.
  if (type != XA_ATOM || format != 32) return names;
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; i < count; ++i) {
    const std::unique_ptr<char, XFreeDeleter> name(XGetAtomName(display_, atoms[i]));
    // When an atom's name cannot be read, it appears as "?".
    names.emplace_back(name ? name.get() : "?");
  }
  return names;
}

Screenshot XConnection::capture(Window window) const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  checkErrors("reading the window's attributes");
  const Visual& visual = *attributes.visual;
  // Only a TrueColor visual has the per-channel masks that channel() decodes.
  if (visual.c_class != TrueColor) throw std::runtime_error("the window's visual is not TrueColor");
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  checkErrors("reading the window's pixels");
  if (image == nullptr) throw std::runtime_error("reading the window's pixels gave nothing");
  Screenshot shot{
      attributes.width, attributes.height,
      std::vector<std::uint8_t>(static_cast<std::size_t>(attributes.width * attributes.height * 3)),
      std::min({std::popcount(visual.red_mask), std::popcount(visual.green_mask),
                std::popcount(visual.blue_mask)})};
  std::uint8_t* out = shot.rgb.data();
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      // XGetPixel copes with whatever pixel size and byte order the image has.
      const unsigned long pixel = XGetPixel(image, x, y);
      *out++ = channel(pixel, visual.red_mask);
      *out++ = channel(pixel, visual.green_mask);
      *out++ = channel(pixel, visual.blue_mask);
    }
  }
  XDestroyImage(image);
  return shot;
}

Window windowId(const std::string& text) {
  // Base 0 accepts both "0x..." hex and decimal; text that is not a number makes stoul throw.
  return static_cast<Window>(std::stoul(text, nullptr, 0));
}

}  // namespace e2e
