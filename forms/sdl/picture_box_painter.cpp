/*
 * Paints the picture box in two passes. paintEdge draws up to two rings of the sunken border.
 * paintInside fills the inner area, which is the outline shrunk by the border on each side. It
 * clips that area to the surface, lays background where the picture falls short, then copies the
 * picture's rows byte for byte into the locked surface.
 */
#include "forms/sdl/picture_box_painter.h"

#include <algorithm>
#include <cstring>

#include "forms/runtime_error.h"

namespace forms::sdl {
namespace {

struct Rgb {
  Uint8 r, g, b;
};

// The classic sunken edge: light falls from the top-left, so the top and left sides are in
// shadow and the bottom and right sides catch the light.
constexpr Rgb kOuterShadow{128, 128, 128};
constexpr Rgb kInnerShadow{64, 64, 64};
constexpr Rgb kOuterLight{255, 255, 255};
constexpr Rgb kInnerLight{212, 208, 200};
constexpr Rgb kBackground{212, 208, 200};

void fill(SDL_Surface* surface, SDL_Rect rect, Rgb colour) {
  // Rings of a box too small to have sides give empty rectangles, which draw nothing.
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
}

// One ring of the edge, `inset` pixels in from the box's outline.
void paintRing(SDL_Surface* surface, const SDL_Rect& outline, int inset, Rgb shadow, Rgb light) {
  const int left = outline.x + inset;
  const int top = outline.y + inset;
  const int right = outline.x + outline.w - 1 - inset;
  const int bottom = outline.y + outline.h - 1 - inset;
  // For outline {10, 20, 100, 50} at inset 0, right is 109 and bottom 69; only the top-left corner
  // pixel is shadow, and the other three corners go to the light sides.
  fill(surface, {left, top, right - left, 1}, shadow);
  fill(surface, {left, top, 1, bottom - top}, shadow);
  fill(surface, {right, top, 1, bottom - top + 1}, light);
  fill(surface, {left, bottom, right - left + 1, 1}, light);
}

}  // namespace

PictureBoxPainter::PictureBoxPainter(const PictureBoxDescription& box) : box_(box) {}

SDL_Rect PictureBoxPainter::innerArea() const {
  const int border = box_.sunkenBorder;
  // With border 2, a box at (10, 20) of 100x50 gives {12, 22, 96, 46}.
  return {box_.left + border, box_.top + border, box_.width - 2 * border, box_.height - 2 * border};
}

void PictureBoxPainter::paintEdge(SDL_Surface* surface) const {
  const SDL_Rect outline{box_.left, box_.top, box_.width, box_.height};
  // A border of 0 draws no edge; beyond 2, only the two outer rings are painted.
  if (box_.sunkenBorder >= 1) paintRing(surface, outline, 0, kOuterShadow, kOuterLight);
  if (box_.sunkenBorder >= 2) paintRing(surface, outline, 1, kInnerShadow, kInnerLight);
}

void PictureBoxPainter::paintInside(SDL_Surface* surface, const SdlPicture* picture) const {
  const SDL_Rect inner = innerArea();
  // Only the part of the inner area that lies on the surface is ever drawn.
  SDL_Rect visible;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  // An inner area that is empty or wholly off the surface draws nothing.
  if (!SDL_IntersectRect(&inner, &whole, &visible)) return;

  // across and down are the picture's last column and row plus one, counted from the inner
  // top-left and cut at the visible edge; both are 0 without a picture.
  const int across = picture ? std::min(picture->width(), visible.x + visible.w - inner.x) : 0;
  const int down = picture ? std::min(picture->height(), visible.y + visible.h - inner.y) : 0;
  // Background goes under the whole visible part whenever the picture ends short of it: a picture
  // 80 wide in an inner area 96 wide leaves 16 columns to fill.
  if (across < visible.x + visible.w - inner.x || down < visible.y + visible.h - inner.y) {
    fill(surface, visible, kBackground);
  }
  if (!picture) return;

  const int firstColumn = visible.x - inner.x;
  const int firstRow = visible.y - inner.y;
  const int bytesPerPixel = surface->format->BytesPerPixel;
  const std::size_t rowBytes =
      static_cast<std::size_t>(across - firstColumn) * static_cast<std::size_t>(bytesPerPixel);
  if (across <= firstColumn) return;
  if (SDL_LockSurface(surface) != 0) {
    throw RuntimeError("drawing " + box_.name + ": " + SDL_GetError());
  }
  auto* target = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = firstRow; y < down; ++y) {
    // The target is surface row inner.y + y from the first visible column; the source skips the
    // picture columns that lie left of the surface.
    std::memcpy(target + static_cast<std::ptrdiff_t>(inner.y + y) * surface->pitch +
                    static_cast<std::ptrdiff_t>(visible.x) * bytesPerPixel,
                picture->row(y) + static_cast<std::ptrdiff_t>(firstColumn) * bytesPerPixel,
                rowBytes);
  }
  SDL_UnlockSurface(surface);
}

}  // namespace forms::sdl
