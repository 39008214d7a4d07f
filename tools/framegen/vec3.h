/*
 * Small value types and inline helpers for the geometry: 2-D points in the cam plane, 3-D vectors
 * that also hold colours, orthonormal frames for placing solids, and helpers for angles and
 * interpolation.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace framegen {

struct Vec2 {
  double x = 0;
  double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, double s) {
  return {a.x * s, a.y * s};
}
inline double dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
inline double length(Vec2 a) {
  return std::sqrt(dot(a, a));
}
// Counter-clockwise rotation in the x-y plane.
inline Vec2 rotated(Vec2 a, double angle) {
  // Rotating (1, 0) by 90° gives (0, 1).
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {c * a.x - s * a.y, s * a.x + c * a.y};
}

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(Vec3 a) {
  return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(Vec3 a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator*(double s, Vec3 a) {
  return a * s;
}
// Scaling by 1/s through division; s = 0 yields infinite or NaN components.
inline Vec3 operator/(Vec3 a, double s) {
  return {a.x / s, a.y / s, a.z / s};
}
inline Vec3& operator+=(Vec3& a, Vec3 b) {
  return a = a + b;
}
// Component-wise product, for tinting colours.
inline Vec3 operator*(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline double dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
  return std::sqrt(dot(a, a));
}
// A zero-length vector divides by zero here.
inline Vec3 normalize(Vec3 a) {
  return a / length(a);
}
// This is a true mirror reflection only when n is unit length.
inline Vec3 reflect(Vec3 d, Vec3 n) {
  return d - n * (2 * dot(d, n));
}
inline Vec3 lerp(Vec3 a, Vec3 b, double t) {
  // t = 0 gives a and t = 1 gives b. t is not clamped, so values outside 0..1 extrapolate.
  return a + (b - a) * t;
}

// Right-handed orthonormal frame; local coordinates are components along u, v, w.
struct Basis {
  Vec3 u{1, 0, 0};
  Vec3 v{0, 1, 0};
  Vec3 w{0, 0, 1};

  // The frame is orthonormal, so toLocal and toWorld undo each other.
  Vec3 toLocal(Vec3 a) const { return {dot(a, u), dot(a, v), dot(a, w)}; }
  Vec3 toWorld(Vec3 a) const { return u * a.x + v * a.y + w * a.z; }
};

// Frame turned counter-clockwise about the z axis (the cam and lever plane).
inline Basis basisAboutZ(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // u points along the angle; at 90°, u = (0, 1) and v = (-1, 0).
  return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
}

inline double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

inline double clamp01(double a) {
  return a < 0 ? 0 : (a > 1 ? 1 : a);
}
inline double smoothstep(double e0, double e1, double a) {
  // t is clamped, so results stay between 0 and 1; a quarter of the way gives 0.0625 × 2.5 =
  // 0.15625. Equal edges divide by zero.
  const double t = clamp01((a - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

}  // namespace framegen
