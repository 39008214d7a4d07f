/*
 * Checks that scalePointer turns a pixel offset inside Picture1's inner area into the box's units
 * as exact floats, including offsets outside the window while a button is held.
 */
#include "forms/x11/pointer_scale.h"

#include <gtest/gtest.h>

#include "player/form1_description.h"

namespace {

struct Case {
  int innerX;
  int innerY;
  float x;
  float y;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.innerX << "," << c.innerY;
}

// Picture1 spans 15 units over 512 pixels across and over 384 pixels down.
class PointerScaleTest : public testing::TestWithParam<Case> {};

TEST_P(PointerScaleTest, GivesExactUnits) {
  const forms::PictureBoxDescription box = player::form1Description().picture1;
  const Case c = GetParam();
  const forms::x11::ScaledPoint point = forms::x11::scalePointer(box, c.innerX, c.innerY);
  EXPECT_EQ(point.x, c.x);
  EXPECT_EQ(point.y, c.y);
}

// Each axis scales by 15 over its pixel span: 507 × 15 / 512 = 14.853515625 and 381 × 15 / 384 =
// 14.8828125. Both are exact in binary, so EXPECT_EQ can compare the floats directly.
INSTANTIATE_TEST_SUITE_P(
    Picture1, PointerScaleTest,
    testing::Values(Case{0, 0, 0.0f, 0.0f}, Case{507, 381, 14.853515625f, 14.8828125f},
                    Case{256, 192, 7.5f, 7.5f}, Case{1, 1, 0.029296875f, 0.0390625f},
                    // Held-button moves beyond the window.
                    Case{-2, -2, -0.05859375f, -0.078125f}, Case{1024, 768, 30.0f, 30.0f}));

}  // namespace
