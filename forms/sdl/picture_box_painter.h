#pragma once

#include <SDL.h>

#include "forms/sdl/sdl_picture.h"
#include "forms/window_description.h"

namespace forms::sdl {

// Draws the picture box onto the window's surface: its sunken 3-D edge, and inside it either the
// assigned picture, unscaled from the inner top-left and clipped to the inner area, or the
// box's background.
class PictureBoxPainter {
 public:
  explicit PictureBoxPainter(const PictureBoxDescription& box);

  SDL_Rect innerArea() const;

  void paintEdge(SDL_Surface* surface) const;
  // `picture` may be null: the inner area then shows the background.
  void paintInside(SDL_Surface* surface, const SdlPicture* picture) const;

 private:
  PictureBoxDescription box_;
};

}  // namespace forms::sdl
