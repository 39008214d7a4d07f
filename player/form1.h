#pragma once

#include <array>
#include <cstdint>

#include "forms/form_events.h"
#include "forms/picture.h"
#include "forms/runtime.h"
#include "forms/variant.h"

namespace player {

using forms::Variant;

// The player's one window: Picture1 shows the frames, Image1..Image72 carry them, and twelve
// public variant numbers are the state through which the playback loop and the handlers act on
// each other. Activate never returns; every other handler runs inside one of its pumps.
class Form1 : public forms::FormEvents {
 public:
  static constexpr int kDeckSize = 72;

  explicit Form1(forms::Runtime& runtime) : runtime_(runtime) {}

  void Activate() override;
  void Picture1_Click() override;
  void Picture1_DblClick() override;
  void Picture1_KeyPress(std::int16_t& KeyAscii) override;
  void Picture1_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;

  // The player state, in the order of its declaration. Each is Empty until first written.
  Variant k;     // delay count of FrameDelay
  Variant l;     // frame within the lift, 0..23
  Variant m;     // reverse-run flag
  Variant mm;    // forward-run flag
  Variant n;     // pending step command, or the run step once applied
  Variant m1;    // saved play state while scrubbing: copy of m
  Variant mm1;   //   copy of mm
  Variant n1;    //   copy of n
  Variant nm;    // scrub mode, 0 off, 1 on
  Variant yyy;   // pointer height at the last scrub move
  Variant hl;    // lift, 0..2
  Variant updo;  // what the next lift change adds to hl, +1 or -1

 private:
  void loadDeck();
  void setStartState();
  [[noreturn]] void playbackLoop();
  void applyStep();
  void showFrame();
  void FrameDelay();
  [[noreturn]] void endOperation();
  void showPicture(const forms::PictureRef& picture);

  forms::Runtime& runtime_;
  std::array<forms::PictureRef, kDeckSize> pics;  // deck: entry i is Image(i + 1)'s picture
};

}  // namespace player
