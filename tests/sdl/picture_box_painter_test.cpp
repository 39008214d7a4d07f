/*
 * Checks PictureBoxPainter against a 512 × 384 RGB888 surface standing in for the window. It
 * covers the two-pixel sunken edge, the inner area's rectangle, the background fill when there is
 * no picture, and a picture copied pixel for pixel and clipped to the inner area. at() reads back
 * one pixel using the row pitch and the surface's format.
 */
#include "forms/sdl/picture_box_painter.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "player/form1_description.h"

namespace {

using Rgb = std::tuple<int, int, int>;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

class PictureBoxPainterTest : public testing::Test {
 protected:
  PictureBoxPainterTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 512, 384, 32, SDL_PIXELFORMAT_RGB888)),
        painter_(player::form1Description().picture1) {}

  Rgb at(int x, int y) const {
    // Rows are addressed by pitch, which SDL may pad beyond width × 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint8 r, g, b;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b);
    return {r, g, b};
  }

  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
  forms::sdl::PictureBoxPainter painter_;
};

// A 512 x 384 picture whose every pixel tells where it came from.
std::shared_ptr<forms::sdl::SdlPicture> telltalePicture() {
  constexpr int kWidth = 512, kHeight = 384;
  // The array form of shared_ptr frees with delete[], and the SdlPicture built below shares this
  // ownership.
  std::shared_ptr<std::uint8_t[]> block(new std::uint8_t[kWidth * kHeight * 4]);
  auto* words = reinterpret_cast<std::uint32_t*>(block.get());
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Red is x's low byte and green is y's low byte; blue holds x's high bits in its upper
      // nibble and y's in its lower one. So (300, 260) gives (44, 4, 17).
      words[y * kWidth + x] =
          static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) << 4 | (y >> 8));
    }
  }
  return std::make_shared<forms::sdl::SdlPicture>(block, block.get(), kWidth, kHeight, kWidth * 4);
}

// The top row and left column are outer shadow, with inner shadow one pixel in. The right column
// 511 is outer light and column 510 is inner light, so the top shadow rows stop one column short
// of each.
TEST_F(PictureBoxPainterTest, DrawsTheSunkenEdge) {
  painter_.paintEdge(surface_.get());
  const Rgb outerShadow{128, 128, 128}, innerShadow{64, 64, 64};
  const Rgb outerLight{255, 255, 255}, innerLight{212, 208, 200};
  struct Pixel {
    int x, y;
    Rgb colour;
  };
  // The box is twice the window's height: its bottom edge is off screen.
  for (const Pixel& p : std::vector<Pixel>{{0, 0, outerShadow},
                                           {300, 0, outerShadow},
                                           {510, 0, outerShadow},
                                           {0, 383, outerShadow},
                                           {1, 1, innerShadow},
                                           {300, 1, innerShadow},
                                           {509, 1, innerShadow},
                                           {1, 383, innerShadow},
                                           {511, 0, outerLight},
                                           {511, 383, outerLight},
                                           {510, 1, innerLight},
                                           {510, 383, innerLight}}) {
    EXPECT_EQ(at(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
}

TEST_F(PictureBoxPainterTest, InnerAreaIs508By764AtTwoTwo) {
  const SDL_Rect inner = painter_.innerArea();
  // 508 is 512 less two edge pixels on each side, and 764 is 768 less four, the box being twice
  // the window's 384 rows.
  EXPECT_EQ(std::make_tuple(inner.x, inner.y, inner.w, inner.h), std::make_tuple(2, 2, 508, 764));
}

TEST_F(PictureBoxPainterTest, WithoutAPictureTheInnerAreaIsTheBackground) {
  // Filled black first, so any pixel paintInside leaves alone still reads 0.
  SDL_FillRect(surface_.get(), nullptr, 0);
  painter_.paintInside(surface_.get(), nullptr);
  for (auto [x, y] : {std::pair{2, 2}, {509, 383}, {256, 200}}) {
    EXPECT_EQ(at(x, y), Rgb(212, 208, 200)) << x << "," << y;
  }
  EXPECT_EQ(at(1, 1), Rgb(0, 0, 0)) << "the edge is not the inside's to paint";
}

TEST_F(PictureBoxPainterTest, DrawsThePictureUnscaledAndClippedToTheInnerArea) {
  painter_.paintEdge(surface_.get());
  const auto picture = telltalePicture();
  painter_.paintInside(surface_.get(), picture.get());
  // Only 382 rows show below the two-pixel top edge, and only 508 of the picture's 512 columns fit
  // inside.
  for (int y = 0; y < 382; ++y) {
    for (int x = 0; x < 508; ++x) {
      const Rgb expected{x & 0xFF, y & 0xFF, (x >> 8) << 4 | (y >> 8)};
      // ASSERT stops at the first wrong pixel instead of reporting thousands.
      ASSERT_EQ(at(x + 2, y + 2), expected) << "picture pixel " << x << "," << y;
    }
  }
  // Column 508 of the picture would land on the right edge: the edge stays.
  EXPECT_EQ(at(510, 100), Rgb(212, 208, 200));
  EXPECT_EQ(at(511, 100), Rgb(255, 255, 255));
}

}  // namespace
