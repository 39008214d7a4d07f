#include "forms/x11/x11_runtime.h"

#include <X11/extensions/XShm.h>
#include <poll.h>

#include <cerrno>
#include <cstring>

#include "forms/counted_loop.h"
#include "forms/runtime_error.h"
#include "forms/x11/key_codes.h"
#include "forms/x11/pixel_block.h"
#include "forms/x11/x11_picture.h"

namespace forms::x11 {

X11Runtime::X11Runtime(const WindowDescription& description, const std::string& programName)
    : connection_(programName),
      display_(connection_.display()),
      visual_(chooseTrueColorVisual(display_, connection_.screen())),
      holders_(description.holders),
      deck_(description.holders, visual_.layout,
            [this](std::size_t bytes) { return allocateDeck(bytes); }),
      window_(connection_, visual_, description, programName),
      geometry_(description.picture1, description.clientWidth, description.clientHeight),
      painter_(display_, window_.handle(), window_.gc(), visual_.layout, geometry_),
      pictures_(description.holders.size()) {
  // The deck's segment was offered while the window was being made; a round trip tells
  // whether the server took it.
  window_.map();
  XSync(display_, False);
  if (segment_ && !segment_->confirm(connection_, shmMajorOpcode_)) segment_.reset();
  connection_.checkErrors();
}

// Shared memory where the server has MIT-SHM, so that a show sends no pixels; else private
// memory offered as huge pages.
std::shared_ptr<std::uint8_t[]> X11Runtime::allocateDeck(std::size_t bytes) {
  int firstEvent = 0, firstError = 0;
  if (XQueryExtension(display_, "MIT-SHM", &shmMajorOpcode_, &firstEvent, &firstError)) {
    connection_.nameExtension(shmMajorOpcode_, "MIT-SHM");
    segment_ = SharedSegment::create(bytes);
    if (segment_) {
      segment_->requestAttach(display_);
      // The block keeps the segment mapped for as long as any picture lives.
      return {segment_, segment_->data()};
    }
  }
  return allocatePixelBlock(bytes);
}

void X11Runtime::run(FormEvents& form) {
  router_.emplace(form, geometry_, [this](XKeyEvent& event) {
    const KeyboardInput::Typed typed = keyboard().lookup(event);
    return keyPressCodes(typed.keysym, typed.utf8);
  });
  for (;;) {
    waitForInput();
    doEvents();
  }
}

// Loading the input method's compose tables takes longer than anything else at start-up: it
// is opened once the first picture is on screen, or at the first key if that comes sooner.
KeyboardInput& X11Runtime::keyboard() {
  if (!keyboard_) {
    keyboard_.emplace(display_, window_.handle());
    window_.addEvents(keyboard_->eventMask());
    keyboard_->focus(focused_);
  }
  return *keyboard_;
}

void X11Runtime::waitForInput() const {
  if (XPending(display_) > 0 || interrupts_.pending()) return;
  pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0},
                      {interrupts_.descriptor(), POLLIN, 0}};
  if (poll(watched, 2, -1) < 0 && errno != EINTR) {
    throw RuntimeError(std::string("waiting for the window's events: ") + std::strerror(errno));
  }
}

PictureRef X11Runtime::holderPicture(std::string_view holderName) {
  const std::size_t index = holders_.indexOf(holderName);
  PictureRef& picture = pictures_[index];
  if (!picture) {
    XShmSegmentInfo* segment = segment_ ? segment_->info() : nullptr;
    picture = std::make_shared<X11Picture>(deck_.picture(index), deck_.block(), visual_, segment);
  }
  return picture;
}

bool X11Runtime::showPicture(PictureRef picture) {
  const auto* pixels = dynamic_cast<const X11Picture*>(picture.get());
  if (pixels == nullptr) return false;
  shown_ = std::move(picture);
  // On screen now, before the count that follows starts.
  painter_.paintInside(pixels);
  XFlush(display_);
  return true;
}

void X11Runtime::doEvents() {
  if (interrupts_.pending()) endOperation();
  if (shown_) keyboard();
  dispatchPending();
  if (repaintNeeded_) repaint();
  connection_.checkErrors();
}

// Only what has arrived by now; anything arriving while the handlers run waits for the next
// pump.
void X11Runtime::dispatchPending() {
  for (int pending = XEventsQueued(display_, QueuedAfterReading);
       pending > 0 && XEventsQueued(display_, QueuedAlready) > 0; --pending) {
    XEvent event;
    XNextEvent(display_, &event);
    const bool key = event.type == KeyPress || event.type == KeyRelease;
    if ((key || keyboard_) && keyboard().filter(event)) continue;
    dispatch(event);
  }
}

void X11Runtime::dispatch(XEvent& event) {
  switch (event.type) {
    case Expose:
      repaintNeeded_ = true;
      break;
    case ConfigureNotify:
      // A size forced on the window: the box is drawn anew at its place.
      if (geometry_.resize(event.xconfigure.width, event.xconfigure.height)) repaintNeeded_ = true;
      break;
    case MapNotify:
      if (!focusAsked_) {
        focusAsked_ = true;
        window_.askForFocus();
      }
      break;
    case FocusIn:
    case FocusOut:
      focused_ = event.type == FocusIn;
      if (keyboard_) keyboard_->focus(focused_);
      break;
    case MappingNotify:
      XRefreshKeyboardMapping(&event.xmapping);
      break;
    case ClientMessage:
      if (window_.isDeleteRequest(event)) endOperation();
      break;
    default:
      break;
  }
  router_->route(event);
}

void X11Runtime::repaint() {
  repaintNeeded_ = false;
  painter_.paintEdge();
  painter_.paintInside(static_cast<const X11Picture*>(shown_.get()));
  XFlush(display_);
}

// The form has nothing drawn at run time besides Picture1's picture, which stays.
bool X11Runtime::clearForm() {
  return true;
}

void X11Runtime::countedLoop(const Variant& start, const Variant& end, const Variant& step) {
  runCountedLoop(start, end, step);
}

// A close request or an interrupt ends the program the way the form's own end does.
void X11Runtime::endOperation() {
  checkOutcome(clearForm(), "clearing the drawing of the window");
  endProgram();
}

}  // namespace forms::x11
