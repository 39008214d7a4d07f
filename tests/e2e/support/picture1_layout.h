#pragma once

#include <string>

#include "tests/e2e/support/screen_match.h"

namespace e2e {

// Checks a 24-bit screenshot of the window, of any size, against what the form draws outside
// the picture itself: Picture1's 2-px sunken edge around its 512 x 768, its background below
// the picture, and the window's background beyond Picture1. Returns the first pixel that
// differs, described; empty when all match.
std::string picture1LayoutMismatch(const Screenshot& window);

}  // namespace e2e
