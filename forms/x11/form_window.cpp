/*
 * Creates and manages the form's top-level X window. The constructor makes the window on the given
 * visual, creating a colormap only when the visual is not the default one, and sets the window
 * manager properties: title, class, fixed size, process id, the close protocol and Motif
 * decorations. serverTime gets a real server time stamp by touching a private property and waiting
 * for the notice of that change; map and askForFocus stamp their requests with it. The destructor
 * releases the GC, the window and any colormap the constructor created.
 */
#include "forms/x11/form_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "forms/runtime_error.h"

namespace forms::x11 {
namespace {

// PropertyChangeMask is what lets serverTime receive the notice of its own property change;
// addEvents ORs further bits into this starting set.
constexpr long kWindowEvents = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask |
                               PointerMotionMask | FocusChangeMask | StructureNotifyMask |
                               PropertyChangeMask;

// The window manager hints of the Motif toolkit, which window managers still honour: a title
// bar and a border, and moving as the only function, so no menu and no minimize, maximize or
// close button.
struct MotifHints {
  // The fields are longs because Xlib passes format-32 property data as an array of long; the five
  // fields match the count of 5 given to XChangeProperty below.
  unsigned long flags;
  unsigned long functions;
  unsigned long decorations;
  long inputMode;
  unsigned long status;
};
// The two hints flags tell the window manager which of the following fields to read.
constexpr unsigned long kHintsFunctions = 1ul << 0;
constexpr unsigned long kHintsDecorations = 1ul << 1;
constexpr unsigned long kFunctionMove = 1ul << 2;
constexpr unsigned long kDecorBorder = 1ul << 1;
constexpr unsigned long kDecorTitle = 1ul << 3;

// Taken as unsigned long, because Xlib reads format-32 data as longs.
void setCardinal(Display* display, Window window, Atom property, unsigned long value) {
  XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&value), 1);
}

// Format 8 with the byte count, so no terminating zero is stored.
void setUtf8(Display* display, Window window, Atom property, Atom utf8, const std::string& text) {
  XChangeProperty(display, window, property, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
}

// The launcher's time of the click or key that started us, where it says: "..._TIME<n>".
std::optional<Time> launchTime() {
  // For example "x_TIME12345" gives 12345, while "x_TIME" with no digits or "x_TIME12a" gives
  // nothing; strstr uses the first "_TIME", and the 5 skips its letters.
  const char* id = std::getenv("DESKTOP_STARTUP_ID");
  if (id == nullptr) return std::nullopt;
  const char* at = std::strstr(id, "_TIME");
  if (at == nullptr) return std::nullopt;
  char* end = nullptr;
  const unsigned long time = std::strtoul(at + 5, &end, 10);
  if (end == at + 5 || *end != '\0') return std::nullopt;
  return static_cast<Time>(time);
}

// What the time stamp's notice looks like. Xlib calls the predicate while it reads events: it
// may call no Xlib function itself.
struct TimeStampNotice {
  Window window;
  Atom property;
};

// Only the PropertyNewValue notice matches, so the PropertyDelete notice that serverTime's own
// delete produces is never taken as the stamp.
Bool isTimeStamp(Display*, XEvent* event, XPointer arg) {
  const auto* notice = reinterpret_cast<const TimeStampNotice*>(arg);
  return event->type == PropertyNotify && event->xproperty.window == notice->window &&
         event->xproperty.atom == notice->property && event->xproperty.state == PropertyNewValue;
}

}  // namespace

