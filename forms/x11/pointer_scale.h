#pragma once

#include "forms/window_description.h"

namespace forms::x11 {

struct ScaledPoint {
  float x = 0;
  float y = 0;
};

// A pointer position in the picture box's scale. `innerX`/`innerY` count pixels from the inner
// top-left and may be negative or beyond the box while a button holds the pointer.
inline ScaledPoint scalePointer(const PictureBoxDescription& box, int innerX, int innerY) {
  // Formed in double: every product and quotient here is exact, so the single is too.
  return {static_cast<float>(double{box.scaleWidth} * innerX / box.scalePixelsWide),
          static_cast<float>(double{box.scaleHeight} * innerY / box.scalePixelsHigh)};
}

}  // namespace forms::x11
