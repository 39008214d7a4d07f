#pragma once

#include <cstdint>
#include <string>

namespace forms {

// The numeric value type of the player: Empty, a 16-bit integer, a 32-bit integer or a
// single-precision float. A store replaces the value and its kind together; Empty reads as 0 in
// every sum and comparison.
class Variant {
 public:
  enum class Kind { Empty, Integer, Long, Single };

  constexpr Variant() = default;
  // Whole-number literals take the narrowest kind that holds them: 16-bit, else 32-bit.
  constexpr Variant(int value)  // NOLINT(google-explicit-constructor): literals read naturally
      : kind_(value >= INT16_MIN && value <= INT16_MAX ? Kind::Integer : Kind::Long),
        whole_(value) {}
  constexpr Variant(float value)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::Single), single_(value) {}

  static constexpr Variant integer(std::int16_t v) { return Variant(Kind::Integer, v); }
  static constexpr Variant longInteger(std::int32_t v) { return Variant(Kind::Long, v); }
  static constexpr Variant single(float v) { return Variant(v); }

  constexpr Kind kind() const { return kind_; }
  constexpr bool isEmpty() const { return kind_ == Kind::Empty; }
  // The value as a number; exact for every kind.
  constexpr double number() const {
    return kind_ == Kind::Single ? static_cast<double>(single_) : static_cast<double>(whole_);
  }

  // Conversion to a 32-bit integer, rounding half to even; out of range is an overflow error.
  std::int32_t toLong() const;

  friend Variant operator+(const Variant& a, const Variant& b);
  friend Variant operator-(const Variant& a, const Variant& b);
  friend Variant operator*(const Variant& a, const Variant& b);
  // Remainder of whole numbers; its sign follows the dividend. A zero divisor is an error.
  friend Variant operator%(const Variant& a, const Variant& b);

  friend constexpr bool operator==(const Variant& a, const Variant& b) {
    return a.number() == b.number();
  }
  friend constexpr bool operator<(const Variant& a, const Variant& b) {
    return a.number() < b.number();
  }
  friend constexpr bool operator>(const Variant& a, const Variant& b) { return b < a; }
  friend constexpr bool operator<=(const Variant& a, const Variant& b) {
    return a.number() <= b.number();
  }
  friend constexpr bool operator>=(const Variant& a, const Variant& b) { return b <= a; }

  // Same kind and same value: what a test means by "holds the 16-bit integer 1".
  constexpr bool identical(const Variant& other) const {
    return kind_ == other.kind_ && number() == other.number();
  }

  std::string describe() const;

 private:
  constexpr Variant(Kind kind, std::int32_t whole) : kind_(kind), whole_(whole) {}

  Kind kind_ = Kind::Empty;
  std::int32_t whole_ = 0;
  float single_ = 0.0f;
};

// a × b × c for single-precision factors, formed wider than double and rounded once to
// single. An invalid operation or an overflow raises the runtime's floating-point error, so no
// caller ever stores an infinite or NaN product.
Variant singleProduct(float a, float b, float c);

}  // namespace forms
