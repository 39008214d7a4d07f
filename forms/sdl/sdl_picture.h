#pragma once

#include <cstdint>
#include <memory>

#include "forms/picture.h"

namespace forms::sdl {

// A decoded picture: a view of its rows inside the block that holds every holder's pixels, in
// the window's own pixel format, so drawing it is a plain row copy.
class SdlPicture : public Picture {
 public:
  SdlPicture(std::shared_ptr<const std::uint8_t[]> block, const std::uint8_t* pixels, int width,
             int height, int pitchBytes)
      : block_(std::move(block)),
        pixels_(pixels),
        width_(width),
        height_(height),
        pitchBytes_(pitchBytes) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  const std::uint8_t* row(int y) const {
    return pixels_ + static_cast<std::ptrdiff_t>(y) * pitchBytes_;
  }

 private:
  std::shared_ptr<const std::uint8_t[]> block_;  // keeps the pixels alive
  const std::uint8_t* pixels_;
  int width_;
  int height_;
  int pitchBytes_;
};

}  // namespace forms::sdl
