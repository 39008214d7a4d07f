#pragma once

#include <string_view>

#include "forms/picture.h"
#include "forms/program_end.h"
#include "forms/variant.h"

namespace forms {

// What a window class may ask of the forms runtime while it runs.
class Runtime {
 public:
  virtual ~Runtime() = default;

  // The picture that the named image holder carries. A holder that cannot give it raises a
  // RuntimeError.
  virtual PictureRef holderPicture(std::string_view holderName) = 0;

  // Picture1.Picture = picture. The surface keeps the reference and has it on screen by the next
  // pump. Returns the outcome; false means the assignment failed.
  virtual bool showPicture(PictureRef picture) = 0;

  // Runs the handlers of all pending events, one at a time, and repaints; does not wait.
  virtual void doEvents() = 0;

  // Clears what was drawn on the window at run time. Returns the outcome.
  virtual bool clearForm() = 0;

  // Ends the program at once, from inside a handler: unwinds to the runtime's dispatcher, which
  // ends the run without handling anything further.
  [[noreturn]] void endProgram() { throw ProgramEnd{}; }

  // For counter = start To end Step step, with an empty body. `end` is read once.
  virtual void countedLoop(const Variant& start, const Variant& end, const Variant& step) = 0;
};

}  // namespace forms
