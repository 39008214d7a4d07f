/*
 * Builds the X11 runtime, makes the form against it and runs it. A ProgramEnd thrown out gives
 * exit status 0; any other std::exception gives the error report on stderr and status 1.
 */
#include "forms/x11/run_form.h"

#include <cstdio>
#include <exception>

#include "forms/program_end.h"
#include "forms/x11/x11_runtime.h"

namespace forms::x11 {
namespace {

int report(const std::string& programName, const char* what) {
  const std::string text = errorReportText(programName, what);
  std::fputs(text.c_str(), stderr);
  return 1;
}

}  // namespace

int runForm(const WindowDescription& description, const FormFactory& makeForm,
            const std::string& programName) {
  try {
    X11Runtime runtime(description, programName);
    // Declared after the runtime, so the form is destroyed before the runtime it was made with.
    const std::unique_ptr<FormEvents> form = makeForm(runtime);
    runtime.run(*form);
  } catch (const ProgramEnd&) {
    return 0;
  } catch (const std::exception& error) {
    return report(programName, error.what());
  }
}

}  // namespace forms::x11
