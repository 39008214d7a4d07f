#include "tests/e2e/support/picture1_layout.h"

#include <optional>

namespace e2e {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb kOuterShadow{128, 128, 128};
constexpr Rgb kInnerShadow{64, 64, 64};
constexpr Rgb kOuterLight{255, 255, 255};
constexpr Rgb kInnerLight{212, 208, 200};
constexpr Rgb kBackground{212, 208, 200};

constexpr int kRight = 511;
constexpr int kBottom = 767;
// The picture's rows and columns in the window; a 512 x 384 picture clipped to the inner area.
constexpr int kPictureRight = 509;
constexpr int kPictureBottom = 385;

// One ring of the edge, `inset` pixels in: light falls from the top-left, so the top and left
// sides are in shadow, the right and bottom sides catch the light.
std::optional<Rgb> ringColour(int x, int y, int inset, Rgb shadow, Rgb light) {
  const int left = inset, top = inset, right = kRight - inset, bottom = kBottom - inset;
  if (x < left || x > right || y < top || y > bottom) return std::nullopt;
  if (x == right || y == bottom) return light;
  if (x == left || y == top) return shadow;
  return std::nullopt;
}

// What the pixel must be, or nothing where the picture is.
std::optional<Rgb> expectedAt(int x, int y) {
  if (x > kRight || y > kBottom) return kBackground;
  if (const auto outer = ringColour(x, y, 0, kOuterShadow, kOuterLight)) return outer;
  if (const auto inner = ringColour(x, y, 1, kInnerShadow, kInnerLight)) return inner;
  if (x <= kPictureRight && y <= kPictureBottom) return std::nullopt;
  return kBackground;
}

}  // namespace

std::string picture1LayoutMismatch(const Screenshot& window) {
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const std::optional<Rgb> expected = expectedAt(x, y);
      if (!expected) continue;
      const std::size_t at = static_cast<std::size_t>((y * window.width + x) * 3);
      const Rgb shown{window.rgb[at], window.rgb[at + 1], window.rgb[at + 2]};
      if (shown == *expected) continue;
      auto text = [](Rgb c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
      };
      return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + text(shown) +
             " where " + text(*expected) + " belongs";
    }
  }
  return {};
}

}  // namespace e2e
