#include "tools/framegen/distance_fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/framegen/cam_profile.h"

namespace framegen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Distance from the local y axis (plain sqrt: hypot's overflow care costs time here).
double radialDistance(Vec3 p) {
  return std::sqrt(p.x * p.x + p.z * p.z);
}

// Exact distance to a 2D profile of signed distance d extruded over |z| <= halfWidth.
double extrude(double d, double z, double halfWidth) {
  const double wx = d;
  const double wy = std::abs(z) - halfWidth;
  const double outside = length(Vec2{std::max(wx, 0.0), std::max(wy, 0.0)});
  return std::min(std::max(wx, wy), 0.0) + outside;
}

double distance(const CamLobeField& f, Vec3 p) {
  const double r = f.edgeRadius;
  const double profile = camProfileDistance({p.x, p.y}, {0.0, 1.0}, r);
  return extrude(profile, p.z, f.halfWidth - r) - r;
}

double distance(const RoundedBoxField& f, Vec3 p) {
  const double r = f.edgeRadius;
  const Vec3 q{std::abs(p.x) - f.halfSize.x + r, std::abs(p.y) - f.halfSize.y + r,
               std::abs(p.z) - f.halfSize.z + r};
  const Vec3 outside{std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)};
  return length(outside) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0) - r;
}

double distance(const HelixSpringField& f, Vec3 p) {
  // The wire centre climbs pitch per turn from wireRadius to height - wireRadius. Away from
  // the ends the nearest coil lies at the point's own angle, so no sin or cos is needed.
  const double pitch = (f.height - 2 * f.wireRadius) / f.turns;
  const double radial = radialDistance(p);
  const double phase = std::atan2(p.z, p.x) / kTwoPi;
  const double nearestTurn = std::round((p.y - f.wireRadius) / pitch - phase);
  const double towardsAxis = radial > 0 ? f.coilRadius / radial : 0.0;
  const Vec3 onCoil{p.x * towardsAxis, 0, p.z * towardsAxis};
  double best = 1e30;
  for (double k = nearestTurn - 1; k <= nearestTurn + 1; k += 1) {
    const double s = phase + k;
    Vec3 centre = onCoil;
    if (s < 0 || s > f.turns) {
      // Past a wire end: measure to the end itself.
      const double end = s < 0 ? 0.0 : f.turns;
      const double angle = end * kTwoPi;
      centre = {f.coilRadius * std::cos(angle), 0, f.coilRadius * std::sin(angle)};
      centre.y = f.wireRadius + pitch * end;
    } else {
      centre.y = f.wireRadius + pitch * s;
    }
    best = std::min(best, length(p - centre));
  }
  return best - f.wireRadius;
}

// Exact distance to a cone frustum about y: radius r1 at y = -h, r2 at y = +h.
double cappedCone(Vec3 p, double h, double r1, double r2) {
  const Vec2 q{radialDistance(p), p.y};
  const Vec2 k1{r2, h};
  const Vec2 k2{r2 - r1, 2 * h};
  const Vec2 ca{q.x - std::min(q.x, q.y < 0 ? r1 : r2), std::abs(q.y) - h};
  const double along = std::clamp(dot(k1 - q, k2) / dot(k2, k2), 0.0, 1.0);
  const Vec2 cb = q - k1 + k2 * along;
  const double sign = (cb.x < 0 && ca.y < 0) ? -1.0 : 1.0;
  return sign * std::sqrt(std::min(dot(ca, ca), dot(cb, cb)));
}

double distance(const ValveHeadField& f, Vec3 p) {
  const double disc =
      cappedCone(p - Vec3{0, f.discHeight / 2, 0}, f.discHeight / 2, f.headRadius, f.headRadius);
  const double cone = cappedCone(p - Vec3{0, f.discHeight + f.coneHeight / 2, 0}, f.coneHeight / 2,
                                 f.headRadius, f.neckRadius);
  return std::min(disc, cone);
}

}  // namespace

double distanceTo(const DistanceField& field, Vec3 p) {
  return std::visit([&](const auto& f) { return distance(f, p); }, field);
}

}  // namespace framegen
