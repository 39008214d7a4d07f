/*
 * Builds two parallel pinhole cameras from orbit settings and maps between image positions and
 * world rays or points.
 */
#include "tools/framegen/stereo_camera.h"

#include <cmath>

namespace framegen {

Ray PinholeCamera::rayThrough(double x, double y) const {
  // Image y grows down, so the up term is subtracted.
  const Vec3 dir = forward * focalPx + right * (x - principalX) - up * (y - principalY);
  return {eye, normalize(dir)};
}

Vec2 PinholeCamera::project(Vec3 p) const {
  const Vec3 rel = p - eye;
  // Dividing by depth along forward, not by distance, inverts rayThrough.
  const double depth = dot(rel, forward);
  return {principalX + focalPx * dot(rel, right) / depth,
          principalY - focalPx * dot(rel, up) / depth};
}

std::array<PinholeCamera, 2> makeStereoPair(const StereoCameraSettings& settings) {
  const double az = radians(settings.azimuthDeg);
  const double el = radians(settings.elevationDeg);
  // This is the unit vector from the target to the eyes; azimuth 0 and elevation 0 put the eyes on
  // +z.
  const Vec3 toEye{std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el)};
  const Vec3 centre = settings.target + toEye * settings.distance;
  const Vec3 forward = -toEye;
  const Vec3 right = normalize(cross(forward, Vec3{0, 1, 0}));
  const Vec3 up = cross(right, forward);
  // With the defaults, the baseline is 300 / 35 ≈ 8.57 mm, so each eye sits 4.29 mm from the
  // centre.
  const double halfBaseline = 0.5 * settings.distance * settings.eyeSeparationRatio;
  std::array<PinholeCamera, 2> pair;
  for (int eye = 0; eye < 2; ++eye) {
    const double side = eye == 0 ? -1.0 : 1.0;
    pair[eye] = {centre + right * (side * halfBaseline),
                 forward,
                 right,
                 up,
                 settings.focalPx,
                 settings.principalX,
                 settings.principalY};
  }
  return pair;
}

}  // namespace framegen
