/*
 * Checks the on-screen geometry of a picture box built from the player's Picture1 description
 * inside a client area, 512 by 384 unless another size is given. The tests pin the box's full
 * inner rectangle, the part of it the client shows, the part a picture of a given size fills, hit
 * testing, and how a forced client size changes what shows.
 */
#include "forms/x11/picture_box_geometry.h"

#include <gtest/gtest.h>

#include "player/form1_description.h"

namespace forms::x11 {

// Found by the test framework next to the type.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}

}  // namespace forms::x11

namespace {

using forms::x11::PictureBoxGeometry;
using forms::x11::Rect;

PictureBoxGeometry picture1(int clientWidth = 512, int clientHeight = 384) {
  return PictureBoxGeometry(player::form1Description().picture1, clientWidth, clientHeight);
}

TEST(PictureBoxGeometryTest, AFrameShowsItsTopLeft508By382) {
  const PictureBoxGeometry box = picture1();
  // The inner area is twice the client's height: with a 384-pixel client, only 382 rows below the
  // 2-pixel offset show.
  EXPECT_EQ(box.inner(), (Rect{2, 2, 508, 764}));
  EXPECT_EQ(box.visibleInner(), (Rect{2, 2, 508, 382}));
  EXPECT_EQ(box.pictureArea(512, 384), (Rect{2, 2, 508, 382}));
}

TEST(PictureBoxGeometryTest, AForcedSizeShowsMoreOfTheBoxButNothingBeyondIt) {
  PictureBoxGeometry box = picture1();
  // resize reports true only when the size actually changes, so repeating the same size returns
  // false.
  EXPECT_TRUE(box.resize(900, 1000));
  EXPECT_FALSE(box.resize(900, 1000));
  EXPECT_EQ(box.visibleInner(), (Rect{2, 2, 508, 764}));
  // The frame's full height now shows; its right columns still lie under the edge.
  EXPECT_EQ(box.pictureArea(512, 384), (Rect{2, 2, 508, 384}));
  box.resize(100, 50);
  // A 100 by 50 client leaves 98 by 48 after the 2-pixel offset, which is smaller than the
  // picture, so the client edge clips it.
  EXPECT_EQ(box.pictureArea(512, 384), (Rect{2, 2, 98, 48}));
}

TEST(PictureBoxGeometryTest, OnlyTheInnerAreaIsTheSurface) {
  const PictureBoxGeometry box = picture1();
  struct Point {
    int x, y;
    bool surface, client;
  };
  // onSurface follows the inner rectangle, not the client: (100, 384) lies below the client yet is
  // still on the surface, while the border columns 1 and 510 to 511 are in the client but off the
  // surface.
  for (const Point p :
       {Point{2, 2, true, true}, Point{509, 383, true, true}, Point{1, 100, false, true},
        Point{100, 0, false, true}, Point{510, 100, false, true}, Point{511, 383, false, true},
        Point{100, 384, true, false}, Point{-5, 100, false, false},
        Point{600, 100, false, false}}) {
    EXPECT_EQ(box.onSurface(p.x, p.y), p.surface) << p.x << "," << p.y;
    EXPECT_EQ(box.inClient(p.x, p.y), p.client) << p.x << "," << p.y;
  }
}

}  // namespace
