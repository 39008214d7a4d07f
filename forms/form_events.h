#pragma once

#include <cstdint>

namespace forms {

// The handlers a window class gives the runtime. The runtime calls them one at a time on the
// program's one thread: before Activate starts, or inside a pump.
class FormEvents {
 public:
  virtual ~FormEvents() = default;

  // Raised once, when the window first becomes active.
  virtual void Activate() = 0;

  // Picture1's events. Arguments pass by reference, as the handlers receive them.
  virtual void Picture1_Click() = 0;
  virtual void Picture1_DblClick() = 0;
  virtual void Picture1_KeyPress(std::int16_t& KeyAscii) = 0;
  virtual void Picture1_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X,
                                  float& Y) = 0;
};

}  // namespace forms
