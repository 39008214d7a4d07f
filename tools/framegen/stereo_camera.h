#pragma once

#include <array>

#include "tools/framegen/ray.h"

namespace framegen {

struct StereoCameraSettings {
  Vec3 target{-18.0, -54.0, -4.0};         // mm, near the mechanism's centre
  double azimuthDeg = -30.0;               // eyes swung from +z towards +x about the vertical
  double elevationDeg = 30.0;              // eyes raised above the x-z plane
  double distance = 300.0;                 // mm from the midpoint between the eyes to the target
  double eyeSeparationRatio = 1.0 / 35.0;  // baseline as a fraction of the distance
  double focalPx = 570.0;                  // same intrinsics for both eyes
  // Image centre, shifted off the view's middle (same for both eyes): the cameras stay
  // parallel and the picture is framed by moving the image, never by turning an eye.
  double principalX = 135.0;
  double principalY = 188.0;
};

// Pinhole camera; image x grows right and y grows down.
struct PinholeCamera {
  Vec3 eye;
  Vec3 forward;
  Vec3 right;
  Vec3 up;
  double focalPx = 0;
  double principalX = 0;
  double principalY = 0;

  Ray rayThrough(double x, double y) const;
  Vec2 project(Vec3 p) const;
};

// Left eye first. Both look along the same direction.
std::array<PinholeCamera, 2> makeStereoPair(const StereoCameraSettings& settings);

}  // namespace framegen
