#include "forms/sdl/sdl_runtime.h"

#include "forms/counted_loop.h"
#include "forms/runtime_error.h"
#include "forms/sdl/sdl_picture.h"
#include "forms/sdl/x11_support.h"

namespace forms::sdl {

SdlRuntime::SdlRuntime(const WindowDescription& description, const std::string& programName)
    : description_(description),
      holders_(description.holders),
      pictures_(description.holders),
      window_(description),
      painter_(description.picture1) {
  pictures_.finish(window_.pixelFormat());
  reportLostServer(window_.handle(), programName);
  // Picture1 covers the whole client area: its edge and its empty inside are all there is.
  SDL_Surface* surface = window_.surface();
  painter_.paintEdge(surface);
  painter_.paintInside(surface, nullptr);
}

void SdlRuntime::run(FormEvents& form) {
  router_.emplace(form, description_.picture1);
  window_.show();
  exposed_ = true;
  for (;;) {
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) {
      throw RuntimeError(std::string("waiting for the window's events: ") + SDL_GetError());
    }
    dispatch(event);
    repaint();
  }
}

PictureRef SdlRuntime::holderPicture(std::string_view holderName) {
  return pictures_.picture(holders_.indexOf(holderName));
}

bool SdlRuntime::showPicture(PictureRef picture) {
  const auto* pixels = dynamic_cast<const SdlPicture*>(picture.get());
  if (pixels == nullptr) return false;
  // Drawn at the next pump, as an assignment's repaint would be.
  shown_ = std::move(picture);
  pictureChanged_ = true;
  return true;
}

void SdlRuntime::doEvents() {
  SDL_PumpEvents();
  // Only what is pending now; anything arriving while the handlers run waits for the next pump.
  const int pending = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event event;
  for (int i = 0;
       i < pending && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
       ++i) {
    dispatch(event);
  }
  repaint();
}

void SdlRuntime::repaint() {
  if (pictureChanged_) {
    painter_.paintInside(window_.surface(), static_cast<const SdlPicture*>(shown_.get()));
    pictureChanged_ = false;
    exposed_ = true;
  }
  if (exposed_) exposed_ = !window_.present();
}

// The form has nothing drawn at run time besides Picture1's picture, which stays.
bool SdlRuntime::clearForm() {
  return true;
}

void SdlRuntime::countedLoop(const Variant& start, const Variant& end, const Variant& step) {
  runCountedLoop(start, end, step);
}

void SdlRuntime::dispatch(const SDL_Event& event) {
  if (event.type == SDL_QUIT) endOperation();
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
    exposed_ = true;
  }
  router_->route(event);
}

// A close request or an interrupt ends the program the way the form's own end does.
void SdlRuntime::endOperation() {
  checkOutcome(clearForm(), "clearing the drawing of the window");
  endProgram();
}

}  // namespace forms::sdl
