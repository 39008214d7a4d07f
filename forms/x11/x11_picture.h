#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <memory>

#include "forms/picture.h"
#include "forms/x11/picture_deck.h"
#include "forms/x11/true_color_visual.h"

namespace forms::x11 {

// A holder's decoded picture as an X image over its rows in the deck: put on the window as it
// is, from the shared segment when there is one.
class X11Picture : public Picture {
 public:
  X11Picture(const DecodedPicture& decoded, std::shared_ptr<const std::uint8_t[]> block,
             const TrueColorVisual& visual, XShmSegmentInfo* segment);

  int width() const override { return image_.width; }
  int height() const override { return image_.height; }

  // Xlib's put requests take a non-const image; they do not change it.
  XImage* image() const { return &image_; }
  // The segment the rows lie in, or nothing when they must be sent.
  XShmSegmentInfo* segment() const { return segment_; }

 private:
  std::shared_ptr<const std::uint8_t[]> block_;  // keeps the rows alive
  mutable XImage image_{};
  XShmSegmentInfo* segment_;
};

}  // namespace forms::x11
