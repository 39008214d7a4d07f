/*
 * Decides which of several expected pictures a band of rows on the root window shows. rowsShow
 * grabs those rows with XGetImage, then tries each candidate in the order expect added them.
 * imageShows accepts a candidate when few enough pixels fall outside the per-channel slack that
 * close allows.
 */
#include "bench/tools/screen_match.h"

#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>

namespace bench {
namespace {

// A channel this far off is a different picture, not a different rounding.
constexpr int kChannelSlack = 24;
// Share of pixels allowed past the slack: chroma upsampling differs most at sharp edges.
constexpr int kOddPixelsPerThousand = 20;

struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// Checks the three low bytes only, so the top byte of either word never matters; 0x102030 and
// 0x283040 differ by 24, 16 and 16, so they are close.
bool close(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    int ca = static_cast<int>((a >> shift) & 0xFF);
    int cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > kChannelSlack) return false;
  }
  return true;
}

bool imageShows(const XImage& image, const std::uint32_t* want, int width, int rows) {
  // For 100 x 50 pixels, 100 may miss and the 101st fails the candidate at once.
  const long allowed = static_cast<long>(width) * rows * kOddPixelsPerThousand / 1000;
  long odd = 0;
  for (int y = 0; y < rows; ++y) {
    // Rows follow the server's stride, which may be wider than width * 4 bytes.
    const auto* line =
        reinterpret_cast<const std::uint32_t*>(image.data + y * image.bytes_per_line);
    for (int x = 0; x < width; ++x) {
      if (!close(line[x] & 0xFFFFFFu, want[x]) && ++odd > allowed) return false;
    }
    want += width;
  }
  return true;
}

}  // namespace

ScreenMatch::ScreenMatch(Display* display, int left, int top, int width, int height)
    : display_(display), left_(left), top_(top), width_(width), height_(height) {}

int ScreenMatch::rowsShow(int row, int rows) const {
  std::unique_ptr<XImage, ImageDeleter> image(
      XGetImage(display_, DefaultRootWindow(display_), left_, top_ + row,
                static_cast<unsigned>(width_), static_cast<unsigned>(rows), AllPlanes, ZPixmap));
  if (!image || image->bits_per_pixel != 32 || image->red_mask != 0xFF0000) return -1;
  for (std::size_t i = 0; i < expected_.size(); ++i) {
    const std::uint32_t* want = expected_[i].data() + static_cast<std::ptrdiff_t>(row) * width_;
    if (imageShows(*image, want, width_, rows)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace bench
