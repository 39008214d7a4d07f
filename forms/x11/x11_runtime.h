#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/form_events.h"
#include "forms/runtime.h"
#include "forms/window_description.h"
#include "forms/x11/form_event_router.h"
#include "forms/x11/form_window.h"
#include "forms/x11/holder_table.h"
#include "forms/x11/interrupts.h"
#include "forms/x11/keyboard_input.h"
#include "forms/x11/picture_box_geometry.h"
#include "forms/x11/picture_box_painter.h"
#include "forms/x11/picture_deck.h"
#include "forms/x11/shared_segment.h"
#include "forms/x11/true_color_visual.h"
#include "forms/x11/x11_connection.h"

namespace forms::x11 {

// The forms runtime on a real X window. Building it opens the display, starts decoding every
// holder's picture in the visual's own format and creates the window; run maps it and hands
// its events to the form. A shown picture is put on the window at once, from shared memory
// where the server allows.
class X11Runtime final : public Runtime {
 public:
  X11Runtime(const WindowDescription& description, const std::string& programName);

  // Delivers the window's events to `form` until a handler ends the program or fails; both
  // leave by an exception (ProgramEnd, RuntimeError).
  [[noreturn]] void run(FormEvents& form);

  PictureRef holderPicture(std::string_view holderName) override;
  bool showPicture(PictureRef picture) override;
  void doEvents() override;
  bool clearForm() override;
  void countedLoop(const Variant& start, const Variant& end, const Variant& step) override;

  // Whether shows are shared-memory puts; false where the server has no MIT-SHM or refused it.
  bool sharesPictures() const { return segment_ != nullptr; }

 private:
  std::shared_ptr<std::uint8_t[]> allocateDeck(std::size_t bytes);
  KeyboardInput& keyboard();
  void waitForInput() const;
  void dispatchPending();
  void dispatch(XEvent& event);
  void repaint();
  [[noreturn]] void endOperation();

  Interrupts interrupts_;
  X11Connection connection_;
  Display* display_;
  TrueColorVisual visual_;
  HolderTable holders_;
  int shmMajorOpcode_ = 0;
  std::shared_ptr<SharedSegment> segment_;
  PictureDeck deck_;  // decodes while the window is built
  FormWindow window_;
  std::optional<KeyboardInput> keyboard_;
  PictureBoxGeometry geometry_;
  PictureBoxPainter painter_;
  std::vector<PictureRef> pictures_;  // each holder's, made when first asked for
  PictureRef shown_;
  std::optional<FormEventRouter> router_;
  bool focusAsked_ = false;
  bool focused_ = false;
  bool repaintNeeded_ = false;
};

}  // namespace forms::x11
