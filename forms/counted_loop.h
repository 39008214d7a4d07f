#pragma once

#include <cstdint>

#include "forms/variant.h"

namespace forms {

// The runtime's counted loop: the counter runs from `start` by `step` (positive) while it does
// not exceed `end`, which is read once. Makes every step for real: one variant add and compare
// each, plus a fixed amount of busy arithmetic, so the time of a count is proportional to its
// number of steps. Returns how many steps it made.
std::int64_t runCountedLoop(const Variant& start, const Variant& end, const Variant& step);

}  // namespace forms
