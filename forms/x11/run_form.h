#pragma once

#include <functional>
#include <memory>
#include <string>

#include "forms/form_events.h"
#include "forms/runtime.h"
#include "forms/window_description.h"

namespace forms::x11 {

using FormFactory = std::function<std::unique_ptr<FormEvents>(Runtime&)>;

// Builds the window, runs the form in it and returns the program's exit status: 0 when the
// program ended, 1 after the default error report on stderr.
int runForm(const WindowDescription& description, const FormFactory& makeForm,
            const std::string& programName);

}  // namespace forms::x11
