#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// A failure reported by the runtime. It unwinds to the event dispatcher, which hands it to the
// default error report; the player itself never catches one.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& what) : std::runtime_error(what) {}
};

// Turns the outcome of a runtime call into the error that names it.
inline void checkOutcome(bool ok, const std::string& call) {
  if (!ok) throw RuntimeError(call + " failed");
}

}  // namespace forms
