#include "forms/sdl/run_form.h"

#include <cstdio>
#include <exception>

#include "forms/program_end.h"
#include "forms/sdl/sdl_runtime.h"

#if defined(__SANITIZE_ADDRESS__)
// SDL's D-Bus connection (input method, screen saver) leaves a read buffer of libdbus behind
// at exit; the leak checker of a sanitizer build should not fail the program for it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
// A clean exit stays quiet: no list of the suppressions used.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif

namespace forms::sdl {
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
    SdlRuntime runtime(description, programName);
    const std::unique_ptr<FormEvents> form = makeForm(runtime);
    runtime.run(*form);
  } catch (const ProgramEnd&) {
    return 0;
  } catch (const std::exception& error) {
    return report(programName, error.what());
  }
}

}  // namespace forms::sdl
