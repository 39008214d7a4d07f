#include "tools/framegen/shading.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace framegen {

namespace {

constexpr double kShadowOffset = 0.01;  // mm off the surface, clear of its own trace

struct Material {
  Vec3 base;          // albedo, or reflectance for metals
  double metalness;   // 0 paint or cast iron, 1 bare steel
  int shininess;      // Blinn-Phong exponent
  double glossiness;  // how sharply the studio shows in reflections, 0..1
};

// One entry per Finish, in its order.
constexpr Material kMaterials[] = {
    {{0.66, 0.67, 0.69}, 1.0, 160, 0.9},  // polished steel: cam, shaft, roller, valves
    {{0.50, 0.51, 0.53}, 0.9, 60, 0.5},   // forged steel: lever, retainers
    {{0.45, 0.46, 0.48}, 1.0, 90, 0.7},   // spring steel
    {{0.22, 0.22, 0.23}, 0.4, 25, 0.15},  // cast iron: the post
    {{0.42, 0.43, 0.44}, 0.15, 30, 0.3},  // the grey wedge, matte
    {{0.80, 0.55, 0.04}, 0.0, 70, 0.6},   // the yellow bridge, gloss paint
    {{0.62, 0.40, 0.17}, 0.9, 70, 0.6}};  // bronze: seat rings, guides

static_assert(std::size(kMaterials) == static_cast<std::size_t>(Finish::Bronze) + 1);

Material materialFor(Finish finish) {
  return kMaterials[static_cast<int>(finish)];
}

// Soft-edged round light source in the studio, seen in reflections.
double softbox(Vec3 dir, Vec3 centre, double radius, double blur) {
  const double c = dot(dir, normalize(centre));
  const double edge = std::cos(radius);
  return smoothstep(edge - 0.12 * blur - 0.03, edge + 0.03, c);
}

// A dim studio: a large softbox overhead, a strip light on the left, a low reflector card
// in front, a faint band at the horizon and a dark floor.
double studio(Vec3 dir, double glossiness) {
  const double blur = 1.0 - glossiness;
  const double overhead = softbox(dir, {0.2, 1.0, -0.3}, 0.38, blur);
  const double strip = softbox(dir, {-1.0, 0.3, 0.1}, 0.25, blur);
  // The card is brighter towards its right edge, so flat faces show a gradient.
  const double card =
      softbox(dir, {0.5, -0.45, 0.75}, 0.40, blur) * (0.25 + 0.75 * smoothstep(0.25, 0.75, dir.x));
  const double bandWidth = 0.08 + 0.25 * blur;
  const double band = std::exp(-(dir.y * dir.y) / (bandWidth * bandWidth)) * 0.25;
  const double sky = dir.y > 0 ? 0.08 * dir.y : 0.03;
  return 1.5 * overhead + 1.0 * strip + 0.6 * card + band + sky + 0.02;
}

// Key light direction for one of 16 stratified points across its disc.
Vec3 keySampleDirection(const LightingSettings& lighting, int lightSample) {
  const Vec3 key = normalize(lighting.keyDirection);
  const Vec3 a = normalize(cross(key, Vec3{0, 0, 1}));
  const Vec3 b = cross(key, a);
  const double u = ((lightSample % 4) + 0.5) / 4.0 - 0.5;
  const double v = ((lightSample / 4) + 0.5) / 4.0 - 0.5;
  return normalize(key + a * (u * lighting.keySpread) + b * (v * lighting.keySpread));
}

// x to a whole power by repeated squaring: cheaper than pow for the highlight exponent.
double power(double x, int n) {
  double result = 1.0;
  for (; n > 0; n >>= 1, x *= x) {
    if (n & 1) result *= x;
  }
  return result;
}

// Fraction of Fresnel brightening at this viewing angle (Schlick).
double grazingWeight(double cosine) {
  const double m = 1.0 - std::clamp(cosine, 0.0, 1.0);
  return m * m * m * m * m;
}

// Nearby geometry dims the soft studio light: one short probe a sample, in a cosine-weighted
// direction that is stratified over the 16 samples of a pixel.
double openness(const Scene& scene, Vec3 p, Vec3 n, int sample, const LightingSettings& lighting) {
  const Vec3 helper = std::abs(n.x) > 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 t = normalize(cross(helper, n));
  const Vec3 b = cross(n, t);
  const double u = ((sample % 4) + 0.5) / 4.0;
  const double v = ((sample / 4) + 0.5) / 4.0;
  const double radius = std::sqrt(u);
  const double angle = 2.0 * std::numbers::pi * v;
  const Vec3 dir = normalize(t * (radius * std::cos(angle)) + b * (radius * std::sin(angle)) +
                             n * std::sqrt(1.0 - u));
  const bool blocked =
      isOccluded(scene, {p + n * kShadowOffset, dir}, 0.0, lighting.occlusionReach);
  return blocked ? 1.0 - lighting.occlusionStrength : 1.0;
}

}  // namespace

Vec3 shadeHit(const Scene& scene, const Ray& ray, const SceneHit& hit, int lightSample,
              const LightingSettings& lighting) {
  const Material m = materialFor(hit.finish);
  Vec3 n = hit.surface.normal;
  if (dot(n, ray.dir) > 0) n = -n;
  const Vec3 p = ray.at(hit.surface.t);
  const Vec3 toEye = -ray.dir;
  const Vec3 diffuseColour = m.base * (1.0 - m.metalness);
  const Vec3 specColour = lerp(Vec3{0.04, 0.04, 0.04}, m.base, m.metalness);
  const double norm = (m.shininess + 8.0) / (8.0 * std::numbers::pi);

  Vec3 colour;
  struct Light {
    Vec3 dir;
    Vec3 colour;
    bool shadowed;
  };
  const Light lights[3] = {{keySampleDirection(lighting, lightSample), lighting.keyColour, true},
                           {normalize(lighting.fillDirection), lighting.fillColour, false},
                           {normalize(lighting.rimDirection), lighting.rimColour, false}};
  for (const Light& light : lights) {
    const double ndl = dot(n, light.dir);
    if (ndl <= 0) continue;
    if (light.shadowed && isOccluded(scene, {p + n * kShadowOffset, light.dir}, 0.0, 1e9)) {
      continue;
    }
    const Vec3 h = normalize(light.dir + toEye);
    const double spec = norm * power(std::max(0.0, dot(n, h)), m.shininess);
    colour +=
        (diffuseColour * (ndl / std::numbers::pi) * 2.0 + specColour * (spec * ndl)) * light.colour;
  }
  const Vec3 r = reflect(ray.dir, n);
  const Vec3 reflectance = specColour + (Vec3{1, 1, 1} - specColour) * grazingWeight(dot(n, toEye));
  const Vec3 soft = m.base * lighting.ambient +
                    reflectance * (studio(r, m.glossiness) * (0.35 + 0.65 * m.glossiness));
  return colour + soft * openness(scene, p, n, lightSample, lighting);
}

}  // namespace framegen
