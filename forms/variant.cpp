#include "forms/variant.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "forms/runtime_error.h"

namespace forms {
namespace {

using Kind = Variant::Kind;

// Empty takes part in arithmetic as the 16-bit integer 0.
Kind arithmeticKind(Kind k) {
  return k == Kind::Empty ? Kind::Integer : k;
}

Kind widerKind(const Variant& a, const Variant& b) {
  Kind ka = arithmeticKind(a.kind());
  Kind kb = arithmeticKind(b.kind());
  return static_cast<int>(ka) > static_cast<int>(kb) ? ka : kb;
}

// The smallest magnitude that rounds to infinity in single precision (FLT_MAX plus half an ulp).
constexpr double kSingleOverflow = 0x1.ffffffp127;

Variant roundToSingle(double value, const char* operation) {
  if (std::isnan(value)) {
    throw RuntimeError(std::string("invalid floating-point operation in ") + operation);
  }
  if (std::fabs(value) >= kSingleOverflow) {
    throw RuntimeError(std::string("floating-point overflow in ") + operation);
  }
  return Variant::single(static_cast<float>(value));
}

// A whole-number result keeps the wider operand kind; a 16-bit result that does not fit becomes
// 32-bit, and a 32-bit one that does not fit is an overflow.
Variant wholeResult(Kind kind, std::int64_t value) {
  if (kind == Kind::Integer && value >= INT16_MIN && value <= INT16_MAX) {
    return Variant::integer(static_cast<std::int16_t>(value));
  }
  if (value >= INT32_MIN && value <= INT32_MAX) {
    return Variant::longInteger(static_cast<std::int32_t>(value));
  }
  throw RuntimeError("integer overflow");
}

template <typename WholeOp, typename RealOp>
Variant arithmetic(const Variant& a, const Variant& b, WholeOp whole, RealOp real,
                   const char* name) {
  Kind kind = widerKind(a, b);
  if (kind == Kind::Single) return roundToSingle(real(a.number(), b.number()), name);
  return wholeResult(
      kind, whole(static_cast<std::int64_t>(a.number()), static_cast<std::int64_t>(b.number())));
}

}  // namespace

std::int32_t Variant::toLong() const {
  double rounded = std::nearbyint(number());  // default rounding: half to even
  if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) throw RuntimeError("integer overflow");
  return static_cast<std::int32_t>(rounded);
}

Variant operator+(const Variant& a, const Variant& b) {
  return arithmetic(
      a, b, [](std::int64_t x, std::int64_t y) { return x + y; },
      [](double x, double y) { return x + y; }, "addition");
}

Variant operator-(const Variant& a, const Variant& b) {
  return arithmetic(
      a, b, [](std::int64_t x, std::int64_t y) { return x - y; },
      [](double x, double y) { return x - y; }, "subtraction");
}

Variant operator*(const Variant& a, const Variant& b) {
  return arithmetic(
      a, b, [](std::int64_t x, std::int64_t y) { return x * y; },
      [](double x, double y) { return x * y; }, "multiplication");
}

Variant operator%(const Variant& a, const Variant& b) {
  // Fractions are rounded to whole numbers first; the result is 16-bit unless an operand is wider.
  Kind kind = widerKind(a, b) == Kind::Integer ? Kind::Integer : Kind::Long;
  std::int64_t dividend = a.toLong();
  std::int64_t divisor = b.toLong();
  if (divisor == 0) throw RuntimeError("division by zero");
  return wholeResult(kind, dividend % divisor);
}

std::string Variant::describe() const {
  char text[64];
  switch (kind_) {
    case Kind::Empty:
      return "Empty";
    case Kind::Integer:
      std::snprintf(text, sizeof text, "Integer %d", static_cast<int>(whole_));
      break;
    case Kind::Long:
      std::snprintf(text, sizeof text, "Long %d", static_cast<int>(whole_));
      break;
    case Kind::Single:
      std::snprintf(text, sizeof text, "Single %.9g", static_cast<double>(single_));
      break;
  }
  return text;
}

Variant singleProduct(float a, float b, float c) {
  // Where long double has a 64-bit mantissa the product of three singles (at most 72 bits, but
  // 55 for a factor of 70) is exact, so the one rounding to single is the only one.
  long double product = static_cast<long double>(a) * b * c;
  if (std::isnan(product)) throw RuntimeError("invalid floating-point operation in multiplication");
  if (std::fabs(product) >= static_cast<long double>(kSingleOverflow)) {
    throw RuntimeError("floating-point overflow in multiplication");
  }
  return Variant::single(static_cast<float>(product));
}

}  // namespace forms
