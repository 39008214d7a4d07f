#pragma once

#include "forms/window_description.h"

namespace player {

// Form1 as the runtime builds it: the window, Picture1, and the 72 image holders with the
// embedded frames.
forms::WindowDescription form1Description();

}  // namespace player
