#pragma once

#include <optional>
#include <string>

#include "forms/form_events.h"
#include "forms/runtime.h"
#include "forms/sdl/form_event_router.h"
#include "forms/sdl/form_window.h"
#include "forms/sdl/holder_table.h"
#include "forms/sdl/picture_box_painter.h"
#include "forms/sdl/picture_store.h"
#include "forms/window_description.h"

namespace forms::sdl {

// The forms runtime on a real window. Building it opens the display, creates the window hidden
// and decodes every holder's picture; run shows the window and hands its events to the form.
class SdlRuntime final : public Runtime {
 public:
  SdlRuntime(const WindowDescription& description, const std::string& programName);

  // Delivers the window's events to `form` until a handler ends the program or fails; both
  // leave by an exception (ProgramEnd, RuntimeError).
  [[noreturn]] void run(FormEvents& form);

  PictureRef holderPicture(std::string_view holderName) override;
  bool showPicture(PictureRef picture) override;
  void doEvents() override;
  bool clearForm() override;
  void countedLoop(const Variant& start, const Variant& end, const Variant& step) override;

 private:
  void dispatch(const SDL_Event& event);
  // Draws a newly assigned picture and puts the surface on screen when it needs to be.
  void repaint();
  [[noreturn]] void endOperation();

  const WindowDescription& description_;
  HolderTable holders_;
  PictureStore pictures_;  // decodes while the window is built
  FormWindow window_;
  PictureBoxPainter painter_;
  PictureRef shown_;
  std::optional<FormEventRouter> router_;
  bool pictureChanged_ = false;
  bool exposed_ = false;
};

}  // namespace forms::sdl
