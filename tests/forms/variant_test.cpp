/*
 * Tests Variant's number rules: which kind a literal takes, an empty Variant acting as an Integer
 * zero, a 16-bit Integer widening to Long on overflow, errors when Long or Single overflows, a
 * remainder whose sign follows the dividend, toLong rounding, and singleProduct's single rounding.
 * Where the kind matters as well as the value, the tests use identical() and not ==.
 */
#include "forms/variant.h"

#include <gtest/gtest.h>

#include "forms/runtime_error.h"

namespace forms {
namespace {

using Kind = Variant::Kind;

TEST(VariantTest, LiteralsTakeTheNarrowestWholeKind) {
  EXPECT_EQ(Variant(1).kind(), Kind::Integer);
  // -32768 is the lowest 16-bit value and stays Integer; 32768 is one past the highest and becomes
  // Long.
  EXPECT_EQ(Variant(-32768).kind(), Kind::Integer);
  EXPECT_EQ(Variant(32768).kind(), Kind::Long);
  EXPECT_EQ(Variant(1000000).kind(), Kind::Long);
  EXPECT_EQ(Variant(80000).kind(), Kind::Long);
  EXPECT_EQ(Variant(70.0f).kind(), Kind::Single);
}

TEST(VariantTest, EmptyReadsAsZeroInSumsAndComparisons) {
  Variant empty;
  EXPECT_TRUE(empty == 0);
  EXPECT_FALSE(empty != 0);
  EXPECT_TRUE(empty < 1);
  EXPECT_TRUE(Variant(0.0f) >= empty);
  // Empty plus an Integer gives an Integer, not a Long, so the empty value acts as an Integer
  // zero.
  EXPECT_TRUE((empty + 1).identical(Variant::integer(1)));
  EXPECT_TRUE((empty + empty).identical(Variant::integer(0)));
  EXPECT_TRUE(((empty + 1) % 2).identical(Variant::integer(1)));
}

TEST(VariantTest, SixteenBitSumThatOverflowsBecomesThirtyTwoBit) {
  // 32767 + 1 = 32768 does not fit 16 bits; the result widens to Long and does not wrap to -32768.
  Variant sum = Variant::integer(32767) + 1;
  EXPECT_TRUE(sum.identical(Variant::longInteger(32768)));
  EXPECT_TRUE((Variant::integer(-32768) - 1).identical(Variant::longInteger(-32769)));
  // 300 * 300 = 90000, above 32767.
  EXPECT_TRUE(
      (Variant::integer(300) * Variant::integer(300)).identical(Variant::longInteger(90000)));
  EXPECT_TRUE((sum - 1).identical(Variant::longInteger(32767)));  // a wide kind stays wide
}

TEST(VariantTest, ThirtyTwoBitValuesCompareExactly) {
  // Beyond 2^24 a single could not tell these apart.
  EXPECT_TRUE(Variant(16777217) > Variant(16777216));
  // INT32_MAX converts to double with no rounding.
  EXPECT_EQ(Variant(INT32_MAX).number(), 2147483647.0);
}

TEST(VariantTest, ThirtyTwoBitOverflowIsAnError) {
  // Long has no wider whole kind to widen into, so its overflow throws.
  EXPECT_THROW(Variant::longInteger(INT32_MAX) + 1, RuntimeError);
}

TEST(VariantTest, SingleArithmeticStaysSingleAndOverflowIsAnError) {
  EXPECT_TRUE((Variant(1.5f) + 1).identical(Variant(2.5f)));
  // 3e38 * 10 = 3e39, above the largest finite single of about 3.4e38.
  EXPECT_THROW(Variant(3e38f) * Variant(10.0f), RuntimeError);
}

TEST(VariantTest, RemainderFollowsTheDividendAndRejectsZero) {
  // 47 % 24 = 23 and -1 % 24 = -1, since the sign follows the dividend; 1000000 keeps its Long
  // kind.
  EXPECT_TRUE((Variant(47) % 24).identical(Variant::integer(23)));
  EXPECT_TRUE((Variant(-1) % 24).identical(Variant::integer(-1)));
  EXPECT_TRUE((Variant(1000000) % 24).identical(Variant::longInteger(1000000 % 24)));
  // The empty divisor reads as zero.
  EXPECT_THROW(Variant(5) % Variant(), RuntimeError);
}

TEST(VariantTest, ToLongRoundsHalfToEvenAndChecksRange) {
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0; 3e9 is above
  // INT32_MAX and throws.
  EXPECT_EQ(Variant(2.5f).toLong(), 2);
  EXPECT_EQ(Variant(3.5f).toLong(), 4);
  EXPECT_EQ(Variant(-0.5f).toLong(), 0);
  EXPECT_EQ(Variant(71).toLong(), 71);
  EXPECT_THROW(Variant(3e9f).toLong(), RuntimeError);
}

struct ProductCase {
  float x;
  float y;
  float expected;
};

class SpeedProductTest : public ::testing::TestWithParam<ProductCase> {};

TEST_P(SpeedProductTest, IsTheExactProductRoundedToSingle) {
  const ProductCase& c = GetParam();
  // x * 70 * y is formed exactly and then rounded once to single; for example 7.5 * 70 * 7.5 = 525
  // * 7.5 = 3937.5.
  Variant product = singleProduct(c.x, 70.0f, c.y);
  EXPECT_EQ(product.kind(), Kind::Single);
  // Exact double equality, so a result one single ulp away from the expected value fails.
  EXPECT_EQ(product.number(), static_cast<double>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, SpeedProductTest,
    ::testing::Values(ProductCase{0.0f, 0.0f, 0.0f}, ProductCase{5.0f, 0.0f, 0.0f},
                      ProductCase{0.0f, 9.0f, 0.0f},
                      ProductCase{7.44140625f, 7.4609375f, 3886.390625f},
                      ProductCase{14.853515625f, 14.8828125f, 15474.345703125f},
                      ProductCase{14.8828125f, 29.84375f, 31091.125f},
                      ProductCase{7.5f, 7.5f, 3937.5f}, ProductCase{-1.0f, 2.0f, -140.0f},
                      // Off the pixel grid X × 70 is not exact in single: one rounding only.
                      ProductCase{2.4482815265655518f, 25.499296188354492f, 4370.06201171875f},
                      ProductCase{-1.0f, -2.0f, 140.0f}));

TEST(SpeedProductFailureTest, OverflowAndInvalidOperationAreErrors) {
  EXPECT_THROW(singleProduct(3e38f, 70.0f, 1.0f), RuntimeError);
  // 1e20 * 70 * 1e20 = 7e41, far above the single range.
  EXPECT_THROW(singleProduct(1e20f, 70.0f, 1e20f), RuntimeError);
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_THROW(singleProduct(inf, 70.0f, 0.0f), RuntimeError);  // inf × 0 is invalid
  // The largest finite single is still a value, not an overflow.
  EXPECT_NO_THROW(singleProduct(std::numeric_limits<float>::max() / 70.0f, 70.0f, 1.0f));
}

}  // namespace
}  // namespace forms
