#pragma once

namespace forms::x11 {

// SIGINT and SIGTERM, turned into something the event loop can see: the program then ends
// the way the form's own end does, at the next pump, instead of dying mid-frame.
class Interrupts {
 public:
  Interrupts();
  ~Interrupts();
  Interrupts(const Interrupts&) = delete;
  Interrupts& operator=(const Interrupts&) = delete;

  bool pending() const;
  // Readable once an interrupt came: for waiting on it beside the X connection.
  int descriptor() const { return pipe_[0]; }

 private:
  int pipe_[2] = {-1, -1};
};

}  // namespace forms::x11
