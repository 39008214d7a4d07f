#pragma once

#include <string>

namespace forms {

// Thrown by a runtime's endProgram: it unwinds from inside the handler to the dispatcher, which
// then ends the program. Nothing else runs on the way, since the player catches nothing.
struct ProgramEnd {};

// The default error report's text for a failure that ended the program.
inline std::string errorReportText(const std::string& programName, const std::string& what) {
  return programName + ": run-time error: " + what + "\n";
}

}  // namespace forms
