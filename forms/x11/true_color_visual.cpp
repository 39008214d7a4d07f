/*
 * Picks the TrueColor visual on a screen that pictures are shown with, keeping only visuals whose
 * pixels take 16 or 32 bits. The default visual is taken as soon as it qualifies; otherwise the
 * highest preference wins. The result carries the visual's masks, its pixel size and the server's
 * image byte order as a PixelLayout. A RuntimeError naming the default depth is thrown when no
 * visual qualifies.
 */
#include "forms/x11/true_color_visual.h"

#include <X11/Xutil.h>

#include <string>

#include "forms/runtime_error.h"

namespace forms::x11 {
namespace {

// Depth 24 first (what frames hold), then deeper, then shallower; 32-bit visuals carry alpha
// and come last.
int preference(int depth) {
  if (depth == 24) return 1000;
  if (depth == 32) return 1;
  // Example: depths 16, 30 and 32 score 16, 530 and 1, so depth 30 is chosen.
  return depth > 24 ? 500 + depth : depth;
}

int bitsPerPixel(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  for (int i = 0; i < count; ++i) {
    // The last format listed for the depth wins; a depth with none listed gives 0.
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  }
  if (formats != nullptr) XFree(formats);
  return bits;
}

}  // namespace

TrueColorVisual chooseTrueColorVisual(Display* display, int screen) {
  XVisualInfo wanted{};
  wanted.screen = screen;
  wanted.c_class = TrueColor;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(display, VisualScreenMask | VisualClassMask, &wanted, &count);
  Visual* const defaultVisual = DefaultVisual(display, screen);
  const XVisualInfo* best = nullptr;
  for (int i = 0; i < count; ++i) {
    const XVisualInfo& info = found[i];
    const int bits = bitsPerPixel(display, info.depth);
    // A bits value of 0 (no listed format) or 24 fails here too.
    if (bits != 16 && bits != 32) continue;
    if (info.visual == defaultVisual) {
      best = &info;
      break;
    }
    // Strictly greater: on equal preference the visual found first is kept.
    if (best == nullptr || preference(info.depth) > preference(best->depth)) best = &info;
  }
  if (best == nullptr) {
    if (found != nullptr) XFree(found);
    throw RuntimeError(
        "the screen has no TrueColor visual of 16 or 32 bits a pixel to show the "
        "pictures with (its depth is " +
        std::to_string(DefaultDepth(display, screen)) + " bits)");
  }
  TrueColorVisual chosen;
  chosen.visual = best->visual;
  chosen.depth = best->depth;
  chosen.isDefault = best->visual == defaultVisual;
  chosen.layout.depth = best->depth;
  chosen.layout.bitsPerPixel = bitsPerPixel(display, best->depth);
  chosen.layout.redMask = static_cast<std::uint32_t>(best->red_mask);
  chosen.layout.greenMask = static_cast<std::uint32_t>(best->green_mask);
  chosen.layout.blueMask = static_cast<std::uint32_t>(best->blue_mask);
  // Image byte order, not the client's, decides how convert and decoderBytes place bytes.
  chosen.layout.msbFirst = ImageByteOrder(display) == MSBFirst;
  XFree(found);
  return chosen;
}

}  // namespace forms::x11
