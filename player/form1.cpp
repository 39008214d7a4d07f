#include "player/form1.h"

#include <string>

#include "forms/runtime_error.h"

namespace player {

void Form1::Activate() {
  loadDeck();
  setStartState();
  playbackLoop();
}

// Entry 0 goes on screen before anything else so the window is never blank; each further
// entry lets pending input through, so the window answers while the deck fills.
void Form1::loadDeck() {
  pics[0] = runtime_.holderPicture("Image1");
  showPicture(pics[0]);
  for (int i = 1; i < kDeckSize; ++i) {
    pics[i] = runtime_.holderPicture("Image" + std::to_string(i + 1));
    runtime_.doEvents();
  }
}

// Written after the last loading pump, so it overrides whatever input set during loading.
void Form1::setStartState() {
  n = 1;
  k = 1000000;
  hl = 0;
  updo = 1;
}

void Form1::playbackLoop() {
  for (;;) {
    applyStep();
    showFrame();
    FrameDelay();
  }
}

// Moves l by the pending command and the run flags. A step back adds 23, so no dividend of the
// remainder is ever negative. Every test is made: at most one command fires, and the run tests
// then see what it stored.
void Form1::applyStep() {
  if (n == -1) {
    l = (l + 23) % 24;
    mm = 0;
    m = 1;
    n = 1;
  }
  if (n == 3) {
    l = (l + 1) % 24;
    m = 0;
    mm = 1;
    n = 1;
  }
  if (n == -2) {
    l = (l + 23 + m + mm) % 24;
    mm = 0;
    m = 0;
    n = 0;
  }
  if (n == 2) {
    l = (l + 1 - m - mm) % 24;
    mm = 0;
    m = 0;
    n = 0;
  }
  const bool running = n != 0;
  const bool notReversing = m == 0;
  if (running && notReversing) l = (l + n) % 24;
  if (m == 1) l = (l + 23) % 24;
}

void Form1::showFrame() {
  const std::int32_t index = (l + hl * 24).toLong();
  if (index < 0 || index >= kDeckSize) {
    throw forms::RuntimeError("subscript out of range: deck index " + std::to_string(index));
  }
  showPicture(pics[static_cast<std::size_t>(index)]);
}

// A busy count: the only pause between frames, and the one place where the loop lets input in.
void Form1::FrameDelay() {
  runtime_.countedLoop(0, k, 1);
  runtime_.doEvents();
}

void Form1::showPicture(const forms::PictureRef& picture) {
  forms::checkOutcome(runtime_.showPicture(picture), "assigning a picture to Picture1");
}

void Form1::endOperation() {
  forms::checkOutcome(runtime_.clearForm(), "clearing the drawing of Form1");
  runtime_.endProgram();
}

void Form1::Picture1_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii == 27) endOperation();
  // Compare characters, not codes: any 16-bit code is some character.
  const auto key = static_cast<char16_t>(static_cast<std::uint16_t>(KeyAscii));
  if (key == u'-') n = -1;
  if (key == u'+' || key == u',') n = 3;
  if (key == u'/') n = -2;
  if (key == u'*' || key == u'.') n = 2;
  if (key == u' ') {
    hl = hl + updo;
    if (hl > 1) updo = -1;
    if (hl < 1) updo = 1;
  }
}

void Form1::Picture1_MouseMove(std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& X,
                               float& Y) {
  if (nm == 0) k = forms::singleProduct(X, 70.0f, Y);
  if (nm != 0) {
    k = 80000;
    if (Variant(Y) >= yyy) {
      n = 2;
    } else {
      n = -2;
    }
    yyy = Y;
  }
}

void Form1::Picture1_Click() {
  if (nm == 0) {
    n1 = n;
    mm1 = mm;
    m1 = m;
  }
  nm = (nm + 1) % 2;
  if (nm == 0) {
    n = n1;
    mm = mm1;
    m = m1;
  }
}

void Form1::Picture1_DblClick() {
  endOperation();
}

}  // namespace player