FormWindow::FormWindow(X11Connection& connection, const TrueColorVisual& visual,
                       const WindowDescription& description, const std::string& programName)
    : connection_(connection), display_(connection.display()), events_(kWindowEvents) {
  const int screen = connection.screen();
  // The destructor frees the colormap only when it differs from the default one, which is exactly
  // the case where it was created here.
  colormap_ = visual.isDefault
                  ? DefaultColormap(display_, screen)
                  : XCreateColormap(display_, connection.root(), visual.visual, AllocNone);
  XSetWindowAttributes attributes{};
  // What the server clears to: the form's own colour, beside and below the picture box.
  attributes.background_pixel = visual.layout.pixel(212, 208, 200);
  attributes.border_pixel = 0;
  attributes.colormap = colormap_;
  attributes.bit_gravity = NorthWestGravity;
  attributes.event_mask = events_;
  const int width = description.clientWidth;
  const int height = description.clientHeight;
  // Centred where no window manager places it; with one, no position is asked for.
  window_ = XCreateWindow(
      display_, connection.root(), (DisplayWidth(display_, screen) - width) / 2,
      (DisplayHeight(display_, screen) - height) / 2, static_cast<unsigned>(width),
      static_cast<unsigned>(height), 0, visual.depth, InputOutput, visual.visual,
      CWBackPixel | CWBorderPixel | CWColormap | CWBitGravity | CWEventMask, &attributes);

  XTextProperty title{};
  char* titleText = const_cast<char*>(description.title.c_str());
  // A zero result means the conversion failed; on success, title.value is allocated by Xlib and
  // freed once the properties are set.
  if (XStringListToTextProperty(&titleText, 1, &title) == 0) {
    throw RuntimeError("setting the window's title failed");
  }
  XSizeHints size{};
  size.flags = PMinSize | PMaxSize;
  // Equal minimum and maximum sizes keep the client area fixed.
  size.min_width = size.max_width = width;
  size.min_height = size.max_height = height;
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  hints.initial_state = NormalState;
  std::string resourceName = programName;
  char resourceClass[] = "StereoPlayer";
  // XClassHint holds non-const char pointers, so it points at the writable copies above rather
  // than at literals.
  XClassHint classHint{resourceName.data(), resourceClass};
  XSetWMProperties(display_, window_, &title, &title, nullptr, 0, &size, &hints, &classHint);
  XFree(title.value);

  const Atom utf8 = connection.atom("UTF8_STRING");
  setUtf8(display_, window_, connection.atom("_NET_WM_NAME"), utf8, description.title);
  setUtf8(display_, window_, connection.atom("_NET_WM_ICON_NAME"), utf8, description.title);
  setCardinal(display_, window_, connection.atom("_NET_WM_PID"),
              static_cast<unsigned long>(getpid()));
  protocols_ = connection.atom("WM_PROTOCOLS");
  deleteWindow_ = connection.atom("WM_DELETE_WINDOW");
  // With WM_DELETE_WINDOW listed, the window manager sends a close request as a ClientMessage,
  // which isDeleteRequest recognises.
  XSetWMProtocols(display_, window_, &deleteWindow_, 1);
  const Atom motif = connection.atom("_MOTIF_WM_HINTS");
  MotifHints motifHints{kHintsFunctions | kHintsDecorations, kFunctionMove,
                        kDecorBorder | kDecorTitle, 0, 0};
  XChangeProperty(display_, window_, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&motifHints), 5);
  timeStamp_ = connection.atom("_FORMS_TIME_STAMP");

  XGCValues values{};
  // Copies made with this GC produce no GraphicsExpose or NoExpose events.
  values.graphics_exposures = False;
  gc_ = XCreateGC(display_, window_, GCGraphicsExposures, &values);
}

FormWindow::~FormWindow() {
  XFreeGC(display_, gc_);
  XDestroyWindow(display_, window_);
  if (colormap_ != DefaultColormap(display_, connection_.screen())) {
    XFreeColormap(display_, colormap_);
  }
}

void FormWindow::addEvents(long mask) {
  events_ |= mask;
  // XSelectInput replaces the whole mask, so events_ keeps the union of all requested events.
  XSelectInput(display_, window_, events_);
}

bool FormWindow::isDeleteRequest(const XEvent& event) const {
  // In a WM_PROTOCOLS message, the first data word names the protocol.
  return event.type == ClientMessage && event.xclient.message_type == protocols_ &&
         static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_;
}

Time FormWindow::serverTime() {
  // Appending zero elements changes no data, but the server still reports a PropertyNotify stamped
  // with its current time; XIfEvent blocks until that notice arrives and leaves other events
  // queued.
  XChangeProperty(display_, window_, timeStamp_, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
  TimeStampNotice notice{window_, timeStamp_};
  XEvent event;
  XIfEvent(display_, &event, isTimeStamp, reinterpret_cast<XPointer>(&notice));
  XDeleteProperty(display_, window_, timeStamp_);
  return event.xproperty.time;
}

void FormWindow::map() {
  // value_or receives its argument already evaluated, so the round trip to the server happens even
  // when the launcher gave a time.
  const Time userTime = launchTime().value_or(serverTime());
  // The user time is set before mapping, so the window manager can weigh it when deciding focus.
  setCardinal(display_, window_, connection_.atom("_NET_WM_USER_TIME"), userTime);
  XMapWindow(display_, window_);
  XFlush(display_);
}

void FormWindow::askForFocus() {
  Window focused = 0;
  int revertTo = 0;
  XGetInputFocus(display_, &focused, &revertTo);
  if (focused == window_) return;
  const Time now = serverTime();
  // A window manager owns this selection, for example "WM_S0" on screen 0.
  const std::string managerSelection = "WM_S" + std::to_string(connection_.screen());
  if (XGetSelectionOwner(display_, connection_.atom(managerSelection.c_str())) != None) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window_;
    request.xclient.message_type = connection_.atom("_NET_ACTIVE_WINDOW");
    request.xclient.format = 32;
    // The second data word carries the time stamp just read from the server.
    request.xclient.data.l[0] = 1;  // from an application
    request.xclient.data.l[1] = static_cast<long>(now);
    XSendEvent(display_, connection_.root(), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
  } else {
    // With no window manager, the window takes the focus itself.
    XSetInputFocus(display_, window_, RevertToParent, now);
  }
  XFlush(display_);
}

}  // namespace forms::x11
