#pragma once

#include <cstdint>
#include <vector>

#include "forms/picture.h"
#include "forms/window_description.h"

namespace forms::sdl {

// The holders' pictures, decoded once, in parallel, into a single block in the window's pixel
// format (`sdlPixelFormat`, 4 bytes a pixel). A holder whose stream does not decode raises a
// RuntimeError that names the holder.
class PictureStore {
 public:
  PictureStore(const std::vector<HolderDescription>& holders, std::uint32_t sdlPixelFormat);

  const PictureRef& picture(std::size_t index) const { return pictures_.at(index); }

 private:
  std::vector<PictureRef> pictures_;
};

}  // namespace forms::sdl
