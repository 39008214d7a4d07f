/*
 * Wraps a decoded picture's pixel rows in an XImage without copying them, taking byte order,
 * depth, pixel size and masks from the visual's layout. It holds the block pointer so the rows
 * outlive every put.
 */
#include "forms/x11/x11_picture.h"

#include "forms/runtime_error.h"

namespace forms::x11 {

X11Picture::X11Picture(const DecodedPicture& decoded, std::shared_ptr<const std::uint8_t[]> block,
                       const TrueColorVisual& visual, XShmSegmentInfo* segment)
    : block_(std::move(block)), segment_(segment) {
  const PixelLayout& layout = visual.layout;
  image_.width = decoded.width;
  image_.height = decoded.height;
  image_.format = ZPixmap;
  image_.data = const_cast<char*>(reinterpret_cast<const char*>(decoded.pixels));
  image_.byte_order = layout.msbFirst ? MSBFirst : LSBFirst;
  image_.bitmap_unit = 32;
  image_.bitmap_bit_order = image_.byte_order;
  image_.bitmap_pad = 32;
  image_.depth = visual.depth;
  image_.bytes_per_line = decoded.bytesPerLine;
  image_.bits_per_pixel = layout.bitsPerPixel;
  image_.red_mask = layout.redMask;
  image_.green_mask = layout.greenMask;
  image_.blue_mask = layout.blueMask;
  // The segment goes in obdata, where Xlib's shared-memory put reads it; it stays null when the
  // rows must be sent.
  image_.obdata = reinterpret_cast<XPointer>(segment);
  if (XInitImage(&image_) == 0) throw RuntimeError("describing a picture as an X image failed");
}

}  // namespace forms::x11
